#pragma once
// The shapes of fire the bosses release, each made of ordinary shots and hazards launched through
// spawn_shot beside the boss: spirals, rings, fans and the laser cross. A boss decides when and
// from where; these decide how many, which way and how fast. Every one adds its shots to `parent`
// (the boss's parent, the EntityLayer) at the end of the frame unless it says otherwise, and
// draws its random numbers from the tree's generator one at a time, in the order written.
#include <array>
#include <optional>
#include <string_view>

#include "engine/handle.hpp"
#include "engine/math.hpp"
#include "game/data/boss_stats.hpp"

namespace td {
class Node;
}  // namespace td

namespace game {

class Bubble;
class EnemyBulletSpiral;
class Laser;
class Shot;

namespace boss_volleys {

using boss_stats::SpiralRing;

// One turning ring of bullets opening from `at`.
EnemyBulletSpiral* bullet_spiral(td::Node* parent, std::string_view scene, td::Vec2 at, const SpiralRing& ring);

// `count` shots from `at`, shot i heading right turned by 2*pi*i/count. A speed left empty keeps
// the kind's own.
void ring(td::Node* parent, std::string_view scene, td::Vec2 at, int count, std::optional<double> speed = {});

// Fires from `at` in a ring, each drifting at `speed` for `duration` seconds.
void ring_of_fire(td::Node* parent, std::string_view scene, td::Vec2 at, int count, double speed, double duration);

// Science bullets in a ring, each circling a centre that leaves from `at`.
void ring_of_science_bullets(td::Node* parent, std::string_view scene, td::Vec2 at, int count);

// A fan of `count` bullets around `aim`, bullet i turned by first + step * i radians, each
// `speed_raise` faster than its kind's own speed.
void fan(td::Node* parent, std::string_view scene, td::Vec2 at, td::Vec2 aim, int count, double first, double step,
         double speed_raise = 0.0);

// One bullet along `aim` turned by a uniform random angle in [-spread, spread] radians,
// `speed_raise` faster than its kind's own speed.
Shot* scattered(td::Node* parent, std::string_view scene, td::Vec2 at, td::Vec2 aim, double spread,
                double speed_raise = 0.0);

// One bullet along `aim`, `speed_raise` faster than its kind's own speed.
Shot* aimed(td::Node* parent, std::string_view scene, td::Vec2 at, td::Vec2 aim, double speed_raise = 0.0);

// A bubble heading along the unit vector of (a, b), a and b uniform in [-1, 1] (straight up when
// both are 0), leaving at a speed uniform in [min_speed, max_speed].
Bubble* stray_bubble(td::Node* parent, std::string_view scene, td::Vec2 at, double min_speed, double max_speed);

// Four lasers from `at`, pointing right, left, up and down (slots 0 to 3), added at once so that
// the cross burns from this very frame; the sweep and the life are the lasers' own settings.
std::array<td::Ref<Laser>, 4> laser_cross(td::Node* parent, std::string_view scene, td::Vec2 at, double rotation_speed,
                                          double duration);

// The unit vector from `from` to `to`; straight right when they coincide.
td::Vec2 heading(td::Vec2 from, td::Vec2 to);

}  // namespace boss_volleys
}  // namespace game
