#pragma once
// Values of the player that are ours to choose: tints, body size, shadow, the bonus levels' screen.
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

// The shadow falls under the feet (the picture's frames and offsets: data/clip_frames.hpp).
inline constexpr td::Vec2 SHADOW_POSITION{0.0, 6.0};
inline constexpr double SHADOW_ALPHA = 0.45;  // a soft shadow: the floor shows through
inline constexpr double ICE_ALPHA = 0.75;     // the frozen figure shows through the block
inline constexpr const char* SHADOW_PICTURE = "Sprites/Player/Shadow.png";

// The screen around the fixed camera of a bonus level.
inline constexpr double BONUS_HALF_WIDTH = 320.0;
inline constexpr double BONUS_HALF_HEIGHT = 180.0;

}  // namespace game::player_tuning
