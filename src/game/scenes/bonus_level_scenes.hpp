#pragma once
// Templates of the two bonus levels (backdrop, drifting scenery, the near band) and of the
// Depths' rising bubble.
#include <string_view>

namespace td {
class SceneLibrary;
}

namespace game {

namespace bonus_scene_paths {
inline constexpr std::string_view DESERT_LEVEL = "Scenes/DesertLevel";
inline constexpr std::string_view DEPTHS_LEVEL = "Scenes/DepthsLevel";
inline constexpr std::string_view DEPTHS_BUBBLE = "Scenes/DepthsBubble";
}  // namespace bonus_scene_paths

void register_bonus_level_scenes(td::SceneLibrary& library);

}  // namespace game
