#pragma once
// Templates of the player's shots, registered under the paths the player's settings name: each
// built with its picture, clips, overlap area and collision settings.
#include <string_view>

namespace td {
class SceneLibrary;
}

namespace game {

namespace player_shot_scene_paths {
inline constexpr std::string_view BULLET = "Scenes/Bullet";
inline constexpr std::string_view SPLIT_SHOT_BULLET = "Scenes/PlayerSplitShotBullet";
inline constexpr std::string_view HOMING_BULLET = "Scenes/HomingBullet";
inline constexpr std::string_view PLAYER_BOMB = "Scenes/PlayerBomb";
inline constexpr std::string_view PLAYER_BUBBLE = "Scenes/PlayerBubble";
}  // namespace player_shot_scene_paths

void register_player_shot_scenes(td::SceneLibrary& library);

}  // namespace game
