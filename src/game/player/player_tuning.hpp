#pragma once
// Values of the player that are ours to choose: tints, body size, clip timing, picture paths.
#include "engine/math.hpp"

namespace game::player_tuning {

// Hurt and frozen tints of Body. Pure red or blue would turn the ink outline and the darks into one
// blot; these keep the figure readable while the colour still says "hit" or "frozen" at a glance.
inline constexpr td::Color BODY_NORMAL{1.0, 1.0, 1.0, 1.0};
inline constexpr td::Color BODY_HURT{1.0, 0.32, 0.32, 1.0};
inline constexpr td::Color BODY_FROZEN{0.42, 0.72, 1.0, 1.0};

// The feet collide, not the head: a circle around the lower body lets the figure overlap a wall's
// front face a little, as a top-down view expects, and slips through one-cell corridors easily.
inline constexpr double BODY_RADIUS = 6.0;
inline constexpr td::Vec2 BODY_OFFSET{0.0, 5.0};

// Sprite frames: 24 x 24, sheets of 6 columns (idle 0-3, stand-attack 4-5, walk 6-11, walk-attack 12-17).
inline constexpr int SHEET_COLUMNS = 6;
inline constexpr int SHEET_ROWS = 3;
inline constexpr int IDLE_FIRST = 0, IDLE_COUNT = 4;
inline constexpr int STAND_ATTACK_FIRST = 4, STAND_ATTACK_COUNT = 2;
inline constexpr int WALK_FIRST = 6, WALK_COUNT = 6;
inline constexpr int WALK_ATTACK_FIRST = 12, WALK_ATTACK_COUNT = 6;
inline constexpr double IDLE_STEP = 1.0 / 5.0;          // 5 fps: a calm breath
inline constexpr double WALK_STEP = 1.0 / 10.0;         // 10 fps: six poses make a brisk stride
inline constexpr double STAND_ATTACK_STEP = 1.0 / 12.0;  // the muzzle flash flickers with the shots

// The figure stands with its feet near the bottom of the frame; lift it so the body's origin sits
// at the hips and the shadow falls under the feet.
inline constexpr td::Vec2 BODY_SPRITE_OFFSET{0.0, -4.0};
inline constexpr td::Vec2 SHADOW_POSITION{0.0, 6.0};
inline constexpr double SHADOW_ALPHA = 0.45;  // a soft shadow: the floor shows through

// Shared clips.
inline constexpr int DEATH_FRAMES = 8;
inline constexpr double DEATH_STEP = 0.1;
inline constexpr double DEATH_PAUSE_AT = 1.0;  // the burst and the grave have been seen
inline constexpr int PLANE_FRAMES = 2;
inline constexpr double PLANE_STEP = 1.0 / 15.0;  // propeller blur
inline constexpr int SUBMARINE_FRAMES = 4;
inline constexpr double SUBMARINE_STEP = 1.0 / 8.0;

// IceStone (24 x 24): 0 nothing, 1-4 the ice closing, 5-8 the shards flying off.
inline constexpr int ICE_FRAMES = 9;
inline constexpr double ICE_STEP = 0.05;
inline constexpr double ICE_ALPHA = 0.75;  // the frozen figure shows through the block
// SpecialMoveVisualEffect (32 x 32): 0 nothing, 1-6 the special's ring, 7-14 the revive's light.
inline constexpr int EFFECT_FRAMES = 15;
inline constexpr double SPECIAL_STEP = 0.06;
inline constexpr double REVIVE_STEP = 0.1;

inline constexpr const char* DEATH_SHEET = "Sprites/Player/Death.png";
inline constexpr const char* PLANE_SHEET = "Sprites/Player/Plane.png";
inline constexpr const char* SUBMARINE_SHEET = "Sprites/Player/Submarine.png";
inline constexpr const char* ICE_STONE_SHEET = "Sprites/Player/IceStone.png";
inline constexpr const char* EFFECT_SHEET = "Sprites/Player/SpecialMoveVisualEffect.png";
inline constexpr const char* SHADOW_PICTURE = "Sprites/Player/Shadow.png";

// The screen around the fixed camera of a bonus level.
inline constexpr double BONUS_HALF_WIDTH = 320.0;
inline constexpr double BONUS_HALF_HEIGHT = 180.0;

}  // namespace game::player_tuning
