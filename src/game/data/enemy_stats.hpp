#pragma once
// Per-kind numbers of the ordinary enemies and their shots that the game chooses for itself.
// Player damage runs 2-4 a shot at about five shots a second, and every second hit within the
// 0.3 s flash is damped to 1, so 10 health is roughly one second of steady fire.
#include <string_view>

namespace game::enemy_stats {

// Health (before the world and master-mode raise the generator applies).
inline constexpr int SLIME_MAX_HEALTH = 12;        // tanky: killing it only releases four more
inline constexpr int SMALL_SLIME_MAX_HEALTH = 3;   // one or two shots each, there are four of them
inline constexpr int SKELETON_MAX_HEALTH = 10;     // chases at 70: must fall within a second of fire
inline constexpr int AGENT_MAX_HEALTH = 8;         // shoots most often, so it is the most fragile
inline constexpr int BOMB_MANIAC_MAX_HEALTH = 10;  // a skeleton's toughness: the danger is the bombs he leaves, not him
inline constexpr int MAD_SCIENTIST_MAX_HEALTH = 7; // his homing shots are the strongest gunfire yet: a little frailer than the agent
inline constexpr int WALKING_HEAD_MAX_HEALTH = 8;  // the fastest marcher (150): must drop quickly once it bears down on you
inline constexpr int FROG_MAX_HEALTH = 10;         // leaps and spits bursting shots, but rests between leaps: a fair target
inline constexpr int FLAME_THROWER_AGENT_MAX_HEALTH = 16;  // slow and never pushed back: a tank to kite, deadly up close
inline constexpr int PENGUIN_AGENT_MAX_HEALTH = 10; // a six-shot fan, but only every 3.5-5.5 s: a little sturdier than the agent
inline constexpr int SHOTGUN_AGENT_MAX_HEALTH = 16; // crawls at 20 px/s: the player can close in, so he must take a while to drop
inline constexpr int BIG_FOOT_MAX_HEALTH = 40;      // a large beast that stands still to breathe: about four seconds of fire
inline constexpr int MINI_PIRANHA_MAX_HEALTH = 2;   // comes seven at a time: one shot each

// Shots the kinds fire (template paths in the scene library).
inline constexpr std::string_view SLIME_BULLET = "Scenes/Enemies/Bubble";         // gooey spit that lingers and drifts: area denial, slow once out
inline constexpr std::string_view SMALL_SLIME_BULLET = "Scenes/Enemies/EnemyBullet";  // two quick pellets: small fry, no clutter
inline constexpr std::string_view AGENT_BULLET = "Scenes/Enemies/EnemyBullet";    // one aimed pistol round with spread; no freeze from the first world's most common gunman
inline constexpr std::string_view BOMB_MANIAC_BOMB = "Scenes/Enemies/Bomb";
inline constexpr std::string_view MAD_SCIENTIST_BULLET = "Scenes/Enemies/ScienceBullet";
inline constexpr std::string_view FROG_BULLET = "Scenes/Enemies/SuperBullet";
inline constexpr std::string_view FLAME_THROWER_FIRE = "Scenes/Enemies/Fire";
// The flame's roar, looped while the flamethrower agent sees the player; under the cues, since
// three of them may roar at once in a woods fight.
inline constexpr std::string_view FLAME_THROWER_SOUND = "Sounds/FlameThrower.wav";
inline constexpr double FLAME_THROWER_SOUND_DB = -9.0;
inline constexpr std::string_view PENGUIN_AGENT_BULLET = "Scenes/Enemies/IceBubble";  // a penguin sprays ice: six slow bubbles that freeze rather than hit hard
inline constexpr std::string_view SHOTGUN_AGENT_BOMB = "Scenes/Enemies/SuperBomb";
inline constexpr std::string_view BIG_FOOT_LASER = "Scenes/Enemies/Laser";

// Shared motion.
inline constexpr double KNOCKBACK_SPEED = 200.0;      // pixels per second while a knock-back runs
inline constexpr double HIT_KNOCKBACK_TIME = 0.1;
inline constexpr double TOUCH_KNOCKBACK_TIME = 0.3;
inline constexpr double RED_FLASH_TIME = 0.3;

// Looks and bodies.
inline constexpr double SMALL_BODY_RADIUS = 6.0;      // 16 px figures: feet and lower body
inline constexpr double SLIME_BODY_RADIUS = 9.0;      // the 24 px slime's blob
inline constexpr double BIG_FOOT_BODY_RADIUS = 10.0;  // the 32 px beast's legs and belly
inline constexpr double MINI_PIRANHA_BODY_RADIUS = 4.0;  // the 12 px fish: small enough for a school to bunch
inline constexpr double OTHER_FISH_DETECTOR_RADIUS = 18.0;  // a school member feels neighbours about two fish lengths off
inline constexpr double TOUCH_MARGIN = 2.0;           // the touch area reaches this much past the body
inline constexpr double RED_TINT_R = 1.0, RED_TINT_G = 0.3, RED_TINT_B = 0.3;  // reads as a hit on green and bone alike

inline constexpr double GUN_FLASH_TIME = 0.08;        // two muzzle-flash frames after a shot

// Projectile looks and shapes.
inline constexpr double BULLET_RADIUS = 3.0;          // the 6 px orb
// Wider than a plain bullet by more than a frame's travel, so the star it leaves at a wall starts
// clear of that wall instead of bursting on it at once.
inline constexpr double SUPER_BULLET_RADIUS = 6.0;
inline constexpr double SCIENCE_BULLET_RADIUS = 3.0;   // as small as the plain orb: homing is threat enough
inline constexpr double BUBBLE_RADIUS = 4.0;          // the 8 px bubble, a little forgiving at its rim

}  // namespace game::enemy_stats
