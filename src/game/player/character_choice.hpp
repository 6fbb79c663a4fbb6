#pragma once
// Writes a roster character's base statistics into CharacterStats, as Play on the selection screen
// does at rank 1 (a run started from the command line, a test).
#include <string_view>

namespace game {

class CharacterStats;

// False, and nothing written, for a name that is not in the roster.
bool write_character_stats(CharacterStats& stats, std::string_view character_name);

}  // namespace game
