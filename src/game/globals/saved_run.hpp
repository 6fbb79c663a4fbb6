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
// Says which run was continued, once its level and player exist: the level, character, health,
// coins, lives and power-ups.
void print_continued_run(td::SceneTree& tree);

}  // namespace game
