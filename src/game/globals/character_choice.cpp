/*
 * Fills the shared CharacterStats from one roster row. The overload taking a name finds the row
 * and hands it to the other, so both write the same fields.
 */
#include "game/globals/character_choice.hpp"

#include <string>

#include "game/data/roster.hpp"
#include "game/globals/character_stats.hpp"

namespace game {

bool write_character_stats(CharacterStats& stats, std::string_view character_name) {
  const auto index = roster_index(character_name);
  // Tests whether an index came back, not its value, so row 0 counts as found.
  if (!index) return false;
  write_character_stats(stats, ROSTER[*index]);
  return true;
}

void write_character_stats(CharacterStats& stats, const RosterEntry& e) {
  stats.character_name = std::string(e.char_name);
  stats.base_max_health = e.base_max_health;
  stats.base_attack_damage = e.base_attack_damage;
  stats.base_max_walk_speed = e.base_max_walk_speed;
  stats.base_fire_cooldown = e.base_fire_cooldown;
  stats.base_greed = e.base_greed;
  stats.special_recover_multiplier = e.character_special_multiplier;
}

}  // namespace game
