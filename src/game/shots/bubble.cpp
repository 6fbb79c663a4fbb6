/*
 * Sets up the shared shot behaviour as a slowing enemy bubble, then adds a start speed and a pop
 * timer.
 */
#include "game/shots/bubble.hpp"

#include "engine/scene_tree.hpp"

namespace game {

Bubble::Bubble(std::string name, bool freezing) : Shot(std::move(name)) {
  motion.flight = ShotMotion::Flight::Slowing;
  motion.rate = SLOW_DOWN_RATE;
  motion.floor = DRIFT_SPEED;
  motion.shed = ShotMotion::Shed::KeepFraction;
  hit.side = ShotHit::Side::Enemy;
  hit.breaks_crates = false;
  hit.freezes = freezing;
  hit.burst_by_meatball = true;
}

void Bubble::_ready() {
  Shot::_ready();
  body_entered.connect(this, [this](td::Node* n) { _on_Bubble_body_entered(n); });
  area_entered.connect(this, [this](td::Node* n) { _on_Bubble_area_entered(n); });
  // The draw waits until here because it needs the tree's generator; a nonzero speed set before
  // the bubble is added is kept.
  if (bullet_speed == 0.0) bullet_speed = get_tree()->rng.randf_range(300.0, 400.0);
}

void Bubble::after_move(double dt) {
  time_to_pop -= dt;
  if (time_to_pop < 0.0) play("Explode");
}

}  // namespace game
