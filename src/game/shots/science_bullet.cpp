/*
 * Homes on the player along a circling path. after_move() bends the heading, advances a centre
 * point and then places the shot on a circle around it, so the position is computed afresh each
 * frame rather than added to. A timer started in _ready() ends the flight if no player or crate
 * does so first.
 */
#include "game/shots/science_bullet.hpp"

#include <cmath>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/same_math.hpp"
#include "game/shots/shot_rules.hpp"
#include "engine/timer.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

ScienceBullet::ScienceBullet() : Shot("ScienceBullet") {
  speed = 130.0;
  // Shot's own move must leave the position alone, since after_move() overwrites it and applies
  // the speed to the centre instead.
  motion.flight = ShotMotion::Flight::Still;
}

void ScienceBullet::_ready() {
  Shot::_ready();
  if (MapGenerator* mg = map_generator()) player = mg->player;
  explode_timer = get_node_as<td::Timer>("ExplodeTimer");
  body_entered.connect(this, [this](td::Node* n) { _on_ScienceBullet_body_entered(n); });
  // A random starting angle keeps bullets fired together from circling in step.
  t = get_tree()->rng.randf_range(0.0, td::PI);
  if (td::Timer* timer = explode_timer.get()) {
    timer->one_shot = true;
    timer->timeout.connect(this, [this] { _on_ExplodeTimer_timeout(); });
    timer->start(duration);
  }
}

void ScienceBullet::after_move(double dt) {
  if (const PlayerCharacter* p = player.get()) {
    attract_toward(p->global_position(), direction_adjustment_rate, dt);
    center_position += direction * (speed * dt * speed_multiplier());
    offset_position = td::Vec2{td::sin(t), td::cos(t)} * 7.0;
    position = center_position + offset_position;
    // At speed 130 the angle grows by about 7 radians a second, a full circle in roughly 0.9 s.
    // The burst sets the speed to zero, which halts both the centre and the circling.
    t += dt * speed * 0.0538;
  } else {
    queue_free();
  }
}

void ScienceBullet::_on_ExplodeTimer_timeout() { burst(); }

void ScienceBullet::_on_ScienceBullet_body_entered(td::Node* body) {
  if (shot_rules::hurt_if_player(body, false)) {
    // Stopped so that the timeout does not ask for a second burst while the clip plays.
    if (td::Timer* timer = explode_timer.get()) timer->stop();
    burst();
  }
  if (shot_rules::break_crate_if_offered(body)) {
    if (td::Timer* timer = explode_timer.get()) timer->stop();
    burst();
  }
}

}  // namespace game
