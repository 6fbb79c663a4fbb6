#pragma once
// Where the hazards' templates are registered: the enemies and bosses that leave them in the level
// and test mode's hazard key create them by these paths.
#include <string_view>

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

}  // namespace game
