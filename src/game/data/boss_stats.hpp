#pragma once
// The bosses' numbers: what every boss shares, then one block per boss (health, body size,
// speeds), each value we chose with its reason. A boss's health must stay above 150: the level
// counts the last enemy alive as its boss by that (which brings the dealer).
namespace game::boss_stats {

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
inline constexpr const char* WAR_HELICOPTER_INTRO = "Sprites/Bosses/WarHelicopterIntro.png";
inline constexpr int GIANT_PIRANHA_MAX_HEALTH = 450;  // as the helicopter: its schools soak some shots, its rushes cost it none
inline constexpr double GIANT_PIRANHA_BODY_RADIUS = 18.0;
inline constexpr const char* GIANT_PIRANHA_INTRO = "Sprites/Bosses/GiantPiranhaIntro.png";

}  // namespace game::boss_stats
