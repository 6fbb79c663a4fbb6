// The walking stick: the floating stick of the touch build with its dead zone and cap, and the
// arrow keys of the desktop build, and the player walking by it.
#include <cmath>
#include <limits>

#include "engine/input.hpp"
#include "support/camera_fixture.hpp"

namespace game::test {
namespace {

using T = td::InputEvent::Type;

class TouchStick : public CameraTest {
 protected:
  TouchStick() : CameraTest(touch_build()) {}
  Analog& stick() { return *camera->get_node_as<Analog>("AnalogBase"); }
  // Pushes one event and runs one frame, so the stick's fields can be read straight after the
  // call.
  void touch(T type, int finger, td::Vec2 at) {
    h.tree.input.push(td::InputEvent::touch(type, finger, at));
    h.step();
  }
};

TEST_F(TouchStick, DeflectionBelowTheDeadZoneIsNothingThenJumpsToFourTenthsAndGrowsToFull) {
  // The speed is the drag divided by 20 pixels, cut off at both ends: 7.9 gives 0, 8 gives 0.4, 14
  // gives 0.7, and from 20 on it stays at 1.
  const struct {
    double pixels, speed;
  } cases[] = {{5, 0.0}, {7.9, 0.0}, {8, 0.4}, {14, 0.7}, {20, 1.0}, {30, 1.0}, {200, 1.0}};
  spawn();
  h.step();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pixels);
    touch(T::TouchDown, 0, {100, 250});
    touch(T::TouchMove, 0, {100 + c.pixels, 250});
    EXPECT_NEAR(stick().direction_input.x, c.speed, 1e-12);
    EXPECT_EQ(stick().direction_input.y, 0.0);
    // The strength is kept in pixels, not as a share: 14 stays 14, and 30 is capped at 20.
    EXPECT_NEAR(stick().analog_input_strength, std::min(c.pixels < 8 ? 0.0 : c.pixels, 20.0), 1e-12);
    touch(T::TouchUp, 0, {100 + c.pixels, 250});
    EXPECT_EQ(stick().direction_input, td::Vec2{});
  }
}

TEST_F(TouchStick, ADiagonalDragKeepsItsDirectionAndTheLastMoveIsRemembered) {
  spawn();
  h.step();
  touch(T::TouchDown, 2, {60, 300});
  // The offset (6, 8) is 10 long, half of the 20 pixel cap, so the input is (0.6, 0.8) * 0.5 =
  // (0.3, 0.4).
  touch(T::TouchMove, 2, {66, 308});  // 10 pixels at (0.6, 0.8)
  EXPECT_NEAR(stick().direction_input.x, 0.6 * 0.5, 1e-12);
  EXPECT_NEAR(stick().direction_input.y, 0.8 * 0.5, 1e-12);
  touch(T::TouchUp, 2, {66, 308});
  EXPECT_EQ(stick().direction_input, td::Vec2{});
  // Releasing clears the input but not the remembered one, which still holds (0.3, 0.4).
  EXPECT_NEAR(stick().last_non_zero_direction_input.x, 0.3, 1e-12);
  EXPECT_NEAR(stick().last_non_zero_direction_input.y, 0.4, 1e-12);
  EXPECT_EQ(stick().current_index_finger, -1);
}

TEST_F(TouchStick, ATouchOnTheRightHalfNeverMovesTheStickAndOneOnTheLeftRecentresIt) {
  spawn();
  h.step();
  EXPECT_EQ(stick().analog_origin, td::Vec2(90, 280));
  // x = 400 lies right of the middle of the 640 wide screen, so the stick does not take the finger
  // and its origin stays where it was before any touch.
  touch(T::TouchDown, 0, {400, 200});
  touch(T::TouchMove, 0, {450, 200});
  EXPECT_EQ(stick().analog_origin, td::Vec2(90, 280));
  EXPECT_EQ(stick().current_index_finger, -1);
  EXPECT_EQ(stick().direction_input, td::Vec2{});

  // A touch on the left half moves the origin to the finger, so the drag is measured from (200,
  // 150) and not from the resting place.
  touch(T::TouchDown, 1, {200, 150});
  EXPECT_EQ(stick().analog_origin, td::Vec2(200, 150));
  EXPECT_EQ(stick().current_index_finger, 1);
  touch(T::TouchMove, 0, {500, 100});  // the other finger drags: not the stick's
  EXPECT_EQ(stick().direction_input, td::Vec2{});
  touch(T::TouchMove, 1, {200, 130});
  // 20 pixels up is a full push, and negative because y grows downward.
  EXPECT_NEAR(stick().direction_input.y, -1.0, 1e-12);
  // The base sits under the thumb on screen, the knob pushed toward the finger.
  const td::Vec2 on_screen = stick().position + td::Vec2(320, 180);
  // The stick's position is relative to the middle of the screen: (200, 150) on screen is stored
  // as (-120, -30).
  EXPECT_EQ(on_screen, td::Vec2(200, 150));
  EXPECT_EQ(stick().stick->position, td::Vec2(0, -20));
}

TEST_F(TouchStick, ThePlayerWalksByTheStickAndAimsToTheRightBeforeAnyMove) {
  spawn({500, 500});
  h.step(2);
  EXPECT_EQ(player->looking_target, player_pos() + td::Vec2(10000.0, 0.0));
  touch(T::TouchDown, 0, {100, 250});
  touch(T::TouchMove, 0, {100, 236});  // 14 px up: 0.7 of full speed
  // Taken after the frames of the two touches, so that only the 30 frames below count toward the
  // distance.
  const td::Vec2 before = player_pos();
  h.step(30);
  const double expected = player->current_walk_speed * 0.7 * 30 * td::SceneTree::PHYSICS_DT;
  EXPECT_NEAR(before.y - player_pos().y, expected, 1e-6);
  EXPECT_NEAR(player_pos().x, before.x, 1e-9);
  // The aim uses the input as it is, without bringing it to length 1: a push of 0.7 puts the
  // target 7000 away, not 10000.
  EXPECT_EQ(player->looking_target, player_pos() + td::Vec2(0.0, -0.7) * 10000.0);
}

// Touches far off the screen (a damaged replay) would make the drag's length infinite and its
// direction NaN, and a NaN step takes the player off the map for good. They read as no push.
TEST_F(TouchStick, AnEndlessOrNaNDragIsNoPushAndThePlayerStaysPut) {
  constexpr double FAR = 1e308, NaN = std::numeric_limits<double>::quiet_NaN();
  // Each drag breaks the arithmetic in its own way: the first difference, 2e308, is beyond a
  // double; the second is finite but its square is not; the third is NaN; the last has length 0,
  // which leaves no direction to divide out.
  const struct {
    td::Vec2 down, move;
  } cases[] = {{{-FAR, -FAR}, {FAR, FAR}}, {{100, 250}, {FAR, -FAR}}, {{100, 250}, {NaN, 250}},
               {{100, 250}, {100, 250}}};
  spawn({500, 500});
  h.step(2);
  // Taken once for all cases and compared exactly, so even a tiny drift in one of them would fail
  // there.
  const td::Vec2 start = player_pos();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.down.x << "," << c.down.y << " -> " << c.move.x << "," << c.move.y);
    touch(T::TouchDown, 0, c.down);
    touch(T::TouchMove, 0, c.move);
    h.step(10);
    EXPECT_EQ(stick().direction_input, td::Vec2{});
    EXPECT_TRUE(stick().last_non_zero_direction_input.is_finite());
    EXPECT_EQ(player_pos(), start);
    EXPECT_TRUE(player->looking_target.is_finite());
    touch(T::TouchUp, 0, c.move);
  }
  // The stick still works afterwards.
  touch(T::TouchDown, 0, {100, 250});
  touch(T::TouchMove, 0, {120, 250});
  h.step(5);
  EXPECT_GT(player_pos().x, start.x);
}

TEST_F(TouchStick, TheControlsKeepListeningWhileTheGameIsPaused) {
  spawn();
  h.step();
  // The flag pauses the tree only once a frame has run, hence the step and the ASSERT before any
  // touch is tried.
  h.pause().showing_menu_on_screen = true;
  h.step();
  ASSERT_TRUE(h.tree.paused);
  touch(T::TouchDown, 0, {100, 250});
  touch(T::TouchMove, 0, {120, 250});
  EXPECT_EQ(stick().direction_input, td::Vec2(1, 0));
  // The stick still holds finger 0, so this also shows a second finger working the fire button
  // during the pause.
  touch(T::TouchDown, 1, {572, 292});
  EXPECT_TRUE(camera->is_fire_button_pressed);
  player->current_special = 50.0;
  // The ring follows the meter during the pause too: 50 of 100 gives 0.5.
  h.step();
  EXPECT_DOUBLE_EQ(camera->get_node_as<SpecialButton>("SpecialButton")->special_ring->ratio, 0.5);
}

class DesktopStick : public CameraTest {
 protected:
  Analog& stick() { return *camera->get_node_as<Analog>("AnalogBase"); }
};

// Keys stay down until released, so the presses add up: right and down give a diagonal scaled to
// length 1, about 0.707 on each axis.
TEST_F(DesktopStick, HiddenItReadsTheArrowsAsUnitStepsAndIgnoresTouches) {
  spawn();
  h.step();
  EXPECT_FALSE(stick().visible);
  h.press("ui_right");
  h.step();
  EXPECT_EQ(stick().direction_input, td::Vec2(1, 0));
  h.press("ui_down");
  h.step();
  EXPECT_NEAR(stick().direction_input.x, std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(stick().direction_input.y, std::sqrt(0.5), 1e-12);
  h.press("ui_left");  // left and right cancel
  h.step();
  EXPECT_EQ(stick().direction_input, td::Vec2(0, 1));
  // All three keys go up before the next frame, so the stick never sees a part of the combination,
  // and (0, 1) remains the last input it remembers.
  h.release("ui_left");
  h.release("ui_right");
  h.release("ui_down");
  h.step();
  EXPECT_EQ(stick().direction_input, td::Vec2{});
  EXPECT_EQ(stick().last_non_zero_direction_input, td::Vec2(0, 1));

  // Pushed by hand because this fixture has no touch helper; both events fall into the same frame.
  // The 30 pixel drag would be a full push on a stick that listened.
  h.tree.input.push(td::InputEvent::touch(T::TouchDown, 0, {100, 250}));
  h.tree.input.push(td::InputEvent::touch(T::TouchMove, 0, {130, 250}));
  h.step();
  EXPECT_EQ(stick().current_index_finger, -1);
  EXPECT_EQ(stick().direction_input, td::Vec2{});
}

}  // namespace
}  // namespace game::test
