#pragma once
// How the screens outside a run hand over to each other and to a run: the next screen joins the
// root at the end of the frame while the one that asked frees itself, and a run's world is in
// place before its level is generated.
#include <functional>
#include <memory>
#include <string_view>

namespace td {
class Node;
class SceneTree;
}  // namespace td

namespace game {

class GameWorld;

// Adds an instance of the template under the root at the end of the frame.
void open_screen(td::SceneTree& tree, std::string_view template_path);
// Adds the world under the root at the end of the frame and generates the level at
// MapGenerator.current_level right after it has entered; then calls `generated`, if given.
void add_world_then_generate(td::SceneTree& tree, std::unique_ptr<td::Node> world,
                             std::function<void(td::SceneTree&)> generated = {});
// How a run ended, as the coin tally's heading says it.
enum class RunEnd { Won, Lost, Left };

// The last step of every end of a run, once the saver's steps are done: opens the coin tally,
// takes the level down and frees the game world, and counts the run among the player's finished
// ones (the first ones show the controls in level 1).
void open_coin_tally(td::SceneTree& tree, RunEnd end, std::string_view tally_template = "Scenes/CoinEarnerScene");

}  // namespace game
