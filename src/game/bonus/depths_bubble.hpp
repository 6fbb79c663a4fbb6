#pragma once
// The bubble every shot lets out in the Depths: it rises from where it was made, wobbling sideways
// on a swing that narrows as it ages, and is gone after a second.
#include "engine/sprite.hpp"

namespace game {

class DepthsBubble : public td::Sprite {
 public:
  static constexpr double LIFETIME = 1.0;
  static constexpr double WOBBLE_START = 10.0;
  static constexpr double WOBBLE_NARROWING = 8.0;  // pixels of swing lost per second of age
  static constexpr double WOBBLE_LEAST = 0.5;
  static constexpr double WOBBLE_RATE = 15.0;      // radians per second
  static constexpr double PHASE_RANGE = 10.0;

  DepthsBubble();

  td::Vec2 spawn_pos;
  double time_since_spawned = 0.0;
  double random_offset = 0.0;  // drawn on entering the level
  double rising_speed = 70.0;
  double wobbling_range = WOBBLE_START;

  void _ready() override;
  void _process(double dt) override;
};

}  // namespace game
