/*
 * Lets a player's shot remember its level, reach the player and the camera, and judge what it
 * touches. enter_level() has to run first, because the accessors read the references it stores;
 * only the camera is looked up later. The player_shot_rules functions keep no state, and
 * as_enemy() is the filter that keeps dead enemies out of the nearest-enemy search.
 */
#include "game/shots/player_bullet_rules.hpp"

#include <limits>

#include "engine/node2d.hpp"
#include "engine/scene_tree.hpp"
#include "game/enemies/enemy.hpp"
#include "game/shots/enemy_shot.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/camera/camera_services.hpp"
#include "game/player/player_character.hpp"

namespace game {

void PlayerShot::enter_level(const td::Node& self) {
  Globals g = globals(self);
  map_generator_ = g.map_generator;
  level_is_which_has_spawned = g.map_generator ? g.map_generator->current_level : 0;
  PlayerCharacter* p = g.map_generator ? g.map_generator->player.get() : nullptr;
  // The search by name is used only if the generator is missing or holds no player; both may fail,
  // so shooter() can be null.
  if (!p && self.get_tree()) p = dynamic_cast<PlayerCharacter*>(self.get_tree()->find_node("PlayerCharacter"));
  player_ = p;
  // The reference takes a non-const node, hence the cast. It is kept so that camera_node() can
  // reach the tree later.
  self_ = td::Ref<td::Node>(const_cast<td::Node*>(&self));
}

bool PlayerShot::level_has_changed() const {
  const MapGenerator* mg = map_generator_.get();
  return mg && mg->current_level != level_is_which_has_spawned;
}

int PlayerShot::current_level() const {
  const MapGenerator* mg = map_generator_.get();
  // Falling back to the recorded level agrees with level_has_changed(), which reports no change
  // without a generator.
  return mg ? mg->current_level : level_is_which_has_spawned;
}

PlayerCharacter* PlayerShot::shooter() const { return player_.get(); }
MapGenerator* PlayerShot::map_generator() const { return map_generator_.get(); }

td::Node* PlayerShot::camera_node() const {
  const td::Node* self = self_.get();
  // A failed search leaves the cache empty, so the next call searches again. The member is mutable
  // because this const method fills it.
  if (!camera_.get() && self && self->get_tree())
    camera_ = td::Ref<td::Node>(self->get_tree()->find_node("PlayerCamera"));
  return camera_.get();
}

CameraServices* PlayerShot::camera() const { return dynamic_cast<CameraServices*>(camera_node()); }

namespace player_shot_rules {

bool is_player(const td::Node* body) { return dynamic_cast<const PlayerCharacter*>(body) != nullptr; }

Enemy* as_enemy(td::Node* body) {
  auto* e = dynamic_cast<Enemy*>(body);
  return e && !e->has_died ? e : nullptr;
}

void damage_by_gated_rule(Enemy& enemy, const PlayerCharacter* player) {
  if (enemy.is_boss && !enemy.is_active) return;
  if (!player) return;  // no shooter to read the damage from: the shot only bursts
  enemy.take_damage(player->attack_damage, player->global_position());
}

// The qualifier matters: without it the name would resolve to this same function, which would call
// itself without end.
void break_crate_if_offered(td::Node* body) { shot_rules::break_crate_if_offered(body); }

Enemy* closest_enemy_of_level(const MapGenerator* map, td::Vec2 from) {
  if (!map) return nullptr;
  Enemy* best = nullptr;
  // Starting from infinity lets the first living enemy win whatever its distance.
  double best_d = std::numeric_limits<double>::infinity();
  for (const td::Ref<td::Node>& r : map->enemy_references) {
    Enemy* e = as_enemy(r.get());
    if (!e) continue;
    // Squared distances keep the same order as real ones: an enemy 3 across and 4 down scores 25
    // and beats one 6 across, which scores 36.
    const double d = e->global_position().distance_squared_to(from);
    if (d < best_d) {  // strictly nearer: the first in list order wins a tie
      best_d = d;
      best = e;
    }
  }
  return best;
}

}  // namespace player_shot_rules
}  // namespace game
