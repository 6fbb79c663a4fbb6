#pragma once
// The world of a run: the trap door, the depth-sorted EntityLayer into which everything created
// during a level goes, the player and the camera. Until the player and the trap door are built,
// plain nodes of their names stand in their places so the level can be generated and viewed.
#include <vector>

#include "engine/math.hpp"
#include "engine/node2d.hpp"

namespace td {
class Camera2D;
class YSort;
}  // namespace td

namespace game {

class GameWorld : public td::Node2D {
 public:
  GameWorld();

  td::Ref<td::YSort> entity_layer;     // "EntityLayer"
  td::Ref<td::Node2D> player_character;  // "PlayerCharacter" (stand-in until the player exists)
  td::Ref<td::Node2D> trap_door;       // "TrapDoor"
  td::Ref<td::Camera2D> camera;        // "PlayerCamera"

  // With no player to follow, the camera glides over the cave from cell to cell.
  bool scroll_view_over_cave = true;
  double scroll_speed = 2.0;         // glide factor per second toward the next stop
  double scroll_stop_time = 1.5;     // seconds at each stop before moving on
  std::vector<td::Vec2> scroll_stops;
  size_t scroll_index = 0;
  double scroll_timer = 0.0;

  // Takes the stops from the generated level: start, spawn cells in order, end.
  void plan_scroll_over_level();

  void _process(double dt) override;
};

}  // namespace game
