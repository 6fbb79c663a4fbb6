#pragma once
// Test mode's enemy key: each press places the next of the enemy kinds that no level's mix holds
// beside the player, so that each can be met, fought and photographed.
#include <array>
#include <string_view>

#include "game/data/enemy_kinds.hpp"

namespace game {

class PlayerCharacter;

// In the order the key goes through them, then round again.
inline constexpr std::array<const EnemyKind*, 3> TEST_MODE_ENEMIES{&enemy_kinds::PENGUIN_AGENT, &enemy_kinds::SHOTGUN_AGENT,
                                                                 &enemy_kinds::BIG_FOOT};

// Places TEST_MODE_ENEMIES[index % size] beside the player, in its level's enemy list so that it
// leaves with the level, and prints what it placed.
void place_test_mode_enemy(PlayerCharacter& player, int index);

}  // namespace game
