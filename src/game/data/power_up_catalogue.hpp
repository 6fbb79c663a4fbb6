#pragma once
// The 22 power-ups in catalogue order: the identifier (also the granting operation's name and the
// value the save file stores), whether it can be held only once, and the name and one-line
// description the choice menu shows under its icon. The index of a row is its catalogue index.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The identifiers, each written here once; code names a power-up by these.
namespace power_up {
inline constexpr std::string_view ADENINE = "adenine";
inline constexpr std::string_view STEROIDS = "steroids";
inline constexpr std::string_view ANXIETY = "anxiety";
inline constexpr std::string_view MOTOR_SKILLS = "motor_skills";
inline constexpr std::string_view HEART_EATER = "heart_eater";
inline constexpr std::string_view LOCK_PICKER = "lock_picker";
inline constexpr std::string_view FLYING_MEATBALL = "flying_meatball";
inline constexpr std::string_view DEVILS_ADVOCATE = "devils_advocate";
inline constexpr std::string_view CHICKEN_ALLY = "chicken_ally";
inline constexpr std::string_view MULTISHOT = "multishot";
inline constexpr std::string_view SPLIT_SHOT = "split_shot";
inline constexpr std::string_view CHICKEN_HORMONES = "chicken_hormones";
inline constexpr std::string_view EXTREME_FOCUS = "extreme_focus";
inline constexpr std::string_view LARGE_LUNGS = "large_lungs";
inline constexpr std::string_view EMBRYO = "embryo";
inline constexpr std::string_view DEAL_WITH_THE_DEVIL = "deal_with_the_devil";
inline constexpr std::string_view PRO_DEALER = "pro_dealer";
inline constexpr std::string_view ECONOMIC_GROWTH = "economic_growth";
inline constexpr std::string_view PROSPERITY = "prosperity";
inline constexpr std::string_view EXPLOSIVE_CHYME = "explosive_chyme";
inline constexpr std::string_view MONEY_PRINTER = "money_printer";
inline constexpr std::string_view SELF_LOVE = "self_love";
}  // namespace power_up

struct PowerUpInfo {
  std::string_view id;
  bool unique;
  std::string_view title;        // shown over the description; at most 18 characters
  std::string_view description;  // one line, at most 27 characters, so it fits under the icon
};

inline constexpr std::array<PowerUpInfo, 22> POWER_UP_CATALOGUE{{
    {power_up::ADENINE, false, "Adenine", "+1 heart slot, filled"},
    {power_up::STEROIDS, false, "Steroids", "+1 damage on every shot"},
    {power_up::ANXIETY, false, "Anxiety", "Fire 10% faster"},
    {power_up::MOTOR_SKILLS, true, "Motor Skills", "Full speed while firing"},
    {power_up::HEART_EATER, false, "Heart Eater", "Enemies drop hearts sooner"},
    {power_up::LOCK_PICKER, false, "Lock Picker", "The key drops sooner"},
    {power_up::FLYING_MEATBALL, false, "Flying Meatball", "A meatball circles you"},
    {power_up::DEVILS_ADVOCATE, true, "Devil's Advocate", "An imp shoots homing shots"},
    {power_up::CHICKEN_ALLY, true, "Chicken Ally", "A chicken pecks your foes"},
    {power_up::MULTISHOT, true, "Multishot", "3 shots at once, fire slower"},
    {power_up::SPLIT_SHOT, true, "Split Shot", "Shots burst in 4, -1 damage"},
    {power_up::CHICKEN_HORMONES, true, "Chicken Hormones", "Your chicken: 11 dmg, fast"},
    {power_up::EXTREME_FOCUS, true, "Extreme Focus", "Enemy bullets 15% slower"},
    {power_up::LARGE_LUNGS, true, "Large Lungs", "Hits fill the special x2"},
    {power_up::EMBRYO, true, "Embryo", "One extra life"},
    {power_up::DEAL_WITH_THE_DEVIL, false, "Deal with the Devil", "-1 heart slot"},
    {power_up::PRO_DEALER, true, "Pro Dealer", "The dealer after every boss"},
    {power_up::ECONOMIC_GROWTH, true, "Economic Growth", "The shop after every level"},
    {power_up::PROSPERITY, true, "Prosperity", "Every plain kill pays a coin"},
    {power_up::EXPLOSIVE_CHYME, true, "Explosive Chyme", "Every shot a bomb, 4x slower"},
    {power_up::MONEY_PRINTER, true, "Money Printer", "Every coin counts double"},
    {power_up::SELF_LOVE, true, "Self Love", "Your bombs never hurt you"},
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
