#pragma once
// What a character's upgrade rank costs and gives. The rank lives in the save file under the
// character's name; a character without one is at the first rank.
#include <array>

#include "game/data/roster.hpp"

namespace game {

inline constexpr int FIRST_RANK = 1;
inline constexpr int MAX_RANK = 5;

// Banked coins for the rank after `current_rank`; -1 once there is none.
constexpr int calculate_upgrade_cost(int current_rank) {
  constexpr std::array<int, 4> COSTS{5, 10, 50, 100};
  if (current_rank < FIRST_RANK || current_rank >= MAX_RANK) return -1;
  return COSTS[current_rank - FIRST_RANK];
}

// The roster entry as a character of `rank` plays it: each rank adds to what the ones below gave.
constexpr RosterEntry apply_rank_effects(RosterEntry e, int rank) {
  if (rank >= 2) {
    e.base_max_health += 1;
    e.menu_health += 1;
  }
  if (rank >= 3) {
    e.base_attack_damage += 1;
    e.menu_attack += 1;
  }
  if (rank >= 4) {
    // Stored as whole pixels per second: the fraction is cut, as the stats carry it.
    e.base_max_walk_speed = static_cast<int>(e.base_max_walk_speed * 1.1);
    e.base_fire_cooldown *= 0.95;
    e.menu_walk_speed += 1;
    e.menu_attack_speed += 1;
  }
  if (rank >= 5) {
    e.base_greed += 1;
    e.menu_greed += 1;
  }
  return e;
}

}  // namespace game
