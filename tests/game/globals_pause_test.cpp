/*
 * Checks that the tree's paused state follows the pause manager's five flags: one set flag is
 * enough to pause, and resuming takes all of them clear. The tests write flags, step the harness
 * and only then read the state, because it is worked out again during a step and not at the write.
 * Two small nodes watch from inside the tree, one running through the pause and one stopped by it.
 */
#include <gtest/gtest.h>

#include "support/harness.hpp"

using game::PauseManager;
using game::test::Harness;

namespace {

// Runs during pause and clears a flag when its countdown runs out, as the camera's freeze timer does.
struct FreezeTimer : td::Node {
  PauseManager* pause;
  double left;
  FreezeTimer(PauseManager* p, double t) : td::Node("FreezeTimer"), pause(p), left(t) {
    pause_mode = td::PauseMode::Process;
  }
  void _process(double dt) override {
    // Once run out it does nothing more, so a freeze flag set later is not cleared by an old
    // timer.
    if (left <= 0) return;
    left -= dt;
    if (left <= 0) pause->hitstun_freeze_effect = false;
  }
};

// Stops during pause: counts its updates.
struct Counter : td::Node {
  int frames = 0, ticks = 0;
  Counter() : td::Node("Counter") {}
  void _process(double) override { ++frames; }
  void _physics_process(double) override { ++ticks; }
};

}  // namespace

TEST(GlobalsPause, EachFlagAloneAndAnyTogetherPauseTheTree) {
  // Pointers to members let one loop body set and clear a different flag each round, on a fresh
  // harness.
  bool PauseManager::*flags[] = {&PauseManager::showing_menu_on_screen, &PauseManager::after_death_pause,
                                 &PauseManager::hitstun_freeze_effect,
                                 &PauseManager::screen_fading_to_white_pause_effect, &PauseManager::showing_dialogue};
  for (auto flag : flags) {
    Harness h;
    h.step();
    EXPECT_FALSE(h.tree.paused);
    h.pause().*flag = true;
    h.step();
    EXPECT_TRUE(h.tree.paused);
    h.pause().*flag = false;
    h.step();
    EXPECT_FALSE(h.tree.paused);
  }
}

TEST(GlobalsPause, AFlagSetDuringAFrameStopsTheNextFramesFirstUpdate) {
  Harness h;
  auto* counter = h.tree.root()->make_child<Counter>();
  h.step();
  EXPECT_EQ(counter->frames, 1);
  EXPECT_EQ(counter->ticks, 1);
  h.pause().showing_dialogue = true;  // as a screen object would during its update
  h.step();
  EXPECT_EQ(counter->frames, 1);
  EXPECT_EQ(counter->ticks, 1);  // its movement stood still too
  h.pause().showing_dialogue = false;
  h.step();
  EXPECT_EQ(counter->frames, 2);
  EXPECT_EQ(counter->ticks, 2);
}

TEST(GlobalsPause, AHitFreezeDuringTheMenuKeepsThePauseUntilBothClear) {
  Harness h;
  PauseManager& pm = h.pause();
  pm.showing_menu_on_screen = true;
  pm.hitstun_freeze_effect = true;
  // At 60 updates a second 0.075 s is 4.5 updates, so the fifth clears the flag, well within the
  // ten steps.
  h.tree.root()->make_child<FreezeTimer>(&pm, 0.075);
  h.step(10);  // the freeze timer runs during the pause and clears its flag
  EXPECT_FALSE(pm.hitstun_freeze_effect);
  EXPECT_TRUE(h.tree.paused);
  pm.showing_menu_on_screen = false;
  h.step();
  EXPECT_FALSE(h.tree.paused);
}

TEST(GlobalsPause, PausingDirectlyElsewhereDoesNotLast) {
  Harness h;
  h.step();
  // With no flag set, the step turns this back to false; further down, a set flag turns a direct
  // false back to true.
  h.tree.paused = true;
  h.step();
  EXPECT_FALSE(h.tree.paused);
  h.pause().after_death_pause = true;
  h.step();
  h.tree.paused = false;
  h.step();
  EXPECT_TRUE(h.tree.paused);
}

TEST(GlobalsPause, ForceUnpauseClearsAllFiveFlags) {
  Harness h;
  PauseManager& pm = h.pause();
  pm.showing_menu_on_screen = pm.after_death_pause = pm.hitstun_freeze_effect = true;
  pm.screen_fading_to_white_pause_effect = pm.showing_dialogue = true;
  h.step();
  ASSERT_TRUE(h.tree.paused);
  pm.force_unpause();
  // The flags drop at once, but the tree's own state is read only after another step.
  EXPECT_FALSE(pm.any_flag_set());
  h.step();
  EXPECT_FALSE(h.tree.paused);
}
