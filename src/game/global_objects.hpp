#pragma once
// Creates the seven program-wide objects under the root, in their fixed order, before the first
// screen: being the root's first children they update before every screen and the game world.
// The player's settings (PlayerSettings) follow them.
#include "engine/scene_tree.hpp"

namespace game {

struct BuildSwitches {
  bool is_mobile_version = false;  // the phone build (--touch)
  bool is_on_test_mode = false;    // developer mode (--test-mode)
};

void create_global_objects(td::SceneTree& tree, const BuildSwitches& switches);

}  // namespace game
