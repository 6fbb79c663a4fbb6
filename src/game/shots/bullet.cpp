/*
 * A straight player shot that leaves flight and hits to the shared shot code and keeps two trail
 * sprites behind itself after each move.
 */
#include "game/shots/bullet.hpp"

#include "engine/sprite.hpp"

namespace game {

Bullet::Bullet(std::string name) : Shot(std::move(name)) {
  speed = DEFAULT_SPEED;
  hit.side = ShotHit::Side::Player;
}

void Bullet::_ready() {
  Shot::_ready();
  trail_near = get_node_as<td::Sprite>("TrailNear");
  trail_far = get_node_as<td::Sprite>("TrailFar");
  // Placed once now so the trail is right before the first move.
  place_trail();
  body_entered.connect(this, [this](td::Node* n) { _on_Bullet_body_entered(n); });
}

void Bullet::after_move(double /*dt*/) { place_trail(); }

void Bullet::place_trail() {
  // A stopped shot (bursting) has no trail; a moving one trails straight behind its flight.
  const bool moving = bullet_speed > 0.0 && direction.length() > 0.0;
  // Direction (3, 4) has length 5, so back is (-0.6, -0.8) and the near blob sits at (-2.4, -3.2).
  // The moving check also prevents division by zero.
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

void Bullet::_on_Bullet_body_entered(td::Node* body) { hit_body(body); }

}  // namespace game
