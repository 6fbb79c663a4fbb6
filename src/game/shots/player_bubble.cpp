#include "game/shots/player_bubble.hpp"

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/enemies/enemy.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace rules = player_shot_rules;

void PlayerBubble::_ready() {
  enter_level(*this);
  if (bullet_speed == 0.0 && get_tree()) bullet_speed = get_tree()->rng.randf_range(MIN_START_SPEED, MAX_START_SPEED);
  sprite = get_node_as<td::Sprite>("Sprite");
  animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
  body_entered.connect(this, [this](td::Node* n) { _on_PlayerBubble_body_entered(n); });
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
    ap->play("Standard");
  }
}

bool PlayerBubble::is_bursting() const {
  const td::AnimationPlayer* ap = animation_player.get();
  return ap && ap->assigned_animation() == "Explode";
}

void PlayerBubble::burst() {
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Explode");
  bullet_speed = 0.0;
}

void PlayerBubble::_process(double dt) {
  if (level_has_changed()) {
    queue_free();
    return;
  }
  position += direction * (bullet_speed * dt);
  if (bullet_speed > DRIFT_SPEED) bullet_speed += (0.0 - bullet_speed) * (SLOW_DOWN_RATE * dt);
  time_to_pop -= dt;
  if (time_to_pop < 0.0) {
    // Asking for the burst already playing lets it run on.
    if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Explode");
  }
}

void PlayerBubble::_on_PlayerBubble_body_entered(td::Node* body) {
  if (!rules::is_player(body) && !is_bursting()) burst();
  if (Enemy* e = rules::as_enemy(body)) {
    burst();
    const PlayerCharacter* p = shooter();
    e->take_damage_without_recovering_mana(damage, p ? p->global_position() : global_position());
  }
}

void PlayerBubble::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Explode") queue_free();
}

}  // namespace game
