#pragma once
// The walking direction the player reads. The touch stick (the camera's child "AnalogBase") derives
// from this; without one, the player fills its own instance from the arrow actions each frame.
#include "engine/math.hpp"

namespace game {

class DirectionSource {
 public:
  virtual ~DirectionSource() = default;

  td::Vec2 direction_input;                        // length 0 to 1
  td::Vec2 last_non_zero_direction_input{1.0, 0.0};  // aims to the right before any move
};

}  // namespace game
