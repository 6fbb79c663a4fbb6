#pragma once
// Templates of the enemy kinds outside the worlds' mixes: the penguin agent, the shotgun agent
// and the big foot, ready to be placed like any kind; and the mini piranha of the Giant Piranha's
// schools.
#include <string_view>

namespace td {
class SceneLibrary;
}

namespace game {

namespace enemy_scene_paths {
inline constexpr std::string_view PENGUIN_AGENT = "Scenes/Enemies/PenguinAgent";
inline constexpr std::string_view SHOTGUN_AGENT = "Scenes/Enemies/ShotgunAgent";
inline constexpr std::string_view BIG_FOOT = "Scenes/Enemies/BigFoot";
inline constexpr std::string_view MINI_PIRANHA = "Scenes/Enemies/MiniPiranha";
}  // namespace enemy_scene_paths

void register_other_enemy_scenes(td::SceneLibrary& library);

}  // namespace game
