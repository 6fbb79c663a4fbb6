#pragma once
// Turns a horizontal swipe on the character selection screen into the next or previous character:
// a press, then a release at least 100 pixels to the side (more sideways than up or down) within
// half a second, or with no other touch event in between. The screen's own buttons clear
// is_detecting on every press and release so that a tap on a button is not also a swipe.
#include "engine/math.hpp"
#include "engine/node.hpp"

namespace td {
struct InputEvent;
}

namespace game {

// What the detector's parent offers: the selection screen's arrow handlers.
class SwipeTarget {
 public:
  virtual ~SwipeTarget() = default;
  virtual void _on_NextCharacter_released() = 0;
  virtual void _on_PreviousCharacter_released() = 0;
};

class SwipeDetector : public td::Node {
 public:
  static constexpr double DETECTION_TIME = 0.5;
  static constexpr double MIN_SWIPE_SIZE = 100.0;

  SwipeDetector();

  double detection_timer = 0.0;
  bool is_detecting = false;
  td::Vec2 start_position;
  td::Vec2 end_position;

  void _process(double dt) override;
  void _input(const td::InputEvent& event) override;
};

}  // namespace game
