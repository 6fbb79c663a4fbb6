#pragma once
// Steps of the run's flow that the trap door shares with the other ends and starts of a run.
namespace td {
class Node;
class SceneTree;
}  // namespace td

namespace game {

class PlayerCharacter;

// Asks the camera's level sign to show the name of the current level.
void show_level_sign(td::Node& any);
// Asks the player's screen fade to go to white (the victory's fade).
void fade_player_screen_to_white(PlayerCharacter& player);
// Starts a fresh run at `level` once the game world being freed this frame is gone: the drop
// counters are drawn anew, a new game world is added and the level generated.
void start_run_after_this_frame(td::SceneTree& tree, int level);
// The same, now: for a tree that holds the global objects and no game world.
void start_run_now(td::SceneTree& tree, int level);

}  // namespace game
