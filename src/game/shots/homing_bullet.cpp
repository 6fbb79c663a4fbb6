/*
 * Flies a player shot at an enemy. steer() runs ahead of each move and either bends the heading
 * toward a living target or looks for a new one, then adds to the flight time. Touching an enemy
 * deals damage and starts the "Explode" clip, and the end of a clip frees the bullet.
 */
#include "game/shots/homing_bullet.hpp"

#include "game/enemies/enemy.hpp"
#include "game/shots/shot_rules.hpp"

namespace game {

HomingBullet::HomingBullet(std::string name) : Shot(std::move(name)) {
  speed = 350.0;
  motion.flight = ShotMotion::Flight::Homing;
  motion.rate = TURN_RATE;
  hit.side = ShotHit::Side::Player;
}

void HomingBullet::_ready() {
  Shot::_ready();
  body_entered.connect(this, [this](td::Node* n) { _on_HomingBullet_body_entered(n); });
}

void HomingBullet::burst() {
  play("Explode");
  direction = {};
}

void HomingBullet::steer(double dt) {
  const Enemy* aim = target.get();
  if (aim && !aim->has_died) {
    attract_toward(aim->global_position(), motion.rate, dt);
  } else {
    // The camera's nearest enemy of the level: measured from where the camera stands.
    td::Vec2 from = global_position();
    if (auto* cam = dynamic_cast<td::Node2D*>(camera_node())) from = cam->global_position();
    target = shot_rules::closest_enemy_of_level(map_generator(), from);
    if (!target.get()) {
      // The 0.15 seconds are not refilled when a target turns up, so separate spells without one
      // add up.
      timer_to_be_destroyed_if_has_no_target -= dt;
      if (timer_to_be_destroyed_if_has_no_target <= 0.0) burst();
    }
  }
  time_since_was_shot += dt;
  // The age keeps growing, so burst() is called on each frame from here on and clears the heading
  // again after any pull from attract_toward().
  if (time_since_was_shot >= FLIGHT_TIME) burst();
}

void HomingBullet::_on_HomingBullet_body_entered(td::Node* body) {
  Enemy* e = shot_rules::as_enemy(body);
  if (!e) return;
  const td::Node2D* from = source.get();
  // The hit is reported as coming from the source, or from the bullet itself when it has none.
  const td::Vec2 p = from ? from->global_position() : global_position();
  if (was_spawned_from_player_special_move)
    e->take_damage_without_recovering_mana(damage, p);
  else
    e->take_damage(damage, p);
  play("Explode");
}

void HomingBullet::_on_AnimationPlayer_animation_finished(const std::string& /*clip*/) { queue_free(); }

}  // namespace game
