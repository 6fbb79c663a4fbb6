#include "game/shots/bubble.hpp"

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/shots/shot_rules.hpp"

namespace game {

Bubble::Bubble(std::string name, bool freezing) : Shot(std::move(name)), freezing_attack(freezing) {}

bool Bubble::is_popping() const {
  const td::AnimationPlayer* ap = animation_player.get();
  return ap && ap->assigned_animation() == "Explode";
}

void Bubble::_ready() {
  Shot::_ready();
  body_entered.connect(this, [this](td::Node* n) { _on_Bubble_body_entered(n); });
  area_entered.connect(this, [this](td::Node* n) { _on_Bubble_area_entered(n); });
  if (bullet_speed == 0.0) bullet_speed = get_tree()->rng.randf_range(300.0, 400.0);
}

void Bubble::_process(double dt) {
  position += direction * (bullet_speed * dt);
  if (bullet_speed > DRIFT_SPEED) bullet_speed = bullet_speed * (1.0 - 2.5 * dt);
  time_to_pop -= dt;
  if (time_to_pop < 0.0) play("Explode");
  if (level_has_changed()) queue_free();
}

void Bubble::pop() {
  if (is_popping()) return;
  play("Explode");
  bullet_speed = 0.0;
}

void Bubble::_on_Bubble_body_entered(td::Node* body) {
  if (!shot_rules::is_enemy(body)) pop();
  shot_rules::hurt_if_player(body, freezing_attack);
}

void Bubble::_on_Bubble_area_entered(td::Node* area) {
  if (shot_rules::is_flying_meatball(area)) pop();
}

}  // namespace game
