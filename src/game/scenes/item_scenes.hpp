#pragma once
// Templates of the level-flow items: the key an enemy drops, the plain key, the arrow that points
// at a far key, and the trap door, each with its pictures, clips and collision settings.
#include <memory>
#include <string_view>

namespace td {
class SceneLibrary;
}

namespace game {

class TrapDoor;
class KeyPickupIndicator;

namespace item_scene_paths {
inline constexpr std::string_view KEY_PICKUP = "Scenes/Props/KeyPickup";
inline constexpr std::string_view KEY = "Scenes/Props/Key";
inline constexpr std::string_view KEY_PICKUP_INDICATOR = "Scenes/KeyPickupIndicator";
inline constexpr std::string_view TRAP_DOOR = "Scenes/TrapDoor";
}  // namespace item_scene_paths

namespace item_looks {
inline constexpr double KEY_RADIUS = 7.0;        // about the 14 px key
inline constexpr double DOOR_RADIUS = 14.0;      // the hatch's middle: the player's feet must be on it
inline constexpr double SHADOW_ALPHA = 0.45;     // as soft as the other shadows: the floor shows through
inline constexpr int OVERLAY_Z = 50;             // the bar and signs show over everything in the level
}  // namespace item_looks

std::unique_ptr<TrapDoor> make_trap_door();
std::unique_ptr<KeyPickupIndicator> make_key_pickup_indicator();
void register_item_scenes(td::SceneLibrary& library);

}  // namespace game
