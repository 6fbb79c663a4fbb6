/*
 * Compares where a finger goes down and comes up and turns a long sideways move into a call to the
 * parent's arrow handlers.
 */
#include "game/menus/swipe_detector.hpp"

#include <cmath>

#include "engine/input.hpp"

namespace game {

SwipeDetector::SwipeDetector() : td::Node("SwipeDetector") {}

void SwipeDetector::_process(double dt) { detection_timer -= dt; }

void SwipeDetector::_input(const td::InputEvent& event) {
  using T = td::InputEvent::Type;
  if (!event.is_touch()) return;  // keys, buttons and the desktop pointer are not touches
  if (event.type == T::TouchDown) {
    is_detecting = true;
    detection_timer = DETECTION_TIME;
    start_position = event.position;
  } else if (event.type == T::TouchUp && is_detecting) {
    end_position = event.position;
    // Start minus end: a finger moving left from 300 to 180 gives 120, over the minimum.
    const td::Vec2 s = start_position - end_position;
    if (std::abs(s.x) > std::abs(s.y) && std::abs(s.x) > MIN_SWIPE_SIZE) {
      if (auto* target = dynamic_cast<SwipeTarget*>(get_parent())) {
        if (s.x > 0.0)
          target->_on_NextCharacter_released();  // the finger went left
        else
          target->_on_PreviousCharacter_released();
      }
    }
    is_detecting = false;
  }
  // Checked after the release, so a slow swipe is judged before it expires.
  if (detection_timer <= 0.0) is_detecting = false;
}

}  // namespace game
