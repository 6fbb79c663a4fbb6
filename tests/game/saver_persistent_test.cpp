// What outlives every run, and the saver's part in each end of a run.
#include "support/saver_fixture.hpp"

namespace game::test {
namespace {

using SaverPersistentTest = SaverTest;

// These tests call the saver directly and mostly check stored(), the file read back from disk, and
// not only the saver's memory.
TEST_F(SaverPersistentTest, ALowerScoreLeavesTheHighscoreButStillRewritesTheFile) {
  write(save_path(), "[persistent]\nhighscore=900\n");
  open();
  spawn().score = 400;
  // With the file gone, a highscore read back from disk proves that save_highscore wrote it again,
  // although 400 does not beat 900.
  std::filesystem::remove(save_path());
  saver().save_highscore();
  EXPECT_EQ(stored().get_value("persistent", "highscore"), td::ConfigValue(900));
  player->score = 901;
  saver().save_highscore();
  EXPECT_EQ(stored().get_value("persistent", "highscore"), td::ConfigValue(901));
}

TEST_F(SaverPersistentTest, TheFirstBankingOnAFreshFileCreatesTheCoinAmount) {
  open();
  EXPECT_FALSE(std::filesystem::exists(save_path()));
  EXPECT_TRUE(saver().change_coin_amount(7));
  EXPECT_EQ(stored().get_value("persistent", "coin_amount"), td::ConfigValue(7));
  EXPECT_TRUE(h.printed("vai somar 7 moedas"));
  EXPECT_TRUE(h.printed("tinha 0 moedas"));
  EXPECT_TRUE(h.printed("ficou com 7 moedas"));
  // A change that would leave the bank negative is refused and nothing is written.
  std::filesystem::remove(save_path());
  // 7 - 8 would be -1. The file was removed just before, so its absence shows that the refusal
  // wrote nothing, and the bank in memory stays at 7.
  EXPECT_FALSE(saver().change_coin_amount(-8));
  EXPECT_FALSE(std::filesystem::exists(save_path()));
  EXPECT_EQ(saver().config.get_int("persistent", "coin_amount"), 7);
  // A hand-edited bank at the edge of the 64-bit range never wraps round: it is read as the nearest
  // end of the game's range.
  saver().config.set_value("persistent", "coin_amount", INT64_MAX - 1);
  // The stored value is first read as 10^15, the top of the range, and 5 more leaves it there. The
  // change still counts as made.
  EXPECT_TRUE(saver().change_coin_amount(5));
  EXPECT_EQ(stored().get_int("persistent", "coin_amount"), 1'000'000'000'000'000);
  saver().config.set_value("persistent", "coin_amount", INT64_MIN + 1);
  // Read as 0, the bottom of the range, so taking 5 away is refused like any other debt.
  EXPECT_FALSE(saver().change_coin_amount(-5));
}

TEST_F(SaverPersistentTest, AMetConditionOrTheEmptyTextUnlocksNothingAndRaisesNoNotice) {
  open();
  EXPECT_TRUE(saver().unlock_a_new_character("FailedExperiment"));
  EXPECT_TRUE(h.settings().should_show_unlocked_new_character_screen);
  // The condition's text is both the key and the value.
  EXPECT_EQ(stored().get_value("conditions_to_unlock_chars", "FailedExperiment"), td::ConfigValue("FailedExperiment"));
  // Lowered by hand so that a second notice would show; otherwise the flag would still be up from
  // the first unlock.
  h.settings().should_show_unlocked_new_character_screen = false;
  EXPECT_FALSE(saver().unlock_a_new_character("FailedExperiment"));
  EXPECT_FALSE(saver().unlock_a_new_character(""));
  EXPECT_FALSE(h.settings().should_show_unlocked_new_character_screen);
  // Neither the repeated condition nor the empty text added an entry.
  EXPECT_EQ(saver().get_amount_of_unlocked_characters(), 1);
  EXPECT_TRUE(saver().check_if_already_fulfilled_condition("FailedExperiment"));
  EXPECT_FALSE(saver().check_if_already_fulfilled_condition("Fossil"));
}

TEST_F(SaverPersistentTest, UnlockingMasterModeASecondTimeRaisesNoNotice) {
  open();
  EXPECT_FALSE(saver().check_if_master_mode_is_unlocked());
  saver().unlock_master_mode();
  EXPECT_TRUE(h.settings().should_show_unlocked_master_mode_screen);
  EXPECT_EQ(stored().get_value("master_mode", "is_unlocked"), td::ConfigValue(true));
  // Lowered for the same reason as above: only a fresh notice could raise it again.
  h.settings().should_show_unlocked_master_mode_screen = false;
  saver().unlock_master_mode();
  EXPECT_FALSE(h.settings().should_show_unlocked_master_mode_screen);
  EXPECT_TRUE(saver().check_if_master_mode_is_unlocked());
}

TEST_F(SaverPersistentTest, RanksStartAtOneAndStopAtFive) {
  open();
  // An upgrade needs a profile and does not create one; it says so and returns false.
  EXPECT_FALSE(saver().upgrade_character("Fish"));
  EXPECT_TRUE(h.printed("Fish não existe na configfile"));
  saver().create_character_profile("Fish");
  EXPECT_EQ(stored().get_value("persistent", "Fish"), td::ConfigValue(1));
  // Four upgrades take rank 1 to 5, and each one is on disk before the next.
  for (int rank = 2; rank <= 5; ++rank) {
    EXPECT_TRUE(saver().upgrade_character("Fish"));
    EXPECT_EQ(stored().get_value("persistent", "Fish"), td::ConfigValue(rank));
  }
  EXPECT_FALSE(saver().upgrade_character("Fish"));
  EXPECT_TRUE(h.printed("Fish ja está no rank 5, este é o nivel maximo"));
  saver().create_character_profile("Fish");
  EXPECT_EQ(saver().character_rank("Fish"), 5) << "a profile is created once";
}

TEST_F(SaverPersistentTest, AFileFullOfWrongKindsReadsAsMissingNeverAsANonsenseRank) {
  // Each line has a wrong kind or a number out of range: 99 and -4 are taken as the nearest rank,
  // 5 and 1, while the quoted 5 is a text and gives the starting rank 1, not 5.
  write(save_path(),
        "[persistent]\nhighscore=\"high\"\ncoin_amount=true\nFish=\"5\"\nMummy=99\nOnigiri=-4\n"
        "[master_mode]\nis_unlocked=1\n");
  open();
  EXPECT_EQ(saver().character_rank("Mummy"), 5);
  EXPECT_EQ(saver().character_rank("Onigiri"), 1);
  EXPECT_EQ(saver().character_rank("Fish"), 1);
  EXPECT_TRUE(h.printed("valor ignorado no arquivo de salvamento: persistent/Fish deveria ser um número, mas é texto"));
  // The whole number 1 does not stand for true.
  EXPECT_FALSE(saver().check_if_master_mode_is_unlocked());
  EXPECT_TRUE(h.printed("valor ignorado no arquivo de salvamento: master_mode/is_unlocked deveria ser true ou false, mas é número inteiro"));
  // A text rank is no rank: upgrading refuses, and the profile then starts over at 1.
  EXPECT_FALSE(saver().upgrade_character("Fish"));
  // The key exists, but its text counts as no rank, so the profile is written over it.
  saver().create_character_profile("Fish");
  EXPECT_EQ(stored().get_value("persistent", "Fish"), td::ConfigValue(1));
  // A text bank is no bank; a text highscore is no highscore.
  EXPECT_TRUE(saver().change_coin_amount(5));
  // The boolean bank counts as 0, so the 5 coins are all there is.
  EXPECT_EQ(stored().get_value("persistent", "coin_amount"), td::ConfigValue(5));
  spawn().score = 10;
  saver().save_highscore();
  EXPECT_EQ(stored().get_value("persistent", "highscore"), td::ConfigValue(10));
}

// Each end of a run does its saver steps: banked coins, the unlock, the tally's coins, the saved run
// gone, and the highscore for every end but leaving.
TEST_F(SaverPersistentTest, EachEndOfARunKeepsWhatItShould) {
  // One way a run can end: the saver calls it makes, in order, and the two results in which the
  // ends differ. What they share is checked for each of them in the loop below.
  struct End {
    const char* name;
    std::function<void(GameSaver&, const PlayerCharacter&)> run;
    bool records_highscore;
    bool unlocks_master_mode;
  };
  const End ends[] = {
      {"victory",
       [](GameSaver& s, const PlayerCharacter& p) {
         // Victory takes two calls because the bank and the unlocks are recorded at once and the
         // run is closed later; here they follow each other directly.
         s.record_victory(p);
         s.close_victory(p);
       },
       true, true},
      {"death",
       [](GameSaver& s, const PlayerCharacter& p) {
         // The saved run goes first at a death, before the coins are banked. The banking uses the
         // player passed in, so it does not need the saved run.
         s.clear_run_data();
         s.bank_coins_at_death(p);
         s.close_death(p);
       },
       true, false},
      {"leaving", [](GameSaver& s, const PlayerCharacter& p) { s.record_leaving(p); }, false, false},
  };
  open();
  spawn();
  for (const End& end : ends) {
    // Each end starts from an empty store in memory and on disk, so no highscore, unlock or saved
    // run from the end before can satisfy its checks.
    std::filesystem::remove(save_path());
    saver().config.clear();
    saver().config.set_value("persistent", "coin_amount", 100);
    player->amount_of_coins = 30;
    player->score = 777;
    player->unlockable_character_condition = "AgentInSuit";
    // Puts a run in the file, so that its absence afterwards is the work of the end being tested.
    saver().save_game();
    saver().coins_collected_on_last_run = 0;
    end.run(saver(), *player);
    const td::ConfigFile cfg = stored();
    EXPECT_FALSE(cfg.has_section("run_data")) << end.name;
    // 100 banked plus the run's 30. Two banking steps in one end would give 160.
    EXPECT_EQ(cfg.get_int("persistent", "coin_amount"), 130) << end.name;
    EXPECT_EQ(saver().coins_collected_on_last_run, 30) << end.name;
    EXPECT_TRUE(cfg.has_section_key("conditions_to_unlock_chars", "AgentInSuit")) << end.name;
    // With the store cleared, 777 beats whatever is there, so a missing key means the end did not
    // record a score at all.
    EXPECT_EQ(cfg.has_section_key("persistent", "highscore"), end.records_highscore) << end.name;
    EXPECT_EQ(cfg.get_bool("master_mode", "is_unlocked"), end.unlocks_master_mode) << end.name;
  }
}

// The format is the store's: a file written by hand loads, and what the game writes reads back in
// another reader of the format.
TEST_F(SaverPersistentTest, AHandWrittenFileLoadsAndTheGamesFileReadsBackElsewhere) {
  // Covers what a hand-written file may hold: CRLF line ends, a comment line, spaces around the
  // equals sign and a key in quotes.
  write(save_path(),
        "; written by hand\r\n[persistent]\r\nhighscore = 1200\r\ncoin_amount=45\r\n\"RD-001_Alpha\"=3\r\n"
        "[conditions_to_unlock_chars]\r\nFossil=\"Fossil\"\r\n");
  open();
  EXPECT_EQ(saver().read_int("persistent", "highscore", 0), 1200);
  EXPECT_EQ(saver().character_rank("RD-001_Alpha"), 3);
  EXPECT_EQ(saver().get_amount_of_unlocked_characters(), 1);
  // The upgrade from 3 to 4 is also what makes the saver write the file compared next.
  EXPECT_TRUE(saver().upgrade_character("RD-001_Alpha"));
  // The whole text is pinned: the keys keep their order, while the comment, the carriage returns,
  // the extra spaces and the quotes around the key are gone, and a blank line follows each
  // section's header.
  EXPECT_EQ(file(),
            "[persistent]\n\nhighscore=1200\ncoin_amount=45\nRD-001_Alpha=4\n\n"
            "[conditions_to_unlock_chars]\n\nFossil=\"Fossil\"\n");
}

}  // namespace
}  // namespace game::test
