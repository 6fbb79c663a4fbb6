#pragma once
// The names the game gives its levels: the level sign shows them, and a finished run's summary
// says how far it went by them.
#include <string>

#include "game/data/level_ids.hpp"

namespace game {

namespace level_names_detail {
struct NamedLevel {
  int level;
  const char* name;
};
// Levels with a name of their own; levels 1 to 16 are named by their world.
inline constexpr NamedLevel NAMED_LEVELS[] = {
    {17, "Haunted Mansion"}, {18, "Second Floor"}, {19, "Attic - The End"}, {50, "Desert"}, {60, "Depths"},
};
inline constexpr const char* WORLD_NAMES[] = {"Lab Catacombs", "Laboratory", "Haunted Woods", "Haunted Woods"};
}  // namespace level_names_detail

// "Laboratory 2", "Depths"; empty for a level without a name.
inline std::string level_name(int level) {
  using namespace level_names_detail;
  if (level >= level_ids::FIRST_STORY_LEVEL && level <= level_ids::LAST_STORY_LEVEL_RULES)
    return std::string(WORLD_NAMES[(level - 1) / 4]) + " " + std::to_string((level - 1) % 4 + 1);
  for (const NamedLevel& n : NAMED_LEVELS)
    if (n.level == level) return n.name;
  return {};
}

}  // namespace game
