#pragma once
// Continuing the run kept in the save file: the main menu's load button, and --continue.
namespace td {
class SceneTree;
}

namespace game {

class GameSaver;

// The level the saved run continues on, or 0 when there is none to continue (nothing saved, or a
// damaged file whose level is no story level).
int saved_run_level(const GameSaver& saver);
// What the load button does before the game world exists: the drop counters and master mode of the
// saved run restored, and the saver told that the next player continues it. Returns the level to
// generate, 0 (and nothing changed) without a run to continue.
int prepare_saved_run(td::SceneTree& tree);
// The whole continuation at once, for a tree that holds the global objects and no game world: the
// world, the saved level and its player with the saved figures. False without a run to continue.
bool continue_saved_run_now(td::SceneTree& tree);
// Says which run was continued, once its level and player exist: the level, character, health,
// coins, lives and power-ups.
void print_continued_run(td::SceneTree& tree);

}  // namespace game
