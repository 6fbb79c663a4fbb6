// The run in progress: what save_game writes, how a continued run is restored, and that a continued
// run exists in the file again only from its next level change on.
#include "support/saver_fixture.hpp"

namespace game::test {
namespace {

class SaverRunTest : public SaverTest {
 protected:
  // A player in the middle of a run on level 3, with figures that differ from any default.
  PlayerCharacter& mid_run(std::vector<std::string> power_ups) {
    open();
    PlayerCharacter& p = spawn("Coinlike");
    h.map().current_level = 3;
    h.map().number_of_enemies_left_to_drop_key = 4;
    h.map().number_of_enemies_left_to_drop_heart_pickup = 6;
    h.map().number_of_enemies_left_to_drop_powerup = 9;
    h.settings().is_on_master_mode = true;
    p.amount_of_money_spent_on_this_run = 11;
    p.amount_of_deals_made_on_this_run = 2;
    p.amount_of_coins = 23;
    p.current_health = 2;
    p.current_special = 37.5;
    p.amount_of_lives = 2;
    p.score = 1450;
    p.collected_power_ups = std::move(power_ups);
    return p;
  }
  // A fresh player entering the world of a continued run, as the load button leaves it.
  PlayerCharacter& continue_run() {
    player->get_parent()->remove_child(player);
    saver().is_loading_existing_save = true;
    choose("RD-001_Alpha");  // what CharacterStats held before: the saved run must win
    player = layer->add(make_player_character());
    return *player;
  }
};

TEST_F(SaverRunTest, SaveGameWritesEveryRunKeyInItsOrderAndEveryPowerUpInCollectionOrder) {
  mid_run({"adenine", "adenine", "steroids"});
  saver().save_game();
  const td::ConfigFile cfg = stored();
  EXPECT_EQ(cfg.get_section_keys("run_data"),
            (std::vector<std::string>{"character_name", "base_max_health", "base_attack_damage",
                                      "base_fire_cooldown", "base_max_walk_speed", "base_greed",
                                      "special_recover_multiplier", "left_to_key", "left_to_heart",
                                      "left_to_powerup", "kills", "time_played", "amount_of_money_spent", "amount_of_deals_made",
                                      "amount_of_coins", "current_level", "current_health", "current_special",
                                      "amount_of_lives", "score", "is_on_master_mode", "powerup_0", "powerup_1",
                                      "powerup_2"}));
  // Base statistics, not the player's current ones, and each value of its kind.
  EXPECT_EQ(cfg.get_value("run_data", "character_name"), td::ConfigValue("Coinlike"));
  EXPECT_EQ(cfg.get_value("run_data", "base_max_health"), td::ConfigValue(3));
  EXPECT_EQ(cfg.get_value("run_data", "base_fire_cooldown"), td::ConfigValue(0.21));
  EXPECT_EQ(cfg.get_value("run_data", "base_max_walk_speed"), td::ConfigValue(140));
  EXPECT_EQ(cfg.get_value("run_data", "base_greed"), td::ConfigValue(1));
  EXPECT_EQ(cfg.get_value("run_data", "special_recover_multiplier"), td::ConfigValue(0.7));
  EXPECT_EQ(cfg.get_value("run_data", "left_to_key"), td::ConfigValue(4));
  EXPECT_EQ(cfg.get_value("run_data", "left_to_heart"), td::ConfigValue(6));
  EXPECT_EQ(cfg.get_value("run_data", "left_to_powerup"), td::ConfigValue(9));
  EXPECT_EQ(cfg.get_value("run_data", "current_level"), td::ConfigValue(3));
  EXPECT_EQ(cfg.get_value("run_data", "current_special"), td::ConfigValue(37.5));
  EXPECT_EQ(cfg.get_value("run_data", "is_on_master_mode"), td::ConfigValue(true));
  EXPECT_EQ(cfg.get_value("run_data", "powerup_1"), td::ConfigValue("adenine"));
  EXPECT_EQ(cfg.get_value("run_data", "powerup_2"), td::ConfigValue("steroids"));

  // A shorter list saved later leaves no stale key behind.
  player->collected_power_ups = {"anxiety"};
  saver().save_game();
  EXPECT_EQ(stored().get_value("run_data", "powerup_0"), td::ConfigValue("anxiety"));
  EXPECT_FALSE(stored().has_section_key("run_data", "powerup_1"));
  EXPECT_FALSE(stored().has_section_key("run_data", "powerup_2"));
}

TEST_F(SaverRunTest, AContinuedRunIsRestoredWithItsPowerUpsReplayedInOrder) {
  mid_run({"adenine", "adenine", "steroids"});
  saver().save_game();
  h.tree.console.clear();
  PlayerCharacter& p = continue_run();

  EXPECT_EQ(p.collected_power_ups, (std::vector<std::string>{"adenine", "adenine", "steroids"}));
  const std::vector<std::string> lines = h.tree.console.texts();
  auto at = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) - lines.begin(); };
  EXPECT_LT(at("adenine"), at("steroids"));
  EXPECT_LT(at("steroids"), at("terminou de carregar os powerups"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "adenine"), 2);

  EXPECT_EQ(p.character_name, "Coinlike");
  EXPECT_EQ(p.max_health, 3 + 2) << "the saved base and the two adenines replayed on it";
  EXPECT_EQ(p.attack_damage, 3 + 1) << "steroids replayed on the saved base";
  EXPECT_EQ(p.max_walk_speed, 140);
  EXPECT_EQ(p.fire_cooldown, 0.21);
  EXPECT_EQ(p.greed_level, 1);
  EXPECT_EQ(p.special_recover_multiplier, 0.7);
  EXPECT_EQ(p.score, 1450);
  EXPECT_EQ(p.amount_of_coins, 23);
  EXPECT_EQ(p.current_health, 2);
  EXPECT_EQ(p.current_special, 37.5);
  EXPECT_EQ(p.amount_of_lives, 2);
  EXPECT_EQ(p.amount_of_deals_made_on_this_run, 2);
  EXPECT_EQ(p.amount_of_money_spent_on_this_run, 11);
  const CharacterStats& cs = *h.g().character_stats;
  EXPECT_EQ(cs.character_name, "Coinlike");
  EXPECT_EQ(cs.base_max_health, 3);
  EXPECT_EQ(cs.base_greed, 1);

  // Continued and then closed before the next level: the run is still there to continue.
  EXPECT_TRUE(saver().config.has_section("run_data"));
  EXPECT_TRUE(stored().has_section("run_data"));
}

// Load, then the window closed (or the power cut) during the level: the next start continues the
// same run again from the start of that level, until the run ends.
TEST_F(SaverRunTest, AContinuedRunStaysSavedUntilItEnds) {
  mid_run({"adenine", "steroids"});
  saver().save_game();
  const std::string saved = file();
  PlayerCharacter& first = continue_run();
  EXPECT_EQ(file(), saved) << "loading writes nothing";
  first.amount_of_coins += 9;  // picked up during the level, then the game is closed
  PlayerCharacter& again = continue_run();
  EXPECT_EQ(again.collected_power_ups, (std::vector<std::string>{"adenine", "steroids"}));
  EXPECT_EQ(again.amount_of_coins, 23);
  EXPECT_EQ(again.max_health, 3 + 1);
  saver().record_leaving(again);
  EXPECT_FALSE(stored().has_section("run_data")) << "left: nothing to continue";
}

TEST_F(SaverRunTest, TheReplayGoesPastGapsInOrderOfTheNumbersAndSkipsUnknownNames) {
  mid_run({});
  saver().save_game();
  saver().config.set_value("run_data", "powerup_5", "embryo");  // after a gap, and set first
  saver().config.set_value("run_data", "powerup_0", "steroids");
  saver().config.set_value("run_data", "powerup_1", "rm -rf");
  saver().config.set_value("run_data", "powerup_2", 7);  // not even a text
  saver().config.set_value("run_data", "powerup_3", "anxiety");
  saver().config.set_value("run_data", "powerup_03", "adenine");  // no number a save writes
  saver().config.set_value("run_data", "powerup_x", "adenine");
  PlayerCharacter& p = continue_run();
  EXPECT_EQ(p.collected_power_ups, (std::vector<std::string>{"steroids", "anxiety", "embryo"}));
  EXPECT_TRUE(h.printed("powerup desconhecido ignorado: rm -rf"));
  EXPECT_EQ(h.printed_count("terminou de carregar os powerups"), 1u);
}

// A line the reader cannot read is skipped with its console line; the power-ups after it still
// come back.
TEST_F(SaverRunTest, OneDamagedPowerUpLineCostsThatPowerUpOnly) {
  write(save_path(), "[run_data]\ncharacter_name=\"Fish\"\ncurrent_level=3\npowerup_0=\"adenine\"x\n"
                     "powerup_1=\"steroids\"\npowerup_2=\"anxiety\"\n");
  mid_run({});
  bool named = false;  // the reader's line naming the skipped one
  for (const std::string& l : h.tree.console.texts()) named = named || l.starts_with("linha 4 ignorada");
  EXPECT_TRUE(named);
  PlayerCharacter& p = continue_run();
  EXPECT_EQ(p.collected_power_ups, (std::vector<std::string>{"steroids", "anxiety"}));
}

TEST_F(SaverRunTest, AMillionPowerUpLinesReplayOnlyTheFirstThousand) {
  mid_run({});
  saver().save_game();
  for (int i = 0; i < 5000; ++i) saver().config.set_value("run_data", "powerup_" + std::to_string(i), "steroids");
  PlayerCharacter& p = continue_run();
  EXPECT_EQ(p.collected_power_ups.size(), 1000u);
  EXPECT_TRUE(h.printed("powerups demais na corrida salva: só os primeiros 1000 foram carregados"));
}

// Statistics missing from a saved run are those of its own character, at its rank, as Play would
// give them, never those of whichever character the player was made as.
TEST_F(SaverRunTest, MissingStatisticsComeFromTheNamedCharactersRosterRow) {
  write(save_path(), "[run_data]\ncharacter_name=\"Toothlike\"\ncurrent_level=2\n[persistent]\nToothlike=2\n");
  mid_run({});
  PlayerCharacter& p = continue_run();  // made as RD-001_Alpha
  EXPECT_EQ(p.character_name, "Toothlike");
  EXPECT_EQ(p.max_health, 7 + 1) << "Toothlike's 7, and 1 for rank 2";
  EXPECT_EQ(p.attack_damage, 3);
  EXPECT_EQ(p.max_walk_speed, 130);
  EXPECT_EQ(p.fire_cooldown, 0.21);
  EXPECT_EQ(p.greed_level, 0);
  EXPECT_EQ(p.special_recover_multiplier, 0.65);
  EXPECT_EQ(h.g().character_stats->base_max_health, 8);
}

TEST_F(SaverRunTest, AHugeOrControlLadenNameFromADamagedSaveIsEchoedCutAndEscaped) {
  mid_run({});
  saver().save_game();
  const std::string huge = "\x1b]0;" + std::string(100000, 'q');
  saver().config.set_value("run_data", "powerup_0", huge);
  continue_run();
  const std::string shown = "\\x1b]0;" + std::string(60, 'q') + "... (100004 bytes)";
  EXPECT_TRUE(h.printed(shown));
  EXPECT_TRUE(h.printed("powerup desconhecido ignorado: " + shown));
  for (const std::string& line : h.tree.console.texts()) EXPECT_LT(line.size(), 400u);
}

TEST_F(SaverRunTest, WrongKindsInTheSavedRunReadAsMissingNeverAsNonsense) {
  mid_run({});
  saver().save_game();
  saver().config.set_value("run_data", "amount_of_coins", "lots");
  saver().config.set_value("run_data", "current_health", true);
  saver().config.set_value("run_data", "base_max_health", 2.9);  // a real reads as its whole part
  saver().config.set_value("run_data", "character_name", 5);
  PlayerCharacter& p = continue_run();
  EXPECT_EQ(p.amount_of_coins, 0);
  EXPECT_EQ(p.max_health, 2);
  EXPECT_EQ(p.current_health, 5) << "the new player's own health (Alpha's 5 hearts) stays";
  EXPECT_EQ(p.character_name, "RD-001_Alpha");
  EXPECT_TRUE(h.printed("valor ignorado no arquivo de salvamento: run_data/amount_of_coins deveria ser um número, mas é texto"));
  EXPECT_TRUE(h.printed("valor ignorado no arquivo de salvamento: run_data/character_name deveria ser um texto, mas é número inteiro"));
}

// Every whole number read from the file is kept within the game's range before any sum is made on
// it, with one line naming it; the next pickup, hit or banking then cannot overflow.
TEST_F(SaverRunTest, FiguresOutsideTheGamesRangesAreTakenAsTheNearestEnd) {
  struct Case {
    const char* key;
    std::int64_t stored;
    int PlayerCharacter::*field;
    int kept;
    const char* range;
  };
  const Case cases[] = {
      {"base_max_health", INT32_MAX, &PlayerCharacter::max_health, 100 + 1, "1 a 100"},  // and adenine on it
      {"base_max_health", -5, &PlayerCharacter::max_health, 1 + 1, "1 a 100"},
      {"base_attack_damage", INT64_MAX, &PlayerCharacter::attack_damage, 100, "1 a 100"},
      {"base_greed", INT64_MIN, &PlayerCharacter::greed_level, 0, "0 a 100"},
      {"amount_of_coins", INT32_MAX, &PlayerCharacter::amount_of_coins, 1'000'000, "0 a 1000000"},
      {"amount_of_lives", INT32_MAX, &PlayerCharacter::amount_of_lives, 99, "0 a 99"},
      {"score", -1, &PlayerCharacter::score, 0, "0 a 1000000000"},
      {"amount_of_deals_made", 1LL << 40, &PlayerCharacter::amount_of_deals_made_on_this_run, 1000, "0 a 1000"},
  };
  for (const Case& c : cases) {
    h.tree.console.clear();
    mid_run({"adenine"});
    saver().save_game();
    saver().config.set_value("run_data", c.key, c.stored);
    PlayerCharacter& p = continue_run();
    EXPECT_EQ(p.*c.field, c.kept) << c.key << "=" << c.stored;
    const int kept_in_file = std::string(c.key) == "base_max_health" ? c.kept - 1 : c.kept;
    EXPECT_EQ(h.printed_count("valor fora dos limites no arquivo de salvamento: run_data/" + std::string(c.key) + " é " +
                              std::to_string(c.stored) + ", mas vai de " + c.range + "; vale " +
                              std::to_string(kept_in_file)),
              1u)
        << c.key;
  }
  // A run at the top of each range goes on without a wrap: coins picked up, points scored.
  h.tree.console.clear();
  mid_run({});
  saver().save_game();
  saver().config.set_value("run_data", "amount_of_coins", INT32_MAX);
  saver().config.set_value("run_data", "score", INT32_MAX);
  PlayerCharacter& p = continue_run();
  p.earn_coins(4);
  EXPECT_EQ(p.amount_of_coins, 1'000'004);
  EXPECT_GT(p.score, 1'000'000'000);
  // The current health stays within the maximum the replay gave.
  saver().config.set_value("run_data", "current_health", 50);
  EXPECT_EQ(continue_run().current_health, 3);
}

// A bank at the top of the 64-bit range is read as the game's largest bank; a run's coins added
// to it keep it there instead of wrapping to a debt.
TEST_F(SaverRunTest, AHugeBankStaysAtTheTopOfItsRange) {
  PlayerCharacter& p = mid_run({});
  saver().config.set_value("persistent", "coin_amount", INT64_MAX);
  saver().record_leaving(p);
  EXPECT_EQ(stored().get_int("persistent", "coin_amount"), 1'000'000'000'000'000);
  EXPECT_EQ(h.printed_count("valor fora dos limites no arquivo de salvamento: persistent/coin_amount é 9223372036854775807, "
                            "mas vai de 0 a 1000000000000000; vale 1000000000000000"),
            1u);
}

// The main menu reads the bank and the highscore every frame: a damaged value is said once for
// each time the file is read, not 120 times a second.
TEST_F(SaverRunTest, ADamagedValueIsReportedOncePerReadOfTheFile) {
  write(save_path(), "[persistent]\ncoin_amount=\"lots\"\nhighscore=true\n[master_mode]\nis_unlocked=1\n");
  open();
  for (int frame = 0; frame < 120; ++frame) {
    (void)saver().banked_coins();
    (void)saver().read_int("persistent", "highscore", 0);
    (void)saver().check_if_master_mode_is_unlocked();
  }
  const std::string coins = "valor ignorado no arquivo de salvamento: persistent/coin_amount deveria ser um número, mas é texto";
  EXPECT_EQ(h.printed_count(coins), 1u);
  EXPECT_EQ(h.printed_count("valor ignorado no arquivo de salvamento: persistent/highscore deveria ser um número, mas é booleano"), 1u);
  EXPECT_EQ(h.printed_count("valor ignorado no arquivo de salvamento: master_mode/is_unlocked deveria ser true ou false, mas é número inteiro"), 1u);
  saver().read_save_file(dir.string());  // a new read of the file: said once more
  (void)saver().banked_coins();
  (void)saver().banked_coins();
  EXPECT_EQ(h.printed_count(coins), 2u);
}

// A victory banks at once and clears the run only at the tally: a game closed in between leaves
// a run to continue whose saved coins are already in the bank, so its end banks only new ones,
// however many level changes and closings come between.
TEST_F(SaverRunTest, ARunContinuedAfterItsVictoryBankedDoesNotBankThoseCoinsAgain) {
  PlayerCharacter& won = mid_run({});
  saver().save_game();  // 23 coins, at the level change
  saver().config.set_value("persistent", "coin_amount", 100);
  won.amount_of_coins = 31;
  saver().record_victory(won);
  ASSERT_EQ(stored().get_int("persistent", "coin_amount"), 131);
  ASSERT_TRUE(stored().has_section("run_data"));

  PlayerCharacter& p = continue_run();
  ASSERT_EQ(p.amount_of_coins, 23);
  p.amount_of_coins += 4;
  saver().save_game();  // the next level change, and the game closed once more
  PlayerCharacter& q = continue_run();
  ASSERT_EQ(q.amount_of_coins, 27);
  q.amount_of_coins += 3;
  saver().record_leaving(q);
  EXPECT_EQ(stored().get_int("persistent", "coin_amount"), 138) << "only the 4 and the 3 since";
  EXPECT_EQ(saver().coins_collected_on_last_run, 30);

  // A run saved later again is an ordinary run: its coins are banked whole.
  PlayerCharacter& next = mid_run({});
  saver().save_game();
  saver().record_leaving(next);
  EXPECT_EQ(stored().get_int("persistent", "coin_amount"), 138 + 23);
}

TEST_F(SaverRunTest, APlayerCreatedWithoutTheLoadFlagLoadsNothing) {
  mid_run({"steroids"});
  saver().save_game();
  saver().is_loading_existing_save = false;
  player->get_parent()->remove_child(player);
  player = layer->add(make_player_character());
  EXPECT_TRUE(player->collected_power_ups.empty());
  EXPECT_TRUE(stored().has_section("run_data")) << "the saved run is still there to continue";
}

}  // namespace
}  // namespace game::test
