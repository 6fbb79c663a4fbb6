// Swipes on the character selection screen: size and direction thresholds, the half-second
// window, and the screen's buttons cancelling a swipe.
#include <memory>

#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "game/menus/swipe_detector.hpp"
#include "support/harness.hpp"

namespace game::test {
namespace {

using T = td::InputEvent::Type;

class SelectionScreenStandIn : public td::Node, public SwipeTarget {
 public:
  SelectionScreenStandIn() : td::Node("CharacterSelection") {}
  int next = 0, previous = 0;
  void _on_NextCharacter_released() override { ++next; }
  void _on_PreviousCharacter_released() override { ++previous; }
};

class TouchSwipe : public ::testing::Test {
 protected:
  Harness h;
  SelectionScreenStandIn* screen = h.tree.root()->make_child<SelectionScreenStandIn>();
  SwipeDetector* swipe = screen->make_child<SwipeDetector>();

  void touch(T type, td::Vec2 at, int frames_after = 1) {
    h.tree.input.push(td::InputEvent::touch(type, 0, at));
    h.step(frames_after);
  }
  void swipe_by(td::Vec2 from, td::Vec2 by, int frames_held = 5) {
    touch(T::TouchDown, from, frames_held);
    touch(T::TouchUp, from + by);
  }
};

TEST_F(TouchSwipe, SizeAndDirectionDecideNextPreviousOrNothing) {
  const struct {
    td::Vec2 by;
    int next, previous;
  } cases[] = {
      {{-120, 40}, 1, 0},   // leftward: the next character
      {{120, 10}, 0, 1},    // rightward: the previous one
      {{-90, 0}, 0, 0},     // too short
      {{-100, 0}, 0, 0},    // must be longer than 100
      {{-120, -130}, 0, 0},  // more up than sideways
      {{0, 300}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.by.x << "," << c.by.y);
    screen->next = screen->previous = 0;
    swipe_by({320, 180}, c.by);
    EXPECT_EQ(screen->next, c.next);
    EXPECT_EQ(screen->previous, c.previous);
    EXPECT_FALSE(swipe->is_detecting);
  }
}

TEST_F(TouchSwipe, AFingerHeldPastHalfASecondStillCountsWithNoEventBetween) {
  swipe_by({400, 200}, {-150, 0}, 60);
  EXPECT_EQ(screen->next, 1);
}

TEST_F(TouchSwipe, AMovePastHalfASecondEndsTheSwipe) {
  touch(T::TouchDown, {400, 200}, 40);
  touch(T::TouchMove, {330, 200});
  EXPECT_FALSE(swipe->is_detecting);
  touch(T::TouchUp, {250, 200});
  EXPECT_EQ(screen->next, 0);
}

TEST_F(TouchSwipe, AMoveWithinHalfASecondKeepsItAlive) {
  touch(T::TouchDown, {400, 200}, 10);
  touch(T::TouchMove, {330, 200});
  EXPECT_TRUE(swipe->is_detecting);
  touch(T::TouchUp, {250, 200});
  EXPECT_EQ(screen->next, 1);
}

TEST_F(TouchSwipe, AButtonThatClearsTheFlagStopsTheTapFromCountingAsASwipe) {
  touch(T::TouchDown, {400, 200});
  swipe->is_detecting = false;  // as the screen's arrow buttons do on their press
  touch(T::TouchUp, {200, 200});
  EXPECT_EQ(screen->next, 0);
  EXPECT_EQ(screen->previous, 0);
}

TEST_F(TouchSwipe, KeysAreNotTouches) {
  touch(T::TouchDown, {400, 200}, 40);
  h.tap("ui_left");  // an action event after the window leaves the swipe alone
  EXPECT_TRUE(swipe->is_detecting);
  touch(T::TouchUp, {200, 200});
  EXPECT_EQ(screen->next, 1);
}

}  // namespace
}  // namespace game::test
