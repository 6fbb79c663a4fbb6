#pragma once
// The plain enemy bullet: flies straight, bursts on the first wall, crate or player it meets,
// passes through enemies. Inside a spiral it flies in the spiral's turning frame.
#include <string>

#include "game/shots/shot.hpp"

namespace game {

class EnemyBullet : public Shot {
 public:
  static constexpr double DEFAULT_SPEED = 130.0;

  explicit EnemyBullet(std::string name = "EnemyBullet", double speed = DEFAULT_SPEED, bool freezing = false);

  double& bullet_speed = speed;
  bool is_from_spiral = false;
  td::Vec2 explosion_global_pos;
  bool& freezing_attack = hit.freezes;  // what a hit on the player is

  // Burst now (the spiral calls this on its bullets when it wears off).
  void explode() { burst(); }
  void burst() override;
  bool is_exploding() const { return is_bursting(); }

  void _on_EnemyBullet_body_entered(td::Node* body) { hit_body(body); }
  void _on_EnemyBullet_area_entered(td::Node* area) { hit_area(area); }

  void _ready() override;

 protected:
  void after_move(double dt) override;
};

}  // namespace game
