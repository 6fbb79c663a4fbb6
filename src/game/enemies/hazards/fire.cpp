/*
 * Moves a fire puff through its short life: each move step swells it and adds to its age, and
 * contact signals hurt the player or put it out.
 */
#include "game/enemies/hazards/fire.hpp"

#include "game/shots/shot_rules.hpp"

namespace game {

Fire::Fire() : Shot("Fire") {
  // Its own speed: the enemy bullet multiplier of master mode does not reach fire.
  speed = 110.0;
  ends_with_level = false;
}

void Fire::_ready() {
  Shot::_ready();
  scale = {START_SCALE, START_SCALE};
  body_entered.connect(this, [this](td::Node* n) { _on_Fire_body_entered(n); });
  area_entered.connect(this, [this](td::Node* n) { _on_Fire_area_entered(n); });
}

void Fire::after_move(double dt) {
  // Growth is linear: after the default 1.6 s the scale is 0.3 + 0.7 * 1.6 = 1.42.
  scale += td::Vec2{SWELL_RATE * dt, SWELL_RATE * dt};
  timer += dt;
  if (timer > duration) queue_free();
}

void Fire::_on_Fire_body_entered(td::Node* body) {
  if (body && body->name == "TileLayer") queue_free();
  shot_rules::hurt_if_player(body, false);
}

void Fire::_on_Fire_area_entered(td::Node* area) {
  if (shot_rules::is_flying_meatball(area)) queue_free();
}

}  // namespace game
