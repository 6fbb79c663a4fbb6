#pragma once
// Every template the game creates objects from, registered once when the program-wide objects
// are made, so any tree that holds them can generate and fill a level.
namespace td {
class SceneLibrary;
}

namespace game {

void register_game_scenes(td::SceneLibrary& library);

}  // namespace game
