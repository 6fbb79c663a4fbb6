#pragma once
// The world of a run: the trap door, the depth-sorted EntityLayer into which everything created
// during a level goes, the player (with the arrow to a far key and its screen fade) and the camera
// that follows it.
#include "engine/node2d.hpp"

namespace td {
class Camera2D;
class YSort;
}  // namespace td

namespace game {

class GameWorld : public td::Node2D {
 public:
  GameWorld();

  td::Ref<td::YSort> entity_layer;       // "EntityLayer"
  td::Ref<td::Node2D> player_character;  // "PlayerCharacter"
  td::Ref<td::Node2D> trap_door;         // "TrapDoor"
  td::Ref<td::Camera2D> camera;          // "PlayerCamera"
};

}  // namespace game
