#pragma once
// Templates of the companions the power-ups bring: the chicken, the flying meatball and the
// devil's advocate, with their pictures, clips, bodies, areas and sounds.
#include <string_view>

namespace td {
class SceneLibrary;
}

namespace game {

namespace ally_scene_paths {
inline constexpr std::string_view CHICKEN_ALLY = "Scenes/ChickenAlly";
inline constexpr std::string_view FLYING_MEATBALL = "Scenes/FlyingMeatball";
inline constexpr std::string_view DEVILS_ADVOCATE = "Scenes/DevilsAdvocate";
}  // namespace ally_scene_paths

void register_ally_scenes(td::SceneLibrary& library);

}  // namespace game
