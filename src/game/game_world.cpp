#include "game/game_world.hpp"

#include "engine/camera2d.hpp"
#include "engine/y_sort.hpp"
#include "game/camera/player_camera.hpp"
#include "game/camera/screen_fading_node.hpp"
#include "game/items/key_pickup_indicator.hpp"
#include "game/items/trap_door.hpp"
#include "game/player/player_character.hpp"
#include "game/scenes/item_scenes.hpp"
#include "game/scenes/player_camera_scene.hpp"
#include "game/scenes/player_character_scene.hpp"
#include "game/scenes/in_run_menu_scenes.hpp"
#include "game/player/death_menu.hpp"

namespace game {

GameWorld::GameWorld() : td::Node2D("GameWorld") {
  // The door lies on the floor, under everything that moves.
  trap_door = add(make_trap_door());
  entity_layer = add(std::make_unique<td::YSort>("EntityLayer"));
  player_character = entity_layer->add(make_player_character());
  // The arrow to a far key hangs under the player, so it stays centred on it.
  player_character->add_child(make_key_pickup_indicator());
  player_character->add_child(make_screen_fading_node());
  // The player's death menu, over its fade.
  player_character->add_child(make_death_menu());
  camera = add(make_player_camera());
}

}  // namespace game
