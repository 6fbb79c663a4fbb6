#pragma once
// Templates of the pickups: each with its shadow, its picture and looping clip, its overlap area
// and the collision settings that let it hear the player and the walls.
#include <string_view>

namespace td {
class SceneLibrary;
}

namespace game {

namespace pickup_scene_paths {
inline constexpr std::string_view HEART = "Scenes/Props/HeartPickup";
inline constexpr std::string_view COIN = "Scenes/Props/CoinPickup";
inline constexpr std::string_view POWER_UP = "Scenes/Props/PowerUpPickup";
inline constexpr std::string_view MANA_POTION = "Scenes/Props/ManaPotionPickup";
inline constexpr std::string_view SACK_OF_COINS = "Scenes/Props/SackOFCoinsPickup";
inline constexpr std::string_view EMBRYO = "Scenes/Props/EmbryoPickup";
}  // namespace pickup_scene_paths

// Values of the pickups' looks that are ours to choose.
namespace pickup_looks {
inline constexpr double RADIUS = 7.0;          // about the 12-16 px pictures: taken when the feet touch it
inline constexpr double HEART_FRAME = 0.18;    // a calm bob, about 1.4 beats a second
inline constexpr double COIN_FRAME = 0.09;     // a quick spin glints from afar
inline constexpr double CHEST_FRAME = 0.2;
inline constexpr double POTION_FRAME = 0.2;
inline constexpr double SACK_FRAME = 0.15;
inline constexpr double EMBRYO_FRAME = 0.2;
inline constexpr double SHADOW_ALPHA = 0.45;   // as soft as the key's
}  // namespace pickup_looks

void register_pickup_scenes(td::SceneLibrary& library);

}  // namespace game
