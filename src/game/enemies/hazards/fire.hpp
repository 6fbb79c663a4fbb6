#pragma once
// The fire puff that flamethrowers, the fire spiral and some bosses leave: it drifts along its
// heading, swells, and burns the player it touches without stopping. A wall or a flying meatball
// puts it out; enemies and crates do not. It ends by its own duration, even across a level change.
#include "game/shots/shot.hpp"

namespace game {

class Fire : public Shot {
 public:
  static constexpr double START_SCALE = 0.3;
  static constexpr double SWELL_RATE = 0.7;  // scale per second, on both axes

  Fire();

  double timer = 0.0;
  double duration = 1.6;

  void _on_Fire_body_entered(td::Node* body);
  void _on_Fire_area_entered(td::Node* area);

  void _ready() override;

 protected:
  void after_move(double dt) override;  // it swells, and goes out when its time is up
};

}  // namespace game
