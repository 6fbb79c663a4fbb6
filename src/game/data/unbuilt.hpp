#pragma once
// Stand-ins for the parts of the game that are not built yet, each with the console line it prints
// in place of the real behaviour. The work that builds a part deletes its row here.
#include <array>
#include <string_view>

namespace game::unbuilt {

// Power-up menu and its catalogue: a power-up replayed from a saved run is recorded again, without
// its effect. `grant_power_up` (game/player/power_up_grant.cpp) is the one place that reads this.
inline constexpr std::array<std::string_view, 22> POWER_UP_IDENTIFIERS{
    "adenine",       "steroids",         "anxiety",       "motor_skills",        "heart_eater",
    "lock_picker",   "flying_meatball",  "devils_advocate", "chicken_ally",      "multishot",
    "split_shot",    "chicken_hormones", "extreme_focus", "large_lungs",         "embryo",
    "deal_with_the_devil", "pro_dealer", "economic_growth", "prosperity",        "explosive_chyme",
    "money_printer", "self_love"};
inline constexpr std::string_view POWER_UP_MENU_LINE =
    "o menu de power-ups ainda não existe: o power-up fica registrado, sem efeito";

}  // namespace game::unbuilt
