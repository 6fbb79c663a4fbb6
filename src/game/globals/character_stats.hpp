#pragma once
// Carries the chosen character's base statistics from character selection (or the saved run) to
// the player, which copies them when it is created. Never reset between runs.
#include <string>

#include "engine/node.hpp"

namespace game {

class CharacterStats : public td::Node {
 public:
  CharacterStats() : td::Node("CharacterStats") {}

  std::string character_name;
  int base_max_health = 0;
  int base_attack_damage = 0;
  int base_max_walk_speed = 0;  // whole pixels per second: a fractional speed is cut toward zero
  double base_fire_cooldown = 0.0;
  int base_greed = 0;
  double special_recover_multiplier = 0.0;
};

}  // namespace game
