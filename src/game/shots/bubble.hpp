#pragma once
// The enemy bubble: leaves fast, slows to a drift of 20 pixels per second and pops after seven
// seconds, or on the first wall or player it meets. The bullet speed factor does not apply.
#include <string>

#include "game/shots/shot.hpp"

namespace game {

class Bubble : public Shot {
 public:
  static constexpr double DRIFT_SPEED = 20.0;
  static constexpr double SLOW_DOWN_RATE = 2.5;

  explicit Bubble(std::string name = "Bubble", bool freezing = false);

  double& bullet_speed = speed;  // 0 when added: drawn in [300, 400]
  double time_to_pop = 7.0;
  bool& freezing_attack = hit.freezes;

  bool is_popping() const { return is_bursting(); }

  void _on_Bubble_body_entered(td::Node* body) { hit_body(body); }
  void _on_Bubble_area_entered(td::Node* area) { hit_area(area); }

  void _ready() override;

 protected:
  void after_move(double dt) override;
};

}  // namespace game
