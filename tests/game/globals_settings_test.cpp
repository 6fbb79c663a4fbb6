#include <gtest/gtest.h>

#include <memory>

#include "engine/window_control.hpp"
#include "game/player/player_character.hpp"
#include "support/harness.hpp"

using game::test::Harness;

namespace {

constexpr double DT = td::SceneTree::PHYSICS_DT;

// A living player known to the generator, kept out of the tree so that only the settings act on it.
struct WithPlayer : Harness {
  std::unique_ptr<game::PlayerCharacter> player = std::make_unique<game::PlayerCharacter>();
  WithPlayer() { map().player = td::Ref<game::PlayerCharacter>(player.get()); }
};

struct FakeWindow : td::NullWindowControl {
  int changes = 0;
  void set_fullscreen(bool on) override {
    fullscreen = on;
    ++changes;
  }
};

}  // namespace

TEST(GlobalsSettings, BulletFactorByPowerUpAndMode) {
  struct Case {
    bool extreme_focus, master_mode;
    double factor;
  };
  for (Case c : {Case{false, false, 1.0}, Case{true, false, 0.85}, Case{false, true, 1.2}, Case{true, true, 1.02}}) {
    WithPlayer h;
    if (c.extreme_focus) h.player->collected_power_ups = {"multishot", "extreme_focus"};
    h.settings().is_on_master_mode = c.master_mode;
    h.step();
    EXPECT_NEAR(h.settings().enemy_bullet_speed_multiplier, c.factor, 1e-12)
        << c.extreme_focus << " " << c.master_mode;
  }
}

TEST(GlobalsSettings, ThreeEyesPullsTowardPointThreeAndRecoversSlowly) {
  WithPlayer h;
  h.settings().is_on_master_mode = true;
  h.player->timer_left_on_3eyes_special = 15.0;
  h.step();
  const double m1 = 1.0 + (0.3 - 1.0) * 3.0 * DT;
  EXPECT_DOUBLE_EQ(h.settings().three_eyes_multiplier, m1);
  EXPECT_DOUBLE_EQ(h.settings().enemy_bullet_speed_multiplier, m1 * 1.2);
  h.player->timer_left_on_3eyes_special = 0.0;
  h.step();
  EXPECT_DOUBLE_EQ(h.settings().three_eyes_multiplier, m1 + (1.0 - m1) * 0.5 * DT);
}

TEST(GlobalsSettings, ALongFrameOvershootsPastTheTarget) {
  WithPlayer h;
  h.player->timer_left_on_3eyes_special = 15.0;
  h.step(1, 0.5);  // longer than a third of a second: 3 * dt > 1
  EXPECT_DOUBLE_EQ(h.settings().three_eyes_multiplier, 1.0 + (0.3 - 1.0) * 1.5);
  EXPECT_LT(h.settings().three_eyes_multiplier, 0.3);
}

TEST(GlobalsSettings, WithoutALivingPlayerTheFactorsKeepTheirValues) {
  WithPlayer h;
  h.player->timer_left_on_3eyes_special = 15.0;
  h.step(30);
  const double low = h.settings().three_eyes_multiplier;
  ASSERT_LT(low, 0.9);
  h.player->is_dead = true;
  h.player->timer_left_on_3eyes_special = 0.0;
  h.step(30);
  EXPECT_EQ(h.settings().three_eyes_multiplier, low);
  // The next run's player: recovery starts from the old low value on its first frame.
  h.player = std::make_unique<game::PlayerCharacter>();
  h.step(1);
  EXPECT_TRUE(h.map().player.get() == nullptr);
  EXPECT_EQ(h.settings().three_eyes_multiplier, low);
  h.map().player = td::Ref<game::PlayerCharacter>(h.player.get());
  h.step(1);
  EXPECT_DOUBLE_EQ(h.settings().three_eyes_multiplier, low + (1.0 - low) * 0.5 * DT);
}

TEST(GlobalsSettings, ThreeEyesEndingDuringAPauseRecoversOnlyAfterIt) {
  WithPlayer h;
  h.player->timer_left_on_3eyes_special = 15.0;
  h.step(20);
  const double low = h.settings().three_eyes_multiplier;
  h.pause().showing_menu_on_screen = true;
  h.step();
  h.player->timer_left_on_3eyes_special = 0.0;
  h.step(60);
  EXPECT_EQ(h.settings().three_eyes_multiplier, low);
  h.pause().showing_menu_on_screen = false;
  h.step();  // the pause ends at this frame's first tick, before the settings update
  EXPECT_GT(h.settings().three_eyes_multiplier, low);
}

TEST(GlobalsSettings, AltEnterTogglesFullscreenAndPointerCapture) {
  Harness h;
  FakeWindow window;
  h.tree.window = &window;
  h.press("alt");
  h.tap("enter");
  EXPECT_TRUE(window.fullscreen);
  EXPECT_TRUE(window.mouse_captured);
  h.step(3);  // "enter" held, not pressed again: nothing more
  EXPECT_EQ(window.changes, 1);
  h.tap("enter");
  EXPECT_FALSE(window.fullscreen);
  EXPECT_FALSE(window.mouse_captured);
  h.release("alt");
  h.tap("enter");  // without "alt"
  EXPECT_FALSE(window.fullscreen);
  EXPECT_EQ(window.changes, 2);
}

// A real key chord is quick: Alt goes down and up around Enter within one frame, so only the
// Enter key's own modifiers still tell that Alt was held.
TEST(GlobalsSettings, AltReleasedInTheFrameOfEnterStillToggles) {
  Harness h;
  FakeWindow window;
  h.tree.window = &window;
  h.press("alt");
  h.tree.input.action_press("enter", 1.0, td::InputEvent::MOD_ALT);
  h.release("alt");
  h.release("enter");
  h.step();
  EXPECT_TRUE(window.fullscreen);
  EXPECT_EQ(window.changes, 1);
  h.tree.input.action_press("enter");  // Enter alone, no Alt anywhere
  h.step();
  EXPECT_EQ(window.changes, 1);
}

TEST(GlobalsSettings, AltEnterWhilePausedDoesNothing) {
  Harness h;
  FakeWindow window;
  h.tree.window = &window;
  h.pause().showing_dialogue = true;
  h.step();
  h.press("alt");
  h.tap("enter");
  h.step();
  EXPECT_EQ(window.changes, 0);
  EXPECT_FALSE(window.fullscreen);
}
