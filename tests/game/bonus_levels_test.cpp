// The two scrolling bonus levels: what loading one frees and sets, the boss slot and the coin
// rain, the scrolling (and its stop in a pause), the ending that runs once, and the rising bubble.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/bonus/bonus_level.hpp"
#include "game/bonus/depths_bubble.hpp"
#include "game/bonus/scrolling_wall_parent.hpp"
#include "game/camera/screen_fading_node.hpp"
#include "game/enemies/bosses/boss_states.hpp"
#include "game/globals/game_saver.hpp"
#include "game/items/sack_of_coins_pickup.hpp"
#include "game/menus/coin_earner_scene.hpp"
#include "game/scenes/bonus_level_scenes.hpp"
#include "game/scenes/pickup_scenes.hpp"
#include "support/level_fixture.hpp"

namespace game::test {
namespace {

// Most tests here run once for the desert and once for the depths, often with a boss that does
// nothing put in the real one's place, so that freeing it starts the ending on a chosen frame. The
// ending then plays on the level's own timer, while the tests compare the saved bank, the player's
// fade node and the tally scene before and after. The replacement must be registered before the
// level loads, because the level builds its boss from that scene path. The last tests cover the
// wrapping scenery, the test mode keys and the bubble.
struct BonusCase {
  const char* what;
  int level;
  const char* level_name;
  const char* boss_scene;
  const char* boss_kind;
};
// The level number picks the loader and the scene path is where the replacement boss is
// registered. The first field also becomes the test name suffix, so it must be a plain word.
const BonusCase DESERT{"desert", 50, "DesertLevel", "Scenes/Bosses/WarHelicopter", "WarHelicopter"};
const BonusCase DEPTHS{"depths", 60, "DepthsLevel", "Scenes/Bosses/GiantPiranha", "GiantPiranha"};

// A boss that stays asleep where it was put: the tests remove it to end the level.
class StillBoss : public Boss {
 public:
  StillBoss() : Boss("StillBoss") {
    boss_name = "Still Boss";
    max_health = 1000;
    // Far longer than any test runs, so the boss does not wake and start an attack of its own.
    timer_to_become_active = 1e9;
    current_state = "stand";
  }
  // Empty on purpose: the current state must have an entry in the table below, and this one leaves
  // position and health alone.
  void stand(double /*dt*/) {}

 protected:
  // Finds the method by the state's name in a table of one entry. A new state of this boss needs
  // its own row here.
  bool call_state(std::string_view state, double dt) override {
    static constexpr BossState<StillBoss> STATES[] = {{"stand", &StillBoss::stand}};
    return run_state(STATES, *this, state, dt);
  }
};

class BonusLevelTest : public LevelTest, public ::testing::WithParamInterface<BonusCase> {
 protected:
  GameSaver& saver() { return *h.g().game_saver; }
  // Takes over the scene path of the level's boss. Call it before load(), as a boss already built
  // stays what it was.
  void register_boss(const BonusCase& c) {
    h.tree.scenes.add(c.boss_scene, [] { return std::make_unique<StillBoss>(); });
  }
  // Only 50 means the desert; any other number loads the depths. The step afterwards lets what the
  // level adds enter the tree.
  void load(const BonusCase& c) {
    if (c.level == 50) map().load_desert_level();
    else map().load_depths_level();
    h.step();
  }
  BonusLevel* level() { return dynamic_cast<BonusLevel*>(map().bonus_level_reference.get()); }
  // Finds the layer by name each time and gives an empty list when the world is gone. Unlike the
  // boss tests' version, it also returns nodes already queued for deletion.
  template <class T>
  std::vector<T*> in_entity_layer() {
    std::vector<T*> out;
    if (td::Node* layer = h.tree.find_node("EntityLayer"))
      for (auto& c : layer->get_children())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
};

TEST_P(BonusLevelTest, LoadingFreesTheStoryLevelWithItsKeyAndMerchantAndPutsThePlayerInTheMiddle) {
  const BonusCase& c = GetParam();
  // Starts on a story level other than 1, a different one for each case, so the load has a
  // populated map to clear away.
  start(c.level == 50 ? 3 : 4);
  // With one enemy left on the countdown, the next kill drops the key, so a key lies on the ground
  // when the bonus level loads.
  map().number_of_enemies_left_to_drop_key = 1;
  kill(first_ordinary_enemy());
  ASSERT_EQ(keys_lying(), 1u);
  // The merchant is made by hand and put in the reference the map keeps for it, the camel for the
  // desert and the dealer for the depths. The load must free the node as well as stop pointing at
  // it.
  auto* merchant = world->entity_layer.get()->make_child<td::Node2D>(c.level == 50 ? "CamelShop" : "Dealer");
  (c.level == 50 ? map().camel_instance_reference : map().dealer_reference) = td::Ref<td::Node>(merchant);
  // Taken before the load, since these references turn null when their nodes are freed. The map's
  // own lists are emptied and could not tell a freed key from a forgotten one.
  const td::Ref<td::Node> key = map().pickup_references.front();
  const td::Ref<td::Node> an_enemy = map().enemy_references.front();
  h.tree.console.clear();

  load(c);
  EXPECT_EQ(key.get(), nullptr) << c.what;
  EXPECT_EQ(an_enemy.get(), nullptr);
  EXPECT_EQ(map().camel_instance_reference.get(), nullptr);
  EXPECT_EQ(map().dealer_reference.get(), nullptr);
  EXPECT_TRUE(map().enemy_references.empty());
  EXPECT_EQ(map().current_level, c.level);
  EXPECT_TRUE(map().is_on_bonus_level);
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(level()->name, c.level_name);
  EXPECT_EQ(level()->get_parent(), &map());
  // The player node is kept across the load and only moved to the origin.
  EXPECT_EQ(player()->global_position(), td::Vec2(0.0, 0.0));
  // The loader starts the level's music and the level cuts it at once: it begins in silence.
  EXPECT_EQ(cue_count("../Music/LevelMusic1"), 0u);
}

TEST_P(BonusLevelTest, TheBossComesFromTheRightOutsideTheEnemyListWithMoreHealthInMasterMode) {
  const BonusCase& c = GetParam();
  register_boss(c);
  // Must be set before load(), which is when the boss's health is scaled: 1000 becomes 1300.
  h.settings().is_on_master_mode = true;
  start(1);
  load(c);
  ASSERT_NE(level(), nullptr);
  auto* boss = dynamic_cast<StillBoss*>(level()->boss_reference.get());
  ASSERT_NE(boss, nullptr) << c.what;
  // The boss is a child of the entity layer, not of the level, so freeing the level node alone
  // would leave it behind. The pause menu test checks that it goes too.
  EXPECT_EQ(boss->get_parent(), world->entity_layer.get());
  EXPECT_EQ(boss->position, td::Vec2(750.0, 0.0));
  EXPECT_EQ(boss->max_health, 1300);
  EXPECT_EQ(map().boss_intro_text, "Still Boss");
  // The boss is reached through the level's own reference; the map's enemy list stays empty.
  EXPECT_TRUE(map().enemy_references.empty());
}

TEST_P(BonusLevelTest, ThirtyThreeSacksRainInThreeWavyColumnsAboveTheScreen) {
  const BonusCase& c = GetParam();
  start(1);
  load(c);
  std::vector<SackOFCoinsPickup*> sacks = in_entity_layer<SackOFCoinsPickup>();
  // Three columns of eleven rows, from 300 px above the middle up to 800 in steps of 50.
  ASSERT_EQ(sacks.size(), 33u);
  // They entered at the end of the frame that added the level and have not fallen yet.
  auto has_sack_at = [&](double x, double y) {
    for (SackOFCoinsPickup* s : sacks)
      if (std::abs(s->position.x - x) < 1e-6 && std::abs(s->position.y - y) < 1e-6) return true;
    return false;
  };
  // One sack of each column is checked. The sideways offset is 20 times the sine of twice the row
  // over pi: row 0 gives 0, so x is -70; row 1 gives about 11.9 in the middle column; row 10 gives
  // about 1.7, so x is about 71.7 in the right one.
  EXPECT_TRUE(has_sack_at(-70.0, -300.0));
  EXPECT_TRUE(has_sack_at(20.0 * std::sin(2.0 / std::numbers::pi), -350.0));
  EXPECT_TRUE(has_sack_at(70.0 + 20.0 * std::sin(20.0 / std::numbers::pi), -800.0));
}

TEST_P(BonusLevelTest, TheRunIsLeftFromThePauseMenuAndTheBossGoesWithTheLevel) {
  const BonusCase& c = GetParam();
  start(1);
  load(c);
  player()->amount_of_coins = 12;
  // Held apart from the level, because the level's own reference cannot be asked once the level is
  // freed.
  const td::Ref<td::Node> boss(level()->boss_reference.get());
  ASSERT_NE(boss.get(), nullptr);
  // Opens the pause menu, moves to the choice that leaves the run and confirms it with the attack
  // key.
  h.tap("esc");
  h.tap("ui_left");
  h.tap("attack");
  h.step();
  EXPECT_NE(h.tree.find_node("CoinEarnerScene"), nullptr) << c.what;
  EXPECT_EQ(h.tree.find_node("GameWorld"), nullptr);
  EXPECT_EQ(map().bonus_level_reference.get(), nullptr);
  EXPECT_EQ(boss.get(), nullptr);
  // Leaving through the menu still hands the run's 12 coins to the tally.
  EXPECT_EQ(h.g().game_saver->coins_collected_on_last_run, 12);
}

TEST_P(BonusLevelTest, TheEndingBanksAndUnlocksOnceAndOpensTheTallySixSecondsLater) {
  const BonusCase& c = GetParam();
  register_boss(c);
  // Both the setting and the advert service carry their own mobile flag, and both are set so that
  // the advert count below can move.
  h.settings().is_mobile_version = true;
  h.g().ad_service->is_mobile_version = true;
  start(1);
  load(c);
  // A bank of 10 and 40 coins in hand make the sums easy to tell apart: 50 when banked once, 90 if
  // banked twice.
  saver().config.set_value("persistent", "coin_amount", 10);
  saver().save_game();
  player()->amount_of_coins = 40;
  player()->unlockable_character_condition = "SecretBoss";
  put_player({300.0, 0.0});  // clear of the coin rain, which in play has fallen past long before
  // A starting count, so the check below measures only what this ending adds.
  const int adverts = h.g().ad_service->interstitials_shown;
  ASSERT_NE(level(), nullptr);
  // Freeing the boss is enough to win: the level reacts to its reference going null, not to the
  // boss's health.
  level()->boss_reference.get()->queue_free();
  h.step(2);  // the boss is freed at the end of the first frame; the second is the ending's first

  EXPECT_TRUE(level()->has_started_fading_to_white_flag);
  EXPECT_FALSE(h.pause().any_flag_set()) << "the bonus ending does not pause the game";
  td::Node2D* banner = player()->get_node_as<ScreenFadingNode>("ScreenFadingNode")->victory_banner.get();
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->visible) << "the banner waits for the white";
  EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 50);
  EXPECT_TRUE(saver().check_if_master_mode_is_unlocked());
  EXPECT_TRUE(saver().check_if_already_fulfilled_condition("SecretBoss"));
  // The saved run is still there during the white and is erased only when the tally opens, as
  // checked further down.
  EXPECT_TRUE(saver().config.has_section("run_data"));

  // With the two frames above, this makes 302 of the 360 that six seconds need, so the tally must
  // still be closed.
  h.step(60 * 5);  // the timer runs on every frame; nothing of the ending repeats
  EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 50);
  EXPECT_EQ(cue_count("HighPitchSound2"), 1u);
  EXPECT_EQ(h.g().ad_service->interstitials_shown, adverts + 1);
  EXPECT_EQ(h.tree.find_node("CoinEarnerScene"), nullptr);
  // Read now, because the player goes with the world once the tally opens.
  const int score = player()->score;
  // Before the tally, over the white: the banner, in full, naming the boss beaten.
  EXPECT_TRUE(banner->is_visible_in_tree()) << c.what;
  EXPECT_DOUBLE_EQ(banner->modulate.a, 1.0);
  EXPECT_EQ(banner->get_node_as<td::Label>("Title")->text, "Victory");
  EXPECT_EQ(banner->get_node_as<td::Label>("Beaten")->text, map().boss_intro_text + " beaten");
  EXPECT_FALSE(map().boss_intro_text.empty());

  // Brings the total to 362 frames, just past the six seconds.
  h.step(60);
  EXPECT_NE(h.tree.find_node("CoinEarnerScene"), nullptr) << c.what;
  EXPECT_EQ(h.tree.find_node("GameWorld"), nullptr);
  EXPECT_EQ(map().bonus_level_reference.get(), nullptr);
  EXPECT_FALSE(map().is_on_bonus_level);
  EXPECT_FALSE(saver().config.has_section("run_data"));
  EXPECT_EQ(saver().coins_collected_on_last_run, 40);
  // The high score starts empty here, so it must equal the score read before the world was freed.
  EXPECT_EQ(saver().read_int("persistent", "highscore", 0), score);
  EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 50) << "banked once";
  h.step(60);
  // A further second has passed in the tally, and its line for the 40 coins must still have been
  // printed only once.
  EXPECT_EQ(h.printed_count("vai somar 40 moedas"), 1u);
  EXPECT_EQ(dynamic_cast<td::Label*>(h.tree.find_node("Heading"))->text, CoinEarnerScene::WON_HEADING);
}

// The ending banks when the boss goes but plays on for six seconds: a sack caught in the white is
// in the tally and in the bank, once, whether the run then ends at the tally, by a death or from
// the pause menu.
TEST_P(BonusLevelTest, CoinsCaughtInTheWhiteAreBankedOnceHoweverTheRunEnds) {
  // Each way of ending is a plain function pointer taking the fixture, so the three share the
  // set-up and the sums, and only the last act differs.
  struct End {
    const char* how;
    void (*finish)(BonusLevelTest&);
  } ends[] = {
      {"the tally", [](BonusLevelTest& t) { t.h.step(60 * 6); }},
      {"a death",
       [](BonusLevelTest& t) {
         // With a single life and no health the run ends for good. The 90 frames let the death
         // menu come up, and the attack key then takes its Return.
         t.player()->amount_of_lives = 1;
         t.player()->current_health = 0;
         t.h.step(90);
         t.h.tap("attack");
         t.h.step();
       }},
      {"the pause menu",
       [](BonusLevelTest& t) {
         // The same three keys as in the pause menu test, pressed while the white is still
         // running.
         t.h.tap("esc");
         t.h.tap("ui_left");
         t.h.tap("attack");
         t.h.step();
       }},
  };
  const BonusCase& c = GetParam();
  for (const End& e : ends) {
    SCOPED_TRACE(std::string(c.what) + ", ended by " + e.how);
    // Registered and started afresh on each pass, since the one before ended in the tally with its
    // world freed.
    register_boss(c);
    start(1);
    load(c);
    saver().config.set_value("persistent", "coin_amount", 10);
    saver().save_game();
    player()->amount_of_coins = 40;
    put_player({300.0, 0.0});
    ASSERT_NE(level(), nullptr);
    level()->boss_reference.get()->queue_free();
    h.step(2);
    ASSERT_TRUE(level()->has_started_fading_to_white_flag);
    // The first banking, 10 + 40, happens as the ending begins. What follows may add only the
    // difference.
    ASSERT_EQ(saver().read_int("persistent", "coin_amount", 0), 50);

    // Placed right on the player so that it is caught within three frames, after the first
    // banking. It is worth 10 coins, taking the run from 40 to 50.
    auto sack = h.tree.scenes.instance(pickup_scene_paths::SACK_OF_COINS);
    dynamic_cast<td::Node2D&>(*sack).position = player()->global_position();
    world->entity_layer.get()->add_child(std::move(sack));
    h.step(3);
    ASSERT_EQ(player()->amount_of_coins, 50) << "the sack was caught";

    e.finish(*this);
    ASSERT_NE(h.tree.find_node("CoinEarnerScene"), nullptr);
    EXPECT_EQ(saver().coins_collected_on_last_run, 50);
    // The bank gains just the 10 new coins. Banking the whole run again would give 50 + 50 = 100,
    // and ignoring the late sack would leave it at 50.
    EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 60);
    h.step(60 * 7);  // whatever of the ending was still to come
    EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 60) << "never twice";
    EXPECT_EQ(saver().coins_collected_on_last_run, 50);
  }
}

// The player's last life goes, and in the death clip an ally or a shot still in the air finishes
// the boss: the run has ended by the death, so no victory is recorded and the death menu keeps
// the screen.
TEST_P(BonusLevelTest, ABossFinishedAfterThePlayersDeathWinsNothing) {
  const BonusCase& c = GetParam();
  register_boss(c);
  start(1);
  load(c);
  saver().config.set_value("persistent", "coin_amount", 10);
  player()->amount_of_coins = 40;
  put_player({300.0, 0.0});
  // The player dies first and the boss is freed afterwards. The order matters: the other way
  // round, the level would already have counted a win.
  player()->amount_of_lives = 1;
  player()->current_health = 0;
  h.step(2);
  ASSERT_TRUE(player()->is_dead);
  // The death banks 10 + 40 on its own, so any later change in the bank would come from a victory
  // that must not happen.
  ASSERT_EQ(saver().read_int("persistent", "coin_amount", 0), 50) << "banked as the death's fade began";
  ASSERT_NE(level(), nullptr);
  level()->boss_reference.get()->queue_free();
  h.step(20);

  EXPECT_FALSE(level()->has_started_fading_to_white_flag) << c.what;
  EXPECT_FALSE(saver().check_if_master_mode_is_unlocked());
  EXPECT_EQ(cue_count("HighPitchSound2"), 0u);
  // Longer than the six seconds of an ending, so one that had started quietly would have reached
  // the tally.
  h.step(60 * 7);
  EXPECT_FALSE(player()->get_node_as<ScreenFadingNode>("ScreenFadingNode")->victory_banner->visible)
      << "a death shows no victory";
  EXPECT_EQ(h.tree.find_node("CoinEarnerScene"), nullptr) << "the death menu waits for its Return";
  h.tap("attack");
  h.step();
  EXPECT_NE(h.tree.find_node("CoinEarnerScene"), nullptr);
  EXPECT_EQ(saver().coins_collected_on_last_run, 40);
  // Returning from the death menu must not bank the same 40 coins again.
  EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 50);
  EXPECT_FALSE(saver().check_if_master_mode_is_unlocked());
}

TEST_P(BonusLevelTest, ThePauseStopsTheScrollingAndTheEndingsTimer) {
  const BonusCase& c = GetParam();
  register_boss(c);
  start(1);
  load(c);
  BonusLevel* l = level();
  ASSERT_NE(l, nullptr);
  td::Node2D* far = l->scenery.get();
  ASSERT_NE(far, nullptr);
  // The far scenery and this band scroll on their own, one by a speed per second and the other by
  // a fixed step per tick, so both are followed.
  auto* band = l->get_node_as<ScrollingWallParent>("ScrollingWallParent");
  ASSERT_NE(band, nullptr);
  auto* piece = dynamic_cast<td::Node2D*>(band->get_children().front().get());

  const double far_x = far->position.x, piece_x = piece->position.x;
  h.step(60);
  EXPECT_NEAR(far->position.x, far_x - 80.0, 1e-6) << "80 px a second";
  // Sixty ticks of 2.2 px make 132. If the piece has wrapped on the way, the plain difference is
  // 132 - 768 = -636; adding 768 before the remainder brings both cases to 132, because fmod keeps
  // the sign of its first argument.
  EXPECT_NEAR(std::fmod(piece_x - piece->position.x + 768.0, 768.0), 132.0, 1e-6) << "2.2 px a tick";

  l->boss_reference.get()->queue_free();
  h.step();
  // Read one frame after the boss was queued for deletion, as the value the pause has to hold.
  const double timer = l->timer_to_load_end_credits;
  h.pause().showing_menu_on_screen = true;
  const double far_paused = far->position.x, piece_paused = piece->position.x;
  h.step(60);
  // Exact equality, because a paused frame must not move them even by a rounding step.
  EXPECT_EQ(far->position.x, far_paused);
  EXPECT_EQ(piece->position.x, piece_paused);
  EXPECT_EQ(l->timer_to_load_end_credits, timer);
  h.pause().showing_menu_on_screen = false;
  // One step after the menu closes must bring the timer below the held value, which shows that it
  // was stopped and not abandoned.
  h.step();
  EXPECT_LT(l->timer_to_load_end_credits, timer);
}

// Test mode's keys can load a level in the victory's white. The white belongs to the ending that
// was left, so every loader calls it off: the new level plays in plain sight and can fade again.
TEST_P(BonusLevelTest, LoadingALevelInTheEndingsWhiteCallsTheWhiteOff) {
  // Three ways into another level while the screen is turning white: the two test keys and the
  // story loader. All must clear the same fade.
  struct Loader {
    const char* what;
    void (*load)(BonusLevelTest&);
  } loaders[] = {
      {"F10, the desert", [](BonusLevelTest& t) { t.h.tap("load_desert"); }},
      {"F9, the depths", [](BonusLevelTest& t) { t.h.tap("load_depths"); }},
      {"a story level",
       [](BonusLevelTest& t) {
         // The old map is destroyed before the number changes and the next one is built, as
         // generate_map works from current_level.
         t.map().destroy_map();
         t.map().current_level = 3;
         t.map().generate_map();
       }},
  };
  const BonusCase& c = GetParam();
  for (const Loader& l : loaders) {
    SCOPED_TRACE(std::string(c.what) + ", then " + l.what);
    // Both bosses are replaced, because the key may load the other bonus level, whose real boss
    // would wake and fight during the seven seconds that follow.
    register_boss(DESERT);
    register_boss(DEPTHS);
    // The test keys need this setting; it is on before the game starts.
    h.settings().is_on_test_mode = true;
    start(1);
    load(c);
    put_player({300.0, 0.0});
    ASSERT_NE(level(), nullptr);
    level()->boss_reference.get()->queue_free();
    h.step(30);
    auto* fade = player()->get_node_as<ScreenFadingNode>("ScreenFadingNode");
    ASSERT_NE(fade, nullptr);
    ASSERT_TRUE(fade->visible);
    // Half a second into the fade the white must be clearly showing, or the checks after the load
    // would pass without anything having been called off.
    ASSERT_GT(fade->background->modulate.a, 0.3);

    l.load(*this);
    h.step();
    EXPECT_FALSE(fade->visible);
    // The opacity has to go back to zero as well as the node being hidden, or the next fade would
    // begin half white.
    EXPECT_EQ(fade->background->modulate.a, 0.0);
    // The abandoned ending would have opened the tally within this time, and the new level's boss
    // is asleep, so no other ending can begin.
    h.step(60 * 7);
    EXPECT_FALSE(fade->visible) << "nothing of the old ending runs on";
    EXPECT_EQ(h.tree.find_node("CoinEarnerScene"), nullptr);
    fade->start_fade_to_white();
    h.step();
    EXPECT_TRUE(fade->visible) << "a later ending fades again";
    EXPECT_GT(fade->background->modulate.a, 0.0);
  }
}

// Each test is listed once as desert and once as depths.
INSTANTIATE_TEST_SUITE_P(Levels, BonusLevelTest, ::testing::Values(DESERT, DEPTHS),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LevelTest, TheFarSceneryAndTheBandWrapWithoutASeam) {
  start(1);
  map().load_desert_level();
  h.step();
  auto* l = dynamic_cast<BonusLevel*>(map().bonus_level_reference.get());
  ASSERT_NE(l, nullptr);
  td::Node2D* far = l->scenery.get();
  // One pixel short of the wrap, so the next frame's 1.33 px carry it over: -959 - 1.33 + 960 is
  // about -0.33. The overshoot is kept; snapping to 0 would show as a small jump.
  far->position.x = -959.0;
  h.step();
  EXPECT_NEAR(far->position.x, -959.0 - 80.0 / 60.0 + 960.0, 1e-9);

  auto* band = l->get_node_as<ScrollingWallParent>("ScrollingWallParent");
  std::vector<td::Node2D*> pieces;
  for (auto& p : band->get_children()) pieces.push_back(dynamic_cast<td::Node2D*>(p.get()));
  // Twelve pieces of 64 px make the 768 px lap that the pause test uses in its remainder.
  ASSERT_EQ(pieces.size(), 12u);
  // Over a whole lap every piece passes the left end once, and the band stays 64 px apart.
  h.step(360);
  // At 2.2 px a tick, 360 ticks are 792 px, a little over one lap. The pieces are sorted because
  // after wrapping their order among the children need not be their order from left to right.
  std::vector<double> xs;
  for (td::Node2D* p : pieces) xs.push_back(p->position.x);
  std::sort(xs.begin(), xs.end());
  // The band covers from one piece width left of zero up to 704, which is twelve places 64 px
  // apart.
  EXPECT_GE(xs.front(), -64.0);
  EXPECT_LT(xs.back(), 704.0 + 1e-9);
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 64.0, 1e-6);
}

TEST_F(LevelTest, TheTestModeKeysLoadEachBonusLevel) {
  // Without test mode these keys are not meant to load anything, so it is switched on before the
  // level starts.
  h.settings().is_on_test_mode = true;
  start(2);
  h.tap("load_desert");
  h.step();
  EXPECT_EQ(map().current_level, 50);
  EXPECT_NE(h.tree.find_node("DesertLevel"), nullptr);
  // Pressed while the desert is running, so this also covers going straight from one bonus level
  // to the other.
  h.tap("load_depths");
  h.step();
  EXPECT_EQ(map().current_level, 60);
  EXPECT_NE(h.tree.find_node("DepthsLevel"), nullptr);
  EXPECT_EQ(h.tree.find_node("DesertLevel"), nullptr) << "the level before is freed, with its stand-in boss";
  EXPECT_EQ(h.tree.find_node("WarHelicopter"), nullptr);
}

TEST(DepthsBubbleTest, RisesWobblingNarrowerAndIsGoneAfterASecond) {
  Harness h;
  auto* layer = h.tree.root()->make_child<td::Node2D>("Layer");
  std::unique_ptr<DepthsBubble> made = h.tree.scenes.instance_as<DepthsBubble>(bonus_scene_paths::DEPTHS_BUBBLE);
  ASSERT_NE(made, nullptr);
  made->position = {100.0, 50.0};
  // Taken before the bubble is moved into the layer, since made is empty afterwards. It also lets
  // the end of the test ask whether the bubble has been freed.
  const td::Ref<DepthsBubble> bubble(made.get());
  layer->add_child(std::move(made));
  DepthsBubble* b = bubble.get();
  // The random offset shifts the phase of the wobble, so the exact position can only be checked by
  // reading it back, as done below.
  EXPECT_GE(b->random_offset, 0.0);
  EXPECT_LE(b->random_offset, 10.0);

  h.step(30);
  const double age = b->time_since_spawned;
  EXPECT_NEAR(age, 0.5, 1e-9);
  // It rises 70 px a second, and up is negative: half a second takes it from 50 to 15.
  EXPECT_NEAR(b->position.y, 50.0 - 70.0 * 0.5, 1e-9);
  // The wobble shrinks by 8 px a second from 10. At the previous frame's age of about 0.483 s it
  // is about 6.13 px, and the sine below uses that same earlier age.
  const double range_then = 10.0 - 8.0 * (age - 1.0 / 60.0);  // the range is taken before the frame's ageing
  EXPECT_NEAR(b->wobbling_range, range_then, 1e-9);
  EXPECT_NEAR(b->position.x, 100.0 + range_then * std::sin(15.0 * (age - 1.0 / 60.0) + b->random_offset), 1e-9);
  // 59 frames in all, still alive. Two more make 61, past the full second, leaving a frame of room
  // on either side of the exact limit.
  h.step(29);
  ASSERT_NE(bubble.get(), nullptr);
  h.step(2);
  EXPECT_EQ(bubble.get(), nullptr);
}

}  // namespace
}  // namespace game::test
