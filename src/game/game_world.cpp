#include "game/game_world.hpp"

#include "engine/camera2d.hpp"
#include "engine/y_sort.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/camera/player_camera.hpp"
#include "game/scenes/player_camera_scene.hpp"
#include "game/scenes/player_character_scene.hpp"
#include "game/camera/screen_fading_node.hpp"
#include "game/items/key_pickup_indicator.hpp"
#include "game/items/trap_door.hpp"
#include "game/scenes/item_scenes.hpp"

namespace game {

namespace {
// Enough stops for a tour of the whole cave without the view flicking between neighbours.
constexpr size_t MAX_SCROLL_STOPS = 12;
}  // namespace

GameWorld::GameWorld() : td::Node2D("GameWorld") {
  // The door lies on the floor, under everything that moves.
  // [Level flow, additive: the real trap door.]
  trap_door = add(make_trap_door());
  entity_layer = add(std::make_unique<td::YSort>("EntityLayer"));
  // [Player work, additive: the real player replaces the stand-in; the camera follows it.]
  player_character = entity_layer->add(make_player_character());
  // [Level flow, additive: the arrow to a far key hangs under the player, so it stays centred on it.]
  player_character->add_child(make_key_pickup_indicator());
  // [Camera work, additive: the player's screen fade, and the real camera, which follows the player itself.]
  player_character->add_child(make_screen_fading_node());
  scroll_view_over_cave = false;
  camera = add(make_player_camera());
}

void GameWorld::plan_scroll_over_level() {
  scroll_stops.clear();
  scroll_index = 0;
  scroll_timer = 0.0;
  MapGenerator* gen = globals(*this).map_generator;
  if (!gen) return;
  scroll_stops.push_back(MapGenerator::cell_center(gen->start_tile));
  const auto& cells = gen->spawn_tiles_after_trimming;
  const size_t step = cells.size() / MAX_SCROLL_STOPS + 1;
  for (size_t i = 0; i < cells.size(); i += step) scroll_stops.push_back(MapGenerator::cell_center(cells[i]));
  scroll_stops.push_back(MapGenerator::cell_center(gen->end_tile));
  if (td::Camera2D* cam = camera.get()) cam->position = scroll_stops.front();
}

void GameWorld::_process(double dt) {
  td::Camera2D* cam = camera.get();
  if (!cam) return;
  if (!scroll_view_over_cave || scroll_stops.empty()) {
    if (dynamic_cast<PlayerCamera*>(cam)) return;  // [Camera work: it follows the player on its own.]
    if (td::Node2D* p = player_character.get()) cam->position = p->global_position();
    return;
  }
  const td::Vec2 target = scroll_stops[scroll_index];
  cam->position += (target - cam->position) * (scroll_speed * dt);
  scroll_timer += dt;
  if (scroll_timer >= scroll_stop_time) {
    scroll_timer = 0.0;
    scroll_index = (scroll_index + 1) % scroll_stops.size();
  }
}

}  // namespace game
