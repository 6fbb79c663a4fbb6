#pragma once
// Enemy kinds that the level lists name but that have no template yet, and the existing kind that
// stands in for each. A substitute is used only while the named kind's template is missing, so an
// entry becomes dead the moment its kind is registered; delete it then.
#include <array>
#include <string_view>

namespace game::enemy_kind_substitutes {

struct Substitute {
  std::string_view kind;
  std::string_view stand_in;
};

inline constexpr std::array<Substitute, 5> TABLE{{
    {"BombManiac", "Skeleton"},        // marches at the player along the axes: the skeleton's chase
    {"MadScientist", "Agent"},         // a wandering gunman: the agent
    {"WalkingHead", "Skeleton"},       // a fast head that hurts only by touch: the skeleton
    {"FrogEnemy", "Slime"},            // a hopping spitter: the slime
    {"FlameThrowerAgent", "Agent"},    // a slow gunman who sprays at the player: the agent
}};

// The stand-in for a kind, or an empty view when the table has none.
constexpr std::string_view stand_in_for(std::string_view kind) {
  for (const Substitute& s : TABLE)
    if (s.kind == kind) return s.stand_in;
  return {};
}

}  // namespace game::enemy_kind_substitutes
