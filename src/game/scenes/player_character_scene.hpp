#pragma once
// The player's template: the shadow, Body with its clip player and every character's clips, the ice
// block, the special effect, the four countdowns and the power-up menu. ScreenFadingNode and
// DeathMenu have builders of their own; the game world adds them to the player it creates.
#include <memory>
#include <string>
#include <string_view>

namespace game {

class PlayerCharacter;

// Data path of a character's animation sheet ("Sprites/Character/Fish/Fish.png").
std::string character_sheet_path(std::string_view character_name);

std::unique_ptr<PlayerCharacter> make_player_character();

}  // namespace game
