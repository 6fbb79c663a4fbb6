#pragma once
// Test mode's hazard key: each press places the next hazard of the list near the player, as its
// users would set it up, so every hazard can be seen, heard and photographed without its enemy.
#include <array>
#include <string_view>

#include "engine/math.hpp"

namespace game {

class PlayerCharacter;

// In the order the key goes through them, then round again.
inline constexpr std::array<std::string_view, 8> TEST_MODE_HAZARDS{
    "Fire", "FireSpiral", "Laser", "LargeLaser", "IceLaser", "Bomb", "SuperBomb", "thrown Bomb"};

// A spot up to `distance` from the player on the side with the most open floor, short of the wall.
td::Vec2 test_mode_spot_beside(const PlayerCharacter& player, double distance);

// Places TEST_MODE_HAZARDS[index % size] around the player (in its parent, the EntityLayer) and
// prints what it placed.
void place_test_mode_hazard(PlayerCharacter& player, int index);

}  // namespace game
