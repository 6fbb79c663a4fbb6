#pragma once
// Grants a power-up by its identifier, the way choosing it in the power-up menu does: its effect on
// the player, and the identifier appended to `collected_power_ups`. The saver's replay of a saved
// run goes through here, so an identifier read from a file is looked up, never called by name.
#include <string_view>

namespace game {

class PlayerCharacter;

// False, with nothing done, for an identifier that is not in the catalogue.
bool grant_power_up(PlayerCharacter& player, std::string_view identifier);

}  // namespace game
