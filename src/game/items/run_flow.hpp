#pragma once
// Steps of the run's flow that the trap door shares with the other ends of a run.
namespace td {
class Node;
}  // namespace td

namespace game {

class PlayerCharacter;

// Asks the camera's level sign to show the name of the current level.
void show_level_sign(td::Node& any);
// A won run's white, with its banner: "Victory" and the boss beaten (MapGenerator's last intro).
void fade_player_screen_to_victory(PlayerCharacter& player);
// A level loading calls off a victory's white that is still running (a test-mode shortcut can load
// one in the ending), so the new level is not played under a blank screen.
void clear_player_ending_fade(PlayerCharacter* player);

}  // namespace game
