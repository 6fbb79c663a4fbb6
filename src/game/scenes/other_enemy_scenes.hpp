#pragma once
// Templates of the enemy kinds outside the worlds' mixes: the penguin agent, the shotgun agent
// and the big foot, ready to be placed like any kind; and the mini piranha of the Giant Piranha's
// schools.
namespace td {
class SceneLibrary;
}

namespace game {

void register_other_enemy_scenes(td::SceneLibrary& library);

}  // namespace game
