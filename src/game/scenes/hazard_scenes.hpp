#pragma once
// Templates of the hazards enemies and bosses leave in the level: the fire puff and the fire
// spiral, the three lasers, the bomb and the super bomb, each with its pictures, clips, areas,
// rays and sounds.
#include "game/data/hazard_scene_paths.hpp"

namespace td {
class SceneLibrary;
}

namespace game {

void register_hazard_scenes(td::SceneLibrary& library);

}  // namespace game
