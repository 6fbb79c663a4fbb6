#pragma once
// The super bullet: flies like a plain bullet and, on whatever stops it, bursts into eight plain
// bullets in a star, the first heading straight up.
#include <string>

#include "game/shots/enemy_bullet.hpp"

namespace game {

class SuperBullet : public EnemyBullet {
 public:
  SuperBullet() : EnemyBullet("SuperBullet", DEFAULT_SPEED, false) {}

  std::string bullet_scene = "Scenes/Enemies/EnemyBullet";

  void explode() override;
  void _on_EnemyBullet_body_entered(td::Node* body) override { _on_SuperBullet_body_entered(body); }
  void _on_EnemyBullet_area_entered(td::Node* area) override { _on_SuperBullet_area_entered(area); }
  void _on_SuperBullet_body_entered(td::Node* body);
  void _on_SuperBullet_area_entered(td::Node* area);

 private:
  bool has_burst_ = false;  // two bodies met in one tick must not make sixteen bullets
};

}  // namespace game
