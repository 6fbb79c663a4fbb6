/*
 * Stateless steering helpers: the caller owns the body, the heading and the timer, and march
 * writes a reversed heading back into the caller's variable.
 */
#include "game/enemies/axis_march.hpp"

#include <cmath>

#include "engine/kinematic_body.hpp"
#include "engine/random.hpp"
#include "engine/timer.hpp"

namespace game::axis_march {

td::Vec2 heading_toward(td::Vec2 from, td::Vec2 to) {
  const td::Vec2 d = to - from;
  // The comparison is strict, so a tie goes vertical: d = (5, 5) gives down, (5, -3) right.
  if (std::abs(d.x) > std::abs(d.y)) return d.x > 0.0 ? td::Vec2{1.0, 0.0} : td::Vec2{-1.0, 0.0};
  return d.y > 0.0 ? td::Vec2{0.0, 1.0} : td::Vec2{0.0, -1.0};
}

bool march(td::KinematicBody2D& body, td::Vec2& direction, double speed, double dt) {
  if (!body.move_and_collide(direction * (speed * dt))) return false;
  direction = -direction;
  return true;
}

void restart_retarget_timer(td::Timer& timer, td::Rng& rng) { timer.start(rng.randf_range(RETARGET_MIN, RETARGET_MAX)); }

}  // namespace game::axis_march
