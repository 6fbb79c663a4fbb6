#pragma once
// The march along the grid axes that the bomb maniac and the walking head share: a heading that is
// always right, left, down or up, a step that stops at the first thing it meets and turns the
// heading back, and the re-aim at the player along the axis of the larger distance, drawn again on
// a timer of 0.75 to 1.5 seconds. So a marcher closes in on the player square by square and bounces
// off a wall for a moment before it takes up the player's axis again.
#include "engine/math.hpp"

namespace td {
class KinematicBody2D;
class Rng;
class Timer;
}  // namespace td

namespace game::axis_march {

inline constexpr double RETARGET_MIN = 0.75;  // seconds between two re-aims
inline constexpr double RETARGET_MAX = 1.5;

// Right or left when |d.x| > |d.y|, else down or up, where d = to - from (down when d is zero).
td::Vec2 heading_toward(td::Vec2 from, td::Vec2 to);

// Moves `body` by direction * speed * dt, stopping at the first collision; a collision reverses
// `direction`. True when it collided.
bool march(td::KinematicBody2D& body, td::Vec2& direction, double speed, double dt);

// Starts `timer` again with a fresh draw in [RETARGET_MIN, RETARGET_MAX].
void restart_retarget_timer(td::Timer& timer, td::Rng& rng);

}  // namespace game::axis_march
