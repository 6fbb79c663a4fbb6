#pragma once
// The 22 power-ups in catalogue order: the identifier (also the granting operation's name and the
// value the save file stores), whether it can be held only once, and the name and one-line
// description the choice menu shows under its icon. The index of a row is its catalogue index.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct PowerUpInfo {
  std::string_view id;
  bool unique;
  std::string_view title;        // shown over the description; at most 18 characters
  std::string_view description;  // one line, at most 27 characters, so it fits under the icon
};

inline constexpr std::array<PowerUpInfo, 22> POWER_UP_CATALOGUE{{
    {"adenine", false, "Adenine", "+1 heart slot, filled"},
    {"steroids", false, "Steroids", "+1 damage on every shot"},
    {"anxiety", false, "Anxiety", "Fire 10% faster"},
    {"motor_skills", true, "Motor Skills", "Full speed while firing"},
    {"heart_eater", false, "Heart Eater", "Enemies drop hearts sooner"},
    {"lock_picker", false, "Lock Picker", "The key drops sooner"},
    {"flying_meatball", false, "Flying Meatball", "A meatball circles you"},
    {"devils_advocate", true, "Devil's Advocate", "An imp shoots homing shots"},
    {"chicken_ally", true, "Chicken Ally", "A chicken pecks your foes"},
    {"multishot", true, "Multishot", "3 shots at once, fire slower"},
    {"split_shot", true, "Split Shot", "Shots burst in 4, -1 damage"},
    {"chicken_hormones", true, "Chicken Hormones", "Your chicken: 11 dmg, fast"},
    {"extreme_focus", true, "Extreme Focus", "Enemy bullets 15% slower"},
    {"large_lungs", true, "Large Lungs", "Hits fill the special x2"},
    {"embryo", true, "Embryo", "One extra life"},
    {"deal_with_the_devil", false, "Deal with the Devil", "-1 heart slot"},
    {"pro_dealer", true, "Pro Dealer", "The dealer after every boss"},
    {"economic_growth", true, "Economic Growth", "The shop after every level"},
    {"prosperity", true, "Prosperity", "Every plain kill pays a coin"},
    {"explosive_chyme", true, "Explosive Chyme", "Every shot a bomb, 4x slower"},
    {"money_printer", true, "Money Printer", "Every coin counts double"},
    {"self_love", true, "Self Love", "Your bombs never hurt you"},
}};

inline constexpr int POWER_UP_COUNT = static_cast<int>(POWER_UP_CATALOGUE.size());

// Catalogue indices the offer draw names.
inline constexpr int MOTOR_SKILLS_INDEX = 3;
inline constexpr int SELF_LOVE_INDEX = 21;

// The catalogue index of an identifier, or none for a name outside the catalogue.
inline std::optional<int> power_up_index(std::string_view id) {
  for (int i = 0; i < POWER_UP_COUNT; ++i)
    if (POWER_UP_CATALOGUE[static_cast<size_t>(i)].id == id) return i;
  return std::nullopt;
}

// Data path of a power-up's 24 x 24 icon.
inline std::string power_up_icon_path(std::string_view id) { return "Sprites/PowerUps/" + std::string(id) + ".png"; }

}  // namespace game
