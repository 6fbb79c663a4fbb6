#pragma once
// Writes a roster character's base statistics into CharacterStats, as Play on the selection screen
// does (by name: at rank 1, for a run started from the command line or a test).
#include <string_view>

namespace game {

class CharacterStats;
struct RosterEntry;

void write_character_stats(CharacterStats& stats, const RosterEntry& entry);

// False, and nothing written, for a name that is not in the roster.
bool write_character_stats(CharacterStats& stats, std::string_view character_name);

}  // namespace game
