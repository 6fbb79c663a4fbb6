/*
 * Checks the coin tally shown at the end of a run, mostly by stepping frames and timing what
 * appears. A test banks the coins, sets the last run's figure and opens the tally; the scene then
 * counts that figure over to the total and leaves for the main menu. The display starts at the
 * bank minus the run's coins, because the bank already includes them. Timing is measured in
 * simulated seconds, so the same helper serves any frame length.
 */
#include "engine/label.hpp"
#include "game/globals/all_globals.hpp"
#include "game/menus/coin_earner_scene.hpp"
#include "game/menus/screen_flow.hpp"
#include "support/menu_fixture.hpp"

namespace game::test {
namespace {

// The labels and scenes are found by name, so only one tally should be in the tree when a test
// reads them.
class TallyTest : public MenuTest {
 protected:
  // The end of a run as every end leaves it: the coins banked, the figure set, then the tally.
  CoinEarnerScene* end_run_with(int coins, int bank_before) {
    // The bank is set to its value after the run, for example 12 + 40 = 52, and the tally has to
    // work back to 12 for its first display.
    bank(bank_before + coins);
    saver().coins_collected_on_last_run = coins;
    open_coin_tally(h.tree, RunEnd::Lost);
    h.step();
    return find<CoinEarnerScene>("CoinEarnerScene");
  }
  std::string text(const char* name) { return find<td::Label>(name)->text; }
  struct Timing {
    // -1 means not seen yet, and it keeps the first moment from being overwritten by later frames.
    double started = -1, counted = -1, left = -1;  // seconds after the tally's first frame
  };
  // Steps until the main menu is back, noting when the counting began and ended.
  Timing run_to_menu(CoinEarnerScene* t, double dt) {
    Timing tm;
    double elapsed = 0;
    // The frame limit ends the loop if the menu never comes back, so a failure shows in the
    // timings instead of hanging.
    for (int i = 0; i < 100000 && !find<td::Node>("MainMenu"); ++i) {
      h.step(1, dt);
      elapsed += dt;
      // Once the tally has left the tree, t may point to a freed node, so it is compared but not
      // read.
      if (find<CoinEarnerScene>("CoinEarnerScene") != t) continue;
      if (tm.started < 0 && t->has_started_adding) tm.started = elapsed;
      if (tm.counted < 0 && t->to_add == 0) tm.counted = elapsed;
    }
    tm.left = elapsed;
    return tm;
  }
};

TEST_F(TallyTest, FortyCoinsCountOverInAboutTwoPointSixSecondsAfterTheFirst) {
  CoinEarnerScene* t = end_run_with(40, 12);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(text("ThisRun"), "This Run = 40");
  EXPECT_EQ(text("TotalCoins"), "Total Coins = 12") << "the bank as it was before the run";
  const Timing tm = run_to_menu(t, td::SceneTree::PHYSICS_DT);
  EXPECT_NEAR(tm.started, 1.0, 0.02) << "nothing moves in the first second";
  // Each coin takes 0.065 s, so forty take 2.6 s.
  EXPECT_NEAR(tm.counted - tm.started, 40 * 0.065, 0.05);
  EXPECT_NEAR(tm.left - tm.counted, 1.5, 0.05);
  EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 52) << "the tally only shows; the bank was set before";
  EXPECT_EQ(find<CoinEarnerScene>("CoinEarnerScene"), nullptr);
}

TEST_F(TallyTest, BelowFifteenFramesASecondOneCoinMovesAFrame) {
  CoinEarnerScene* t = end_run_with(40, 0);
  const double dt = 0.1;
  // The wait is capped at 30 frames of 0.1 s, three seconds, well past the first second in which
  // nothing moves.
  for (int i = 0; i < 30 && !t->has_started_adding; ++i) h.step(1, dt);
  h.step(1, dt);
  for (int i = 0; i < 5; ++i) {
    const int before = t->to_add;
    h.step(1, dt);
    // A frame of 0.1 s is longer than the 0.065 s a coin takes, yet the time left over does not
    // move a second coin.
    EXPECT_EQ(before - t->to_add, 1) << "one coin each slow frame, never more";
  }
  const int left = t->to_add;
  int frames = 0;
  for (; frames < 100 && t->to_add > 0; ++frames) h.step(1, dt);
  // One coin a frame makes the frames equal the coins left; at 0.1 s each, forty coins would need
  // 4 s.
  EXPECT_EQ(frames, left) << "forty slow frames take longer than the 2.6 s of a fast frame rate";
  EXPECT_EQ(text("TotalCoins"), "Total Coins = 40");
}

TEST_F(TallyTest, ARunWithoutCoinsWaitsOnlyTheFinalPause) {
  CoinEarnerScene* t = end_run_with(0, 7);
  h.step();
  EXPECT_TRUE(t->is_running_timer_to_change_scene) << "the wait starts on the first frame";
  const Timing tm = run_to_menu(t, td::SceneTree::PHYSICS_DT);
  // Two frames have already run when the timing begins, and the tolerance takes them in.
  EXPECT_NEAR(tm.left, 1.5, 0.05);
}

TEST_F(TallyTest, OpeningClearsEveryPauseFlag) {
  PauseManager& p = h.pause();
  p.showing_menu_on_screen = p.after_death_pause = p.hitstun_freeze_effect = true;
  p.screen_fading_to_white_pause_effect = p.showing_dialogue = true;
  // The flags pause the tree only once a frame has run, and the test needs it really paused before
  // the tally opens.
  h.step();
  ASSERT_TRUE(h.tree.paused);
  CoinEarnerScene* t = end_run_with(3, 0);
  EXPECT_FALSE(p.any_flag_set());
  // Two seconds cover the first second and three coins (about 1.2 s in all) but end before the
  // final 1.5 s pause does, so t is still alive below.
  h.step(120);
  EXPECT_FALSE(h.tree.paused);
  EXPECT_EQ(t->to_add, 0);
}

TEST_F(TallyTest, TheHeadingSaysHowTheRunEnded) {
  struct Case {
    RunEnd end;
    const char* heading;
  };
  for (Case c : {Case{RunEnd::Won, "Run won: coins banked"}, Case{RunEnd::Lost, "Run lost: coins banked"},
                 Case{RunEnd::Left, "Run left: coins banked"}}) {
    // The previous tally is removed first, or the lookup by name could find its heading instead of
    // the new one.
    if (td::Node* old = h.tree.find_node("CoinEarnerScene")) old->queue_free();
    h.step();
    open_coin_tally(h.tree, c.end);
    h.step();
    EXPECT_EQ(text("Heading"), c.heading);
  }
}

TEST_F(TallyTest, WithoutABankTheDisplayStartsAtZero) {
  saver().coins_collected_on_last_run = 5;
  open_coin_tally(h.tree, RunEnd::Lost);
  h.step();
  // Taking the run's 5 coins from an empty bank would give -5; the display starts at 0 instead.
  EXPECT_EQ(text("TotalCoins"), "Total Coins = 0");
}

// The bank is 64 bits wide: one beyond the 32-bit range shows its own figure, and one beyond the
// game's range (a hand edit) is shown, and counted on, as the top of that range.
TEST_F(TallyTest, AHugeBankShowsItsOwnFigure) {
  struct Case {
    std::int64_t bank;
    std::string shown;
  };
  // Both figures are the bank less the run's 40 coins. The second shows the top of the range to be
  // 1,000,000,000,000,000, since that less 40 is the number shown.
  for (const Case& c : {Case{5'000'000'000, "Total Coins = 4999999960"},
                        Case{INT64_MAX, "Total Coins = 999999999999960"}}) {
    // Written straight into the stored config, as a hand edit would be, instead of through the
    // bank() helper.
    saver().config.set_value("persistent", "coin_amount", c.bank);
    saver().coins_collected_on_last_run = 40;
    open_coin_tally(h.tree, RunEnd::Lost);
    h.step();
    auto* t = find<CoinEarnerScene>("CoinEarnerScene");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(text("TotalCoins"), c.shown) << c.bank;
    t->queue_free();
    h.step();
  }
}

}  // namespace
}  // namespace game::test
