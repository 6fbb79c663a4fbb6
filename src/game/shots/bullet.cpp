#include "game/shots/bullet.hpp"

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "game/enemies/enemy.hpp"

namespace game {

namespace rules = player_shot_rules;

void Bullet::_ready() {
  enter_level(*this);
  sprite = get_node_as<td::Sprite>("Sprite");
  animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
  body_entered.connect(this, [this](td::Node* n) { _on_Bullet_body_entered(n); });
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
    ap->play("Standard");
  }
}

void Bullet::_process(double dt) {
  if (level_has_changed()) {
    queue_free();
    return;
  }
  position += direction * (bullet_speed * dt);
}

void Bullet::_on_Bullet_body_entered(td::Node* body) {
  if (!rules::is_player(body)) {
    if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Explode");
    bullet_speed = 0.0;
  }
  rules::break_crate_if_offered(body);
  if (Enemy* e = rules::as_enemy(body)) rules::damage_by_gated_rule(*e, shooter());
}

void Bullet::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Explode") queue_free();
}

}  // namespace game
