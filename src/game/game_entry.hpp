#pragma once
// Where the program hands the tree to the game: builds the first screen from the options.
namespace td { class SceneTree; }

namespace trapdoor {

struct GameOptions;

void start_game(td::SceneTree& tree, const GameOptions& options);

}  // namespace trapdoor
