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
  trail_near = get_node_as<td::Sprite>("TrailNear");
  trail_far = get_node_as<td::Sprite>("TrailFar");
  place_trail();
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
  place_trail();
}

void Bullet::place_trail() {
  // A stopped shot (bursting) has no trail; a moving one trails straight behind its flight.
  const bool moving = bullet_speed > 0.0 && direction.length() > 0.0;
  const td::Vec2 back = moving ? direction * (-1.0 / direction.length()) : td::Vec2{};
  if (td::Sprite* t = trail_near.get()) {
    t->visible = moving;
    t->position = back * TRAIL_NEAR_DISTANCE;
  }
  if (td::Sprite* t = trail_far.get()) {
    t->visible = moving;
    t->position = back * TRAIL_FAR_DISTANCE;
  }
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
