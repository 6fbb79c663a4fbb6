#pragma once
// The Fish special's bubble: leaves fast, slows quickly, then drifts on just under 10 px/s until it
// touches something or pops after its lifetime. It hurts enemies (sleeping bosses included)
// without giving special meter, and never breaks crates.
#include <string>

#include "game/shots/shot.hpp"

namespace game {

class PlayerBubble : public Shot {
 public:
  static constexpr double MIN_START_SPEED = 300.0;
  static constexpr double MAX_START_SPEED = 400.0;
  static constexpr double DRIFT_SPEED = 10.0;  // below this the bubble stops slowing
  static constexpr double SLOW_DOWN_RATE = 2.5;

  explicit PlayerBubble(std::string name = "PlayerBubble");

  double& bullet_speed = speed;  // 0: drawn in [300, 400] on entering the level
  double time_to_pop = 40.0;

  void _on_PlayerBubble_body_entered(td::Node* body);

  void _ready() override;

 protected:
  void after_move(double dt) override;
};

}  // namespace game
