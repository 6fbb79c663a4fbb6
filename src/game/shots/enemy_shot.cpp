/*
 * Gives enemy shots their level guard and speed factor, and holds the tests that sort out what a
 * shot has touched. enter_level() has to run first, since it stores the references that the guard
 * and the factor read. The shot_rules functions keep no state: they go by the node's class, or by
 * its name where the meatball class is not available, and answer false for a null node.
 */
#include "game/shots/enemy_shot.hpp"

#include "game/enemies/enemy.hpp"
#include "game/shots/breakable.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

#if __has_include("game/allies/flying_meatball.hpp")
#include "game/allies/flying_meatball.hpp"
#define TRAPDOOR_HAS_FLYING_MEATBALL 1
#endif

namespace game::shot_rules {

bool is_enemy(const td::Node* body) { return dynamic_cast<const Enemy*>(body) != nullptr; }

bool is_flying_meatball(const td::Node* area) {
  // The name test further down reads through the pointer, so null has to leave here.
  if (!area) return false;
#ifdef TRAPDOOR_HAS_FLYING_MEATBALL
  return dynamic_cast<const FlyingMeatball*>(area) != nullptr;
#else
  // Until the companions exist their template names the area; the class test replaces this.
  return area->name == "FlyingMeatball";
#endif
}

bool break_crate_if_offered(td::Node* body) {
  if (auto* crate = dynamic_cast<Breakable*>(body)) {
    crate->break_crate();
    return true;
  }
  return false;
}

bool hurt_if_player(td::Node* body, bool freezing_attack) {
  if (auto* player = dynamic_cast<PlayerCharacter*>(body)) {
    player->take_damage(1, freezing_attack);
    return true;
  }
  return false;
}

}  // namespace game::shot_rules

namespace game {

void EnemyShot::enter_level(const td::Node& self) {
  Globals g = globals(self);
  map_generator_ = g.map_generator;
  settings_ = g.global_settings;
  level_is_which_has_spawned = g.map_generator ? g.map_generator->current_level : 0;
}

bool EnemyShot::level_has_changed() const {
  const MapGenerator* mg = map_generator_.get();
  // Without a map generator the answer is false, so a missing generator does not count as a level
  // change.
  return mg && mg->current_level != level_is_which_has_spawned;
}

double EnemyShot::speed_multiplier() const {
  const GlobalSettingsAndConstants* gs = settings_.get();
  // With no settings at hand the factor 1.0 leaves speeds as they are.
  return gs ? gs->enemy_bullet_speed_multiplier : 1.0;
}

MapGenerator* EnemyShot::map_generator() const { return map_generator_.get(); }

}  // namespace game
