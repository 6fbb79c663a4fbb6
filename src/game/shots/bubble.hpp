#pragma once
// The enemy bubble: leaves fast, slows to a drift of 20 pixels per second and pops after seven
// seconds, or on the first wall or player it meets. The bullet speed factor does not apply.
#include <string>

#include "game/shots/shot.hpp"

namespace game {

class Bubble : public Shot {
 public:
  static constexpr double DRIFT_SPEED = 20.0;

  explicit Bubble(std::string name = "Bubble", bool freezing = false);

  double bullet_speed = 0.0;  // 0 when added: drawn in [300, 400]
  double time_to_pop = 7.0;
  bool freezing_attack = false;

  bool is_popping() const;

  void _on_Bubble_body_entered(td::Node* body);
  void _on_Bubble_area_entered(td::Node* area);

  void _ready() override;
  void _process(double dt) override;

 protected:
  void take_launch(const ShotLaunch& l) override {
    if (l.speed) bullet_speed = *l.speed;
  }

 private:
  void pop();
};

}  // namespace game
