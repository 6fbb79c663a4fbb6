// The fire and special buttons: reach, holding fingers, the pressed pictures, the player firing
// while the button is held, the special move once per full meter and the meter ring.
#include <string>

#include "engine/input.hpp"
#include "game/globals/all_globals.hpp"
#include "support/camera_fixture.hpp"

namespace game::test {
namespace {

using T = td::InputEvent::Type;

// Screen points, measured from the top left corner. The camera's position is the middle of the 640
// by 360 view, so the world point is camera - (320, 180) + FIRE_AT: a camera at (1000, 700) puts
// the fire button at (1252, 812).
const td::Vec2 FIRE_AT{572, 292};     // on screen
const td::Vec2 SPECIAL_AT{508, 230};

// Takes the build switches as an argument, so the fixtures further down can run the same helpers
// in the desktop build or in test mode.
class TouchButtons : public CameraTest {
 protected:
  explicit TouchButtons(BuildSwitches s = touch_build()) : CameraTest(s) {}
  FireButton& fire() { return *camera->get_node_as<FireButton>("FireButton"); }
  SpecialButton& special() { return *camera->get_node_as<SpecialButton>("SpecialButton"); }
  // One event, one frame: when this returns, the buttons and the player have had a frame to react,
  // and a test can read the result at once.
  void touch(T type, int finger, td::Vec2 at) {
    h.tree.input.push(td::InputEvent::touch(type, finger, at));
    h.step();
  }
  // Counts the bullets in the layer at this moment, not the shots fired so far: a bullet that has
  // left the layer is no longer counted.
  size_t shots() const {
    size_t n = 0;
    for (const auto& c : layer->get_children())
      if (c->name == "Bullet") ++n;
    return n;
  }
};

TEST_F(TouchButtons, TheButtonsSitWhereTheTouchesFindThem) {
  spawn({1000, 700});
  h.step();
  EXPECT_EQ(fire().world_position(), camera->global_position() - td::Vec2(320, 180) + FIRE_AT);
  EXPECT_EQ(special().world_position(), camera->global_position() - td::Vec2(320, 180) + SPECIAL_AT);
  EXPECT_EQ(fire().top_left_camera_global_position, camera->global_position() - td::Vec2(320, 180));
}

TEST_F(TouchButtons, FireHeldWithinFiftyPixelsAndFreedByItsFingerOnly) {
  spawn();
  h.step(70);
  touch(T::TouchDown, 0, FIRE_AT + td::Vec2(51, 0));
  EXPECT_FALSE(camera->is_fire_button_pressed);
  EXPECT_EQ(fire().texture_path, "Sprites/UI/Touch/FireButton.png");
  touch(T::TouchUp, 0, FIRE_AT + td::Vec2(51, 0));

  // The edge belongs to the button: (30, -40) is exactly 50 away and presses it, while 51 above
  // did not.
  touch(T::TouchDown, 1, FIRE_AT + td::Vec2(30, -40));  // 50 px away
  EXPECT_TRUE(camera->is_fire_button_pressed);
  EXPECT_EQ(fire().current_index_finger, 1);
  EXPECT_EQ(fire().texture_path, "Sprites/UI/Touch/FireButtonPressed.png");
  touch(T::TouchMove, 1, FIRE_AT + td::Vec2(-200, 0));  // slides off: keeps firing
  EXPECT_TRUE(camera->is_fire_button_pressed);
  touch(T::TouchMove, 2, FIRE_AT + td::Vec2(5, 5));  // another finger slides on: takes it over
  EXPECT_EQ(fire().current_index_finger, 2);
  // Finger 1 lost the button to finger 2, so lifting it changes nothing. Only the holder's release
  // sets the index back to -1 and restores the picture.
  touch(T::TouchUp, 1, FIRE_AT + td::Vec2(-200, 0));
  EXPECT_TRUE(camera->is_fire_button_pressed);
  touch(T::TouchUp, 2, FIRE_AT);
  EXPECT_FALSE(camera->is_fire_button_pressed);
  EXPECT_EQ(fire().current_index_finger, -1);
  EXPECT_EQ(fire().texture_path, "Sprites/UI/Touch/FireButton.png");
}

TEST_F(TouchButtons, ThePlayerFiresWhileTheButtonIsHeld) {
  spawn();
  h.step(70);
  EXPECT_EQ(shots(), 0u);
  touch(T::TouchDown, 0, FIRE_AT);
  // Half a second with no further event: two shots or more show that holding the button repeats
  // the fire, not the touch alone.
  h.step(30);
  const size_t fired = shots();
  EXPECT_GE(fired, 2u);
  touch(T::TouchUp, 0, FIRE_AT);
  h.step(30);
  EXPECT_LE(shots(), fired + 1);  // at most the shot of the release frame
}

TEST_F(TouchButtons, TheRingShowsTheMeterWhiteAndGlintingOnlyWhenExactlyFull) {
  spawn();
  // 99.99 is the case that matters: the ring stands at 0.9999, yet the colour and the animation
  // must stay those of a meter that is not full.
  const struct {
    double meter;
    bool full;
  } cases[] = {{0, false}, {42, false}, {99.99, false}, {100, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.meter);
    player->current_special = c.meter;
    h.step();
    EXPECT_DOUBLE_EQ(special().special_ring->ratio, c.meter / 100.0);
    EXPECT_EQ(special().special_ring->fill_color, td::Color::hex(c.full ? "#f4f4f8" : "#14101e"));
    EXPECT_EQ(special().animation_player->current_animation(), c.full ? "Full" : "Default");
  }
}

// Mummy's special adds a life, so the lives count the moves.
TEST_F(TouchButtons, ATouchOnTheSpecialButtonFiresOnceAFullMeter) {
  spawn({500, 500}, "Mummy");
  h.step();
  const int lives = player->amount_of_lives;
  // Just short of full: the touch changes the picture but must not set off the move.
  player->current_special = 99.5;
  touch(T::TouchDown, 0, SPECIAL_AT + td::Vec2(20, 20));  // 28 px: within reach
  EXPECT_EQ(player->amount_of_lives, lives);
  EXPECT_EQ(special().texture_path, "Sprites/UI/Touch/SpecialButtonPressed.png");
  player->current_special = 100.0;
  // The finger is already down, so this shows that a drag over the button fires as well once the
  // meter is full. The move empties the meter, which is why the next drag does nothing.
  touch(T::TouchMove, 0, SPECIAL_AT + td::Vec2(21, 20));
  EXPECT_EQ(player->amount_of_lives, lives + 1);
  EXPECT_EQ(player->current_special, 0.0);
  touch(T::TouchMove, 0, SPECIAL_AT + td::Vec2(22, 20));
  EXPECT_EQ(player->amount_of_lives, lives + 1);
  touch(T::TouchUp, 0, SPECIAL_AT);
  EXPECT_EQ(special().texture_path, "Sprites/UI/Touch/SpecialButton.png");
  player->current_special = 100.0;
  // 33 pixels away with a full meter, so only the distance can hold the move back. The offset (20,
  // 20) above, about 28.3 away, was still within reach.
  touch(T::TouchDown, 3, SPECIAL_AT + td::Vec2(0, 33));  // out of reach
  EXPECT_EQ(player->amount_of_lives, lives + 1);
}

TEST_F(TouchButtons, TheSpecialWaitsWhileAMenuADialogueOrDeathHoldsTheGame) {
  spawn({500, 500}, "Mummy");
  h.step();
  const int lives = player->amount_of_lives;
  // Pointers to members let one loop raise each flag of the PauseManager in turn. Each is lowered
  // again before the next round, so no round is held back by two flags at once.
  bool PauseManager::*holds[] = {&PauseManager::showing_menu_on_screen, &PauseManager::after_death_pause};
  for (auto flag : holds) {
    player->current_special = 100.0;
    h.pause().*flag = true;
    h.tap("special");
    EXPECT_EQ(player->amount_of_lives, lives);
    h.pause().*flag = false;
  }
  camera->dialogue->show_text("Welcome!", 0.5);
  h.step();
  h.tap("special");
  EXPECT_EQ(player->amount_of_lives, lives);
  h.step(40);
  // Were the dialogue still showing, it would hold back the tap below and hide what the freeze
  // does. The meter is still at 100 from the loop, since none of the taps so far fired the move.
  ASSERT_FALSE(h.pause().showing_dialogue);
  // A hit's freeze does not swallow the press.
  h.pause().hitstun_freeze_effect = true;
  h.tap("special");
  EXPECT_EQ(player->amount_of_lives, lives + 1);
}

class SpecialAction : public TouchButtons, public ::testing::WithParamInterface<bool> {
 protected:
  // GetParam is a static function of gtest, so it can be called here, before the
  // WithParamInterface base has been constructed.
  SpecialAction() : TouchButtons(GetParam() ? touch_build() : BuildSwitches{}) {}
};

TEST_P(SpecialAction, TheSpecialActionFiresOnlyOnAFullMeterInEitherBuild) {
  spawn({500, 500}, "Mummy");
  h.step();
  EXPECT_EQ(special().visible, GetParam());
  const int lives = player->amount_of_lives;
  player->current_special = 99.0;
  h.tap("special");
  EXPECT_EQ(player->amount_of_lives, lives);
  player->current_special = 100.0;
  // A full meter alone does not fire: the tap of the frames before is over, and a new press is
  // needed.
  h.step();  // held keys do not count: only the frame of the press
  EXPECT_EQ(player->amount_of_lives, lives);
  h.tap("special");
  EXPECT_EQ(player->amount_of_lives, lives + 1);
  // The tap before emptied the meter, so a second one straight after it adds no life.
  h.tap("special");
  EXPECT_EQ(player->amount_of_lives, lives + 1);
}

// The lambda names the two runs, so a failing test's name ends in Desktop or Touch instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Builds, SpecialAction, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });

class TestModeButtons : public TouchButtons {
 protected:
  TestModeButtons() : TouchButtons(touch_build(true)) {}
};

// The test never fills the meter: in this build one press and two drags give three lives, and the
// tap of the action a fourth.
TEST_F(TestModeButtons, EveryPressOrDragOfTheSpecialButtonFiresIt) {
  spawn({500, 500}, "Mummy");
  h.step();
  const int lives = player->amount_of_lives;
  touch(T::TouchDown, 0, SPECIAL_AT);
  touch(T::TouchMove, 0, SPECIAL_AT + td::Vec2(1, 0));
  touch(T::TouchMove, 0, SPECIAL_AT + td::Vec2(2, 0));
  EXPECT_EQ(player->amount_of_lives, lives + 3);
  touch(T::TouchUp, 0, SPECIAL_AT);
  h.tap("special");
  EXPECT_EQ(player->amount_of_lives, lives + 4);
}

class DesktopButtons : public TouchButtons {
 protected:
  DesktopButtons() : TouchButtons(BuildSwitches{}) {}
};

TEST_F(DesktopButtons, HiddenButtonsIgnoreTouches) {
  spawn({500, 500}, "Mummy");
  h.step();
  EXPECT_FALSE(fire().visible);
  EXPECT_FALSE(special().visible);
  // With the meter full, an unchanged number of lives can only come from the touch being ignored.
  player->current_special = 100.0;
  const int lives = player->amount_of_lives;
  touch(T::TouchDown, 0, FIRE_AT);
  touch(T::TouchDown, 1, SPECIAL_AT);
  EXPECT_FALSE(camera->is_fire_button_pressed);
  EXPECT_EQ(player->amount_of_lives, lives);
}

}  // namespace
}  // namespace game::test
