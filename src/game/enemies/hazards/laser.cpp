/*
 * Draws a beam from three sprites and tests it with two rays. Each step advances the clock, sets
 * the sprite scales with look(), lays the beam out with place_beam(), then turns the heading and
 * hurts the player if the damage ray met him. The wall ray sets the visible end of the beam and
 * has no say in the damage.
 */
#include "game/enemies/hazards/laser.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio_stream_player.hpp"
#include "engine/ray_cast.hpp"
#include "engine/same_math.hpp"
#include "engine/sprite.hpp"
#include "game/shots/shot_rules.hpp"

namespace game {

Laser::Laser(Kind k) : Shot(k == Kind::Laser ? "Laser" : (k == Kind::LargeLaser ? "LargeLaser" : "IceLaser")), kind(k) {
  // A positioned object: the rays, not an area, decide what it touches.
  monitoring = false;
  monitorable = false;
  motion.flight = ShotMotion::Flight::Still;  // it turns where it stands
  ends_with_level = false;
  direction = {1.0, 0.0};
  if (k == Kind::LargeLaser) {
    rotation_speed = 0.0;
    duration = 4.5;
  }
  freezing_attack = k == Kind::IceLaser;
}

void Laser::take_launch(const ShotLaunch& l) {
  // A launch without a heading keeps the beam's own (pointing right).
  if (l.direction.length_squared() == 0.0) direction = {1.0, 0.0};
}

void Laser::_ready() {
  Shot::_ready();
  start_sprite = get_node_as<td::Sprite>("StartSprite");
  mid_sprite = get_node_as<td::Sprite>("MidSprite");
  end_sprite = get_node_as<td::Sprite>("EndSprite");
  wall_ray = get_node_as<td::RayCast2D>("WallRay");
  damage_ray = get_node_as<td::RayCast2D>("DamageRay");
  if (auto* hum = get_node_as<td::AudioStreamPlayer>("BeamSound")) hum->play();
  look(0.0);
  place_beam();
}

void Laser::look(double t) {
  td::Sprite* s = start_sprite.get();
  td::Sprite* m = mid_sprite.get();
  td::Sprite* e = end_sprite.get();
  double start = 1.0, thick = 1.0, end = 1.0;
  // The fade is tested first, so it overrides growth and pulse: with 0.15 s left all three scales
  // are 0.5. The clamp keeps them from going negative.
  if (duration <= FADE_TIME) {
    start = thick = end = std::max(duration, 0.0) / FADE_TIME;
  } else if (t < GROW_TIME) {
    start = thick = t / GROW_TIME;
    end = t / END_GROW_TIME;
  } else {
    // The three parts pulse between 0.7 and 1.3 at the same rate, offset in phase.
    end = 1.0 + 0.3 * td::sin(20.0 * t + 5.0);
    start = 1.0 + 0.3 * td::sin(20.0 * t);
    thick = 1.0 + 0.3 * td::sin(20.0 * t + 8.0);
  }
  if (s) s->scale = {start, start};
  if (e) e->scale = {end, end};
  if (m) m->scale.y = thick;
}

void Laser::place_beam() {
  td::Sprite* s = start_sprite.get();
  td::Sprite* m = mid_sprite.get();
  td::Sprite* e = end_sprite.get();
  if (s) s->position = origin;
  const td::Vec2 reach = direction * REACH;
  td::Vec2 end_at = reach;
  for (td::RayCast2D* ray : {wall_ray.get(), damage_ray.get()}) {
    if (!ray) continue;
    ray->cast_to = reach;
    // Cast now, so the beam this frame draws and hurts along this frame's heading.
    ray->force_raycast_update();
  }
  if (td::RayCast2D* w = wall_ray.get(); w && w->is_colliding()) end_at = w->get_collision_point() - global_position();
  if (e) e->position = end_at;
  if (m) {
    const td::Vec2 from = s ? s->position : origin;
    m->position = (from + end_at) * 0.5;
    // The clamp keeps a rounding error past 1 from turning acos into NaN. An upward heading is
    // then replaced by its opposite, which gives the same line with an angle between 0 and 180:
    // (0.6, -0.8) becomes about 126.9 degrees rather than -53.1.
    const double c = std::clamp(direction.x, -1.0, 1.0);
    const double degrees = direction.y < 0.0 ? td::acos(-c) * DEGREES_PER_RADIAN : td::acos(c) * DEGREES_PER_RADIAN;
    m->rotation = degrees / DEGREES_PER_RADIAN;
    // The picture counts as 16 units long, so a span of 320 needs a scale of 20.
    m->scale.x = (end_at - from).length() / MID_PICTURE_LENGTH;
  }
}

void Laser::hurt_what_the_beam_meets() {
  td::RayCast2D* d = damage_ray.get();
  if (d && d->is_colliding()) shot_rules::hurt_if_player(d->get_collider(), freezing_attack);
}

void Laser::after_move(double dt) {
  time_since_spawned += dt;
  look(time_since_spawned);
  place_beam();
  const double turn = rotation_speed * dt;
  direction = direction.rotated(runs_clockwise ? turn : -turn);
  // The rays were cast before the turn, so the hit matches the beam just drawn, not the new
  // heading.
  hurt_what_the_beam_meets();
  duration -= dt;
  if (duration < 0.0) queue_free();
}

}  // namespace game
