#include "game/shots/enemy_bullet.hpp"

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "game/shots/shot_rules.hpp"

namespace game {

EnemyBullet::EnemyBullet(std::string name, double speed, bool freezing)
    : Shot(std::move(name)), bullet_speed(speed), freezing_attack(freezing) {}

bool EnemyBullet::is_exploding() const {
  const td::AnimationPlayer* ap = animation_player.get();
  return ap && ap->assigned_animation() == "Explode";
}

void EnemyBullet::_ready() {
  Shot::_ready();
  body_entered.connect(this, [this](td::Node* n) { _on_EnemyBullet_body_entered(n); });
  area_entered.connect(this, [this](td::Node* n) { _on_EnemyBullet_area_entered(n); });
}

void EnemyBullet::_process(double dt) {
  position += direction * (bullet_speed * dt * speed_multiplier());
  if (is_from_spiral) {
    if (is_exploding()) set_global_position(explosion_global_pos);
    if (auto* spiral = dynamic_cast<td::Node2D*>(get_parent())) {
      if (td::Sprite* s = sprite.get()) s->rotation = -spiral->rotation;
    }
  }
  if (level_has_changed()) queue_free();
}

void EnemyBullet::explode() {
  play("Explode");
  bullet_speed = 0.0;
  explosion_global_pos = global_position();
}

void EnemyBullet::_on_EnemyBullet_body_entered(td::Node* body) {
  if (!shot_rules::is_enemy(body) && !is_exploding()) explode();
  shot_rules::break_crate_if_offered(body);
  shot_rules::hurt_if_player(body, freezing_attack);
}

void EnemyBullet::_on_EnemyBullet_area_entered(td::Node* area) {
  if (shot_rules::is_flying_meatball(area)) explode();
}

}  // namespace game
