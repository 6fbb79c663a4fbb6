#pragma once
// The eight playable characters in roster order: base statistics, the figures the selection screen
// shows as pips, the special's description and the special move itself.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

// What a character's special move does (PlayerCharacter::special_move carries each out).
enum class SpecialMove { HomingShots, RecoverHeart, FreePowerUp, SlowEnemyBullets, FourCoins, Berserk, ExtraLife, Bubbles };

struct RosterEntry {
  std::string_view char_name;
  std::string_view image;  // relative to the data folder
  int base_max_health;
  int base_attack_damage;
  int base_max_walk_speed;
  double base_fire_cooldown;
  int base_greed;
  double character_special_multiplier;
  int menu_health;
  int menu_attack;
  int menu_walk_speed;
  int menu_attack_speed;
  int menu_greed;
  std::string_view special_description;
  SpecialMove special;
};

inline constexpr std::array<RosterEntry, 8> ROSTER{{
    {"RD-001_Alpha", "Sprites/Character/RD-001_Alpha/RD-001_Alpha0.png", 5, 3, 140, 0.17, 0, 1.1, 3, 3, 5, 4, 0,
     "special: fires several homing projectiles", SpecialMove::HomingShots},
    {"Epsilon_201-B", "Sprites/Character/Epsilon_201-B/Epsilon_201-B1.png", 6, 3, 130, 0.21, 0, 0.65, 5, 3, 3, 3, 0,
     "special: recover 1 heart", SpecialMove::RecoverHeart},
    {"Onigiri", "Sprites/Character/Onigiri/Onigiri1.png", 1, 2, 140, 0.19, 0, 0.7, 1, 2, 4, 3, 0,
     "special: you get a free power up", SpecialMove::FreePowerUp},
    {"3Eyes", "Sprites/Character/3Eyes/3Eyes1.png", 5, 3, 150, 0.16, 0, 1.1, 5, 3, 5, 4, 0,
     "special: extremely slower enemy bullets for 15 seconds", SpecialMove::SlowEnemyBullets},
    {"Coinlike", "Sprites/Character/Coinlike/Coinlike1.png", 3, 3, 140, 0.21, 1, 0.7, 3, 3, 3, 3, 1,
     "special: you get 4 coins", SpecialMove::FourCoins},
    {"Toothlike", "Sprites/Character/Toothlike/Toothlike1.png", 7, 3, 130, 0.21, 0, 0.65, 5, 3, 3, 3, 0,
     "special: enters berserk mode for 5 seconds", SpecialMove::Berserk},
    {"Mummy", "Sprites/Character/Mummy/Mummy1.png", 1, 2, 130, 0.21, 1, 0.6, 1, 2, 3, 3, 1,
     "special: you get an extra life", SpecialMove::ExtraLife},
    {"Fish", "Sprites/Character/Fish/Fish1.png", 6, 4, 140, 0.21, 1, 1.0, 6, 4, 4, 3, 1,
     "special: attacks with multiple bubbles", SpecialMove::Bubbles},
}};

// Index of a roster name, or nothing for a name that is not in the roster.
constexpr std::optional<size_t> roster_index(std::string_view name) {
  for (size_t i = 0; i < ROSTER.size(); ++i)
    if (ROSTER[i].char_name == name) return i;
  return std::nullopt;
}

}  // namespace game
