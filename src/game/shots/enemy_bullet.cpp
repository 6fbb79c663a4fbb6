/*
 * Sets up the straight-flying enemy shot and passes its body and area contacts to Shot's shared
 * hit handling; as a spiral's child it also corrects its place and sprite after each move.
 */
#include "game/shots/enemy_bullet.hpp"

#include "engine/sprite.hpp"

namespace game {

EnemyBullet::EnemyBullet(std::string name, double speed_, bool freezing) : Shot(std::move(name)) {
  speed = speed_;
  motion.enemy_factor = true;
  hit.side = ShotHit::Side::Enemy;
  hit.freezes = freezing;
  hit.burst_by_meatball = true;
}

void EnemyBullet::_ready() {
  Shot::_ready();
  body_entered.connect(this, [this](td::Node* n) { _on_EnemyBullet_body_entered(n); });
  area_entered.connect(this, [this](td::Node* n) { _on_EnemyBullet_area_entered(n); });
}

void EnemyBullet::after_move(double /*dt*/) {
  if (!is_from_spiral) return;
  // The parent may go on turning after the burst, so the recorded world position is written back
  // each frame; otherwise the explosion would be swept round with the ring.
  if (is_exploding()) set_global_position(explosion_global_pos);
  if (auto* spiral = dynamic_cast<td::Node2D*>(get_parent())) {
    if (td::Sprite* s = sprite.get()) s->rotation = -spiral->rotation;
  }
}

void EnemyBullet::burst() {
  Shot::burst();
  explosion_global_pos = global_position();
}

}  // namespace game
