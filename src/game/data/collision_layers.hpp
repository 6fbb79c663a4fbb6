#pragma once
// Collision layer bits of the game's objects. A body or area sits on its own kind's bit and its
// mask names the kinds it must hear about; masks stay as narrow as the rules allow, because every
// bit saved is overlap tests saved in a crowded fight.
#include <cstdint>

namespace game::layers {

inline constexpr uint32_t WALL = 1u << 0;         // the tile layer and static walls (the engine default)
inline constexpr uint32_t PLAYER = 1u << 1;
inline constexpr uint32_t ENEMY = 1u << 2;
inline constexpr uint32_t PLAYER_SHOT = 1u << 3;
inline constexpr uint32_t ENEMY_SHOT = 1u << 4;
inline constexpr uint32_t CRATE = 1u << 5;
inline constexpr uint32_t ALLY = 1u << 6;         // the player's companions, flying meatballs included
inline constexpr uint32_t PICKUP = 1u << 7;
inline constexpr uint32_t MERCHANT = 1u << 8;

}  // namespace game::layers
