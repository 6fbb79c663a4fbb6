#pragma once
// Templates of the hazards enemies and bosses leave in the level: the fire puff and the fire
// spiral, the three lasers, the bomb and the super bomb, each with its pictures, clips, areas,
// rays and sounds.
#include <string_view>

namespace td {
class SceneLibrary;
}

namespace game {

namespace hazard_scene_paths {
inline constexpr std::string_view FIRE = "Scenes/Enemies/Fire";
inline constexpr std::string_view FIRE_SPIRAL = "Scenes/Enemies/FireSpiral";
inline constexpr std::string_view LASER = "Scenes/Enemies/Laser";
inline constexpr std::string_view LARGE_LASER = "Scenes/Enemies/LargeLaser";
inline constexpr std::string_view ICE_LASER = "Scenes/Enemies/IceLaser";
inline constexpr std::string_view BOMB = "Scenes/Enemies/Bomb";
inline constexpr std::string_view SUPER_BOMB = "Scenes/Enemies/SuperBomb";
}  // namespace hazard_scene_paths

void register_hazard_scenes(td::SceneLibrary& library);

}  // namespace game
