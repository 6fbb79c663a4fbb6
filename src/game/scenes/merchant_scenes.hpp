#pragma once
// Templates of the two merchants: the camel shop with its carpets, bars and desert area, and the
// dealer with its circle, bar and depths area.
#include <string_view>

namespace td {
class SceneLibrary;
}

namespace game {

namespace merchant_scene_paths {
inline constexpr std::string_view CAMEL_SHOP = "Scenes/CamelShop";
inline constexpr std::string_view DEALER = "Scenes/Dealer";
}  // namespace merchant_scene_paths

void register_merchant_scenes(td::SceneLibrary& library);

}  // namespace game
