/*
 * Spawns a ring of bullets as children of a turning node, so that its rotation and travel carry
 * them along. The ring is built once in _ready(), when there is a tree to spawn from. Each frame
 * steer() turns the node, Shot moves it, and after_move() picks the heading for the next frame and
 * checks the wear-off clock.
 */
#include "game/shots/enemy_bullet_spiral.hpp"

#include "engine/scene_tree.hpp"
#include "game/shots/enemy_bullet.hpp"

namespace game {

EnemyBulletSpiral::EnemyBulletSpiral() : Shot("EnemyBulletSpiral") {
  disabled = true;
  monitoring = false;
  monitorable = false;
  collision_layer = 0;
  collision_mask = 0;
  motion.enemy_factor = true;
}

void EnemyBulletSpiral::_ready() {
  Shot::_ready();
  build_ring();
}

void EnemyBulletSpiral::build_ring() {
  td::SceneTree* tree = get_tree();
  if (!tree || amount_of_bullets <= 0) return;
  const std::string& scene = uses_ice_bullets ? ice_bullet_scene : bullet_scene;
  // 0.01745 is the degree-to-radian factor the ring has always been laid out with.
  double step = (360.0 / amount_of_bullets) * 0.01745;
  for (int i = 0; i < amount_of_bullets; ++i) {
    // Place and heading are in the spiral's own frame. With 16 bullets the step is 22.5 * 0.01745
    // = 0.3926 radians, so bullet 4 points about a quarter turn away from bullet 0.
    const td::Vec2 out = td::Vec2{1.0, 0.0}.rotated(i * step);
    const ShotLaunch arm{.position = out * starting_distance_to_center, .direction = out, .speed = bullet_speed_in_spiral};
    Shot* shot = spawn_shot(this, scene, arm);
    if (!shot) return;
    if (auto* bullet = dynamic_cast<EnemyBullet*>(shot)) bullet->is_from_spiral = true;
  }
}

void EnemyBulletSpiral::steer(double dt) { rotation += rotation_speed * dt * (td::PI / 180.0); }

void EnemyBulletSpiral::after_move(double dt) {
  if (const td::Node2D* chased = target.get()) spiral_direction = (chased->global_position() - global_position()).normalized();
  if (wears_off) {
    time_since_spawned += dt;
    // The clock is not reset, so this branch runs again on each later frame, which is why bullets
    // already queued for deletion are passed over.
    if (time_since_spawned >= duration_until_wear_off) {
      for (const auto& child : get_children()) {
        if (auto* bullet = dynamic_cast<EnemyBullet*>(child.get()); bullet && !bullet->is_queued_for_deletion()) {
          bullet->explode();
        }
      }
      rotation_speed = 0.0;
      spiral_speed = 0.0;
    }
  }
}

}  // namespace game
