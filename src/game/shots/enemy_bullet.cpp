#include "game/shots/enemy_bullet.hpp"

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"

namespace game {

EnemyBullet::EnemyBullet(std::string name, double speed, bool freezing)
    : td::Area2D(std::move(name)), bullet_speed(speed), freezing_attack(freezing) {}

void EnemyBullet::launch(td::Vec2 world_position, td::Vec2 heading) {
  position = world_position;
  direction = heading;
}

bool EnemyBullet::is_exploding() const {
  const td::AnimationPlayer* ap = animation_player.get();
  return ap && ap->assigned_animation() == "Explode";
}

void EnemyBullet::_ready() {
  enter_level(*this);
  sprite = get_node_as<td::Sprite>("Sprite");
  animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
  body_entered.connect(this, [this](td::Node* n) { _on_EnemyBullet_body_entered(n); });
  area_entered.connect(this, [this](td::Node* n) { _on_EnemyBullet_area_entered(n); });
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
    ap->play("Standard");
  }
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
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Explode");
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

void EnemyBullet::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Explode") queue_free();
}

}  // namespace game
