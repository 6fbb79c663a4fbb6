#pragma once
// A meatball that circles the player, evenly spaced with the others. It hurts nothing itself:
// enemy bullets and bubbles burst on it, fire puffs go out, and an enemy it touches is pushed back
// from the player. Those objects recognise it by its class.
#include "engine/area.hpp"
#include "engine/handle.hpp"

namespace game {

class PlayerCharacter;

class FlyingMeatball : public td::Area2D {
 public:
  static constexpr double ORBIT_RADIUS = 17.5;
  static constexpr double ORBIT_SPEED = 4.0;  // radians a second

  FlyingMeatball() : td::Area2D("FlyingMeatball") {}

  td::Ref<PlayerCharacter> player;
  int this_meatball_index = 0;  // the player's meatball count when this one was made
  double t = 0.0;
  double t_offset = 0.0;

  void _ready() override;
  void _process(double dt) override;

 private:
  void follow_player();
};

}  // namespace game
