#pragma once
// A turning holder that carries a ring of bullets outward: the bullets fly in the holder's
// turning frame, so the ring opens into curved arms. It may travel, chase a target, and wear
// off by bursting what is left of its ring. It has no collision of its own: its area is switched
// off, and it launches like every other shot (its heading is the spiral's).
#include <string>

#include "game/shots/shot.hpp"

namespace game {

class EnemyBulletSpiral : public Shot {
 public:
  EnemyBulletSpiral();

  std::string bullet_scene = "Scenes/Enemies/EnemyBullet";
  std::string ice_bullet_scene = "Scenes/Enemies/IceBullet";
  int amount_of_bullets = 16;
  bool uses_ice_bullets = false;
  double bullet_speed_in_spiral = 100.0;
  double starting_distance_to_center = 0.0;
  double rotation_speed = 20.0;  // degrees per second, positive clockwise on screen
  double& spiral_speed = speed;
  td::Vec2& spiral_direction = direction;
  td::Ref<td::Node2D> target;
  bool wears_off = false;
  double duration_until_wear_off = 4.0;
  double time_since_spawned = 0.0;

  void _ready() override;

 protected:
  void steer(double dt) override;       // it turns
  void after_move(double dt) override;  // it chases, and wears off

 private:
  void build_ring();
};

}  // namespace game
