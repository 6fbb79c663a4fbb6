// The trap door's calls to the saver: the run saved as each new level begins, and the level-12
// victory's saver steps, at once and after the fade.
#include "game/globals/game_saver.hpp"
#include "game/items/trap_door.hpp"
#include "support/level_fixture.hpp"

namespace game::test {
namespace {

// Drives the saver through the door alone: a level is started, the player is put on an open door,
// and frames are stepped until the saver's effect shows.
class SaverDoorTest : public LevelTest {
 protected:
  GameSaver& saver() { return *h.g().game_saver; }
  // Meets the door's needs by hand, then waits at most 120 steps for it to open. It returns void
  // because ASSERT_TRUE can only be used in such a function.
  void stand_on_open_door() {
    clear_enemies_quietly();
    player()->has_key = true;
    put_player(door()->global_position());
    for (int i = 0; i < 120 && !door()->is_open; ++i) h.step();
    ASSERT_TRUE(door()->is_open);
  }
};

TEST_F(SaverDoorTest, LeavingALevelSavesTheRunAtTheNewLevel) {
  start(1);
  player()->amount_of_coins = 8;
  player()->collected_power_ups = {"steroids"};
  EXPECT_FALSE(saver().config.has_section("run_data")) << "a run quit during level 1 leaves nothing";
  stand_on_open_door();
  for (int i = 0; i < 120 && map().current_level == 1; ++i) h.step();
  ASSERT_EQ(map().current_level, 2);
  EXPECT_EQ(saver().read_int("run_data", "current_level", 0), 2);
  EXPECT_EQ(saver().read_int("run_data", "amount_of_coins", 0), 8);
  EXPECT_EQ(saver().read_string("run_data", "powerup_0", ""), "steroids");
  // Compared with the live score after the change: a save made before the door's points were added
  // would be 100 short.
  EXPECT_EQ(saver().read_int("run_data", "score", 0), player()->score) << "the door's 100 points included";
}

TEST_F(SaverDoorTest, TheLevelTwelveVictoryBanksAndUnlocksAtOnceAndClosesTheRunAfterTheFade) {
  start(12);
  saver().config.set_value("persistent", "coin_amount", 10);
  saver().save_game();  // the run as saved when level 12 began
  // Set after the save, so the 35 expected below, 10 banked plus 25, can only come from the live
  // player and not from the saved run.
  player()->amount_of_coins = 25;
  player()->unlockable_character_condition = "HeadScientist";
  stand_on_open_door();
  // The timer's start marks the moment of victory; the checks that follow run before the fade is
  // over.
  for (int i = 0; i < 120 && !door()->has_started_timer; ++i) h.step();
  ASSERT_TRUE(door()->has_started_timer);
  EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 35);
  EXPECT_TRUE(saver().check_if_master_mode_is_unlocked());
  EXPECT_TRUE(saver().check_if_already_fulfilled_condition("HeadScientist"));
  EXPECT_TRUE(h.settings().should_show_unlocked_master_mode_screen);
  EXPECT_TRUE(h.settings().should_show_unlocked_new_character_screen);
  EXPECT_TRUE(saver().config.has_section("run_data")) << "the run is cleared only after the fade";
  const int score = player()->score;

  // Ends on the step that removes the run, so the highscore must be in the store by then as well.
  for (int i = 0; i < 400 && saver().config.has_section("run_data"); ++i) h.step();
  EXPECT_FALSE(saver().config.has_section("run_data"));
  EXPECT_EQ(saver().read_int("persistent", "highscore", 0), score);
  EXPECT_EQ(saver().coins_collected_on_last_run, 25);
  // Banking the 25 coins again when the run closes would give 60.
  EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 35) << "banked once";
}

}  // namespace
}  // namespace game::test
