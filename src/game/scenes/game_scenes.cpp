/*
 * Fills one scene library with all the game's templates by passing it to each group's register
 * function in turn.
 */
#include "game/scenes/game_scenes.hpp"

#include "game/scenes/ally_scenes.hpp"
#include "game/scenes/bonus_level_scenes.hpp"
#include "game/scenes/boss_scenes.hpp"
#include "game/scenes/enemy_scenes.hpp"
#include "game/scenes/hazard_scenes.hpp"
#include "game/scenes/item_scenes.hpp"
#include "game/scenes/menu_scenes.hpp"
#include "game/scenes/merchant_scenes.hpp"
#include "game/scenes/pickup_scenes.hpp"
#include "game/scenes/player_shot_scenes.hpp"

namespace game {

// A new group of scenes has to be added here, or its paths stay unknown to the library. The other
// enemies come in through register_enemy_scenes.
void register_game_scenes(td::SceneLibrary& library) {
  register_ally_scenes(library);
  register_enemy_scenes(library);
  register_hazard_scenes(library);
  register_boss_scenes(library);
  register_item_scenes(library);
  register_pickup_scenes(library);
  register_player_shot_scenes(library);
  register_menu_scenes(library);
  register_bonus_level_scenes(library);
  register_merchant_scenes(library);
}

}  // namespace game
