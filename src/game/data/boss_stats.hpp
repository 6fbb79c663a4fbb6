#pragma once
// The bosses' numbers: what every boss shares, then one block per boss (health, body size,
// speeds), each value we chose with its reason. Each boss's entry (boss_kinds.hpp) takes its
// health from here.
#include <string_view>

#include "engine/math.hpp"

namespace game::boss_stats {

// One turning ring of bullets, as the bosses' spirals release it.
struct SpiralRing {
  int amount_of_bullets = 16;
  double rotation_speed = 20.0;  // degrees per second, positive clockwise on screen
  double bullet_speed_in_spiral = 100.0;
  bool uses_ice_bullets = false;
};

inline constexpr double SECONDS_SEEN_TO_WAKE = 0.5;            // level bosses
inline constexpr double SECONDS_SEEN_TO_WAKE_SCROLLING = 1.0;  // the bonus levels' bosses

// The Failed Experiment.
// About 25 s of a starting character's steady fire: long enough to see the whole rotation of seven.
inline constexpr int FAILED_EXPERIMENT_MAX_HEALTH = 320;
inline constexpr double FAILED_EXPERIMENT_BODY_RADIUS = 17.0;  // the 38 px mass, not its arms
inline constexpr double FAILED_EXPERIMENT_MAX_SPEED = 220.0;
inline constexpr double FAILED_EXPERIMENT_MIN_DISTANCE = 40.0;
inline constexpr double FAILED_EXPERIMENT_MAX_DISTANCE = 150.0;

// The Disembodied Soul and its clones.
// Less than the experiment's: it drifts through walls, hard to keep in the line of fire.
inline constexpr int DISEMBODIED_SOUL_MAX_HEALTH = 260;
inline constexpr double DISEMBODIED_SOUL_BODY_RADIUS = 13.0;
inline constexpr double DISEMBODIED_SOUL_WALK_SPEED = 145.0;
// Four shots at the start: a clone must fall fast enough that the player clears a split in time.
inline constexpr int DISEMBODIED_SOUL_CLONE_MAX_HEALTH = 12;
inline constexpr double DISEMBODIED_SOUL_CLONE_BODY_RADIUS = 8.0;
inline constexpr double DISEMBODIED_SOUL_CLONE_WALK_SPEED = 100.0;

// The bonus levels' bosses. There the player's shots fly straight right, so only the time spent
// level with the boss counts: steady fire on the line does about 12 a second once the flash damps
// every second hit, and 450 is some 40 seconds of it between the dodging.
inline constexpr int SCROLLING_BOSS_MASTER_MODE_HEALTH = 1500;  // fixed, whatever the level's multiplier
inline constexpr int WAR_HELICOPTER_MAX_HEALTH = 450;
inline constexpr double WAR_HELICOPTER_BODY_RADIUS = 20.0;  // the fuselage, not the rotor's reach
inline constexpr int GIANT_PIRANHA_MAX_HEALTH = 450;  // as the helicopter: its schools soak some shots, its rushes cost it none
inline constexpr double GIANT_PIRANHA_BODY_RADIUS = 18.0;

// ---- The Mecha Agent, the Head Scientist, the Revived Fossil and its skull. The player deals
// about 10 health a second of steady fire (see enemy_stats.hpp), more with the power-ups a run has
// gathered by then, so a few hundred health is a fight of half a minute to a minute.
inline constexpr int AGENT_IN_SUIT_MAX_HEALTH = 420;    // in the open, jumps away: the longest to pin down at range
inline constexpr int HEAD_SCIENTIST_MAX_HEALTH = 360;   // blinks away half its moves: less health for less time in reach
inline constexpr int REVIVED_FOSSIL_MAX_HEALTH = 480;   // the run's last boss, and only its first half
inline constexpr int FOSSILS_SKULL_MAX_HEALTH = 300;    // a fast roller, never raised by master mode: a short second act

// Bodies: a circle over the lower half of each figure (its feet on the ground), the touch area
// a little wider; the soft shadow under the feet.
inline constexpr double AGENT_IN_SUIT_BODY_RADIUS = 16.0;
inline constexpr td::Vec2 AGENT_IN_SUIT_BODY_OFFSET{0.0, 8.0};
inline constexpr td::Vec2 AGENT_IN_SUIT_SHADOW_AT{0.0, 24.0};
inline constexpr double HEAD_SCIENTIST_BODY_RADIUS = 14.0;
inline constexpr td::Vec2 HEAD_SCIENTIST_BODY_OFFSET{0.0, 12.0};
inline constexpr td::Vec2 HEAD_SCIENTIST_SHADOW_AT{0.0, 29.0};
inline constexpr double REVIVED_FOSSIL_BODY_RADIUS = 18.0;  // the skull and the top of the ribs
inline constexpr td::Vec2 REVIVED_FOSSIL_BODY_OFFSET{0.0, 6.0};
inline constexpr td::Vec2 REVIVED_FOSSIL_SHADOW_AT{0.0, 58.0};  // far below: it floats
inline constexpr double FOSSILS_SKULL_BODY_RADIUS = 15.0;
inline constexpr td::Vec2 FOSSILS_SKULL_BODY_OFFSET{0.0, 2.0};
inline constexpr td::Vec2 FOSSILS_SKULL_SHADOW_AT{0.0, 21.0};

// The Mecha Agent.
inline constexpr double AGENT_BULLET_RAISE = 35.0;       // rapid fire and bursts: 165 from 130
inline constexpr double SUPER_BULLET_RAISE = 20.0;       // 150 from 130
inline constexpr double RAPID_FIRE_COOLDOWN = 0.15;
inline constexpr double RAPID_FIRE_SPREAD = 0.5;         // radians either side of the aim
inline constexpr double SHELL_FALL_DELAY = 0.1;
inline constexpr double SHOTGUN_RELOAD_DELAY = 0.6;
inline constexpr td::Vec2 AGENT_GUN_RIGHT{12.0, 6.0}, AGENT_GUN_LEFT{-12.0, 6.0};
inline constexpr td::Vec2 AGENT_MUZZLE_RIGHT{13.0, -2.0}, AGENT_MUZZLE_LEFT{13.0, 2.0};
inline constexpr std::string_view AGENT_IN_SUIT_NO_SPOT_LINE =
    "AgentInSuit não tá conseguindo achar local para pousar, vai pousar exatamente onde pulou";

// The Head Scientist.
inline constexpr double SCIENTIST_PAUSE_AFTER_ATTACK = 1.5;
inline constexpr double SCIENTIST_PAUSE_AFTER_TELEPORT = 1.75;
inline constexpr double SECOND_SPIRAL_DELAY = 0.5;
inline constexpr SpiralRing SCIENTIST_SPIRAL{16, 20.0, 100.0, false};
inline constexpr int SCIENCE_WAVE_BULLETS = 6;
inline constexpr int FIRE_RING_FIRES = 12;
inline constexpr double FIRE_RING_SPEED = 50.0;
inline constexpr double FIRE_RING_DURATION = 5.0;
inline constexpr std::string_view HEAD_SCIENTIST_NO_SPOT_LINE =
    "HeadScientist não tá conseguindo achar local para pousar, vai pousar exatamente onde pulou";

// The Revived Fossil.
inline constexpr double FOSSIL_ARRIVED_WITHIN = 5.0;
inline constexpr double FOSSIL_HAND_REACH = 66.0;       // where the hand attacks start, either side
inline constexpr double FOSSIL_MOUTH_DROP = 15.0;       // the lasers and the fire spiral start below it
inline constexpr SpiralRing FOSSIL_HAND_SPIRAL{14, 20.0, 50.0, false};
inline constexpr double FOSSIL_LASER_ROTATION_SPEED = 0.5;
inline constexpr double FOSSIL_LASER_DURATION = 3.2;
inline constexpr std::string_view REVIVED_FOSSIL_NO_SPOT_LINE =
    "RevivedFossil não está achando um lugar para se mover, continuar onde estava.";

// The Fossil's Skull.
inline constexpr double SKULL_SUPER_BULLET_EVERY = 1.5;
inline constexpr double SKULL_BUBBLE_EVERY_MIN = 0.3, SKULL_BUBBLE_EVERY_MAX = 0.5;
inline constexpr double SKULL_BUBBLE_SPEED_MIN = 50.0, SKULL_BUBBLE_SPEED_MAX = 100.0;
inline constexpr double SKULL_ROLL_MIN = 13.0, SKULL_ROLL_MAX = 18.0;
inline constexpr SpiralRing SKULL_SPIRAL{16, 20.0, 100.0, false};

}  // namespace game::boss_stats
