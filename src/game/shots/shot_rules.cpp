/*
 * Tells what a shot has met by casting the node to a concrete class, so a null node matches
 * nothing, and deals the damage that goes with it. The functions keep no state: the caller passes
 * in the body, the player or the map. The crate and player rules return whether they applied, so a
 * caller can try one after another.
 */
#include "game/shots/shot_rules.hpp"

#include <limits>

#include "game/allies/flying_meatball.hpp"
#include "game/enemies/enemy.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/breakable.hpp"


namespace game::shot_rules {

bool is_player(const td::Node* body) { return dynamic_cast<const PlayerCharacter*>(body) != nullptr; }

bool is_enemy(const td::Node* body) { return dynamic_cast<const Enemy*>(body) != nullptr; }

Enemy* as_enemy(td::Node* body) {
  auto* e = dynamic_cast<Enemy*>(body);
  // is_enemy makes no such test, so a dead enemy still counts there but gives null here.
  return e && !e->has_died ? e : nullptr;
}

void damage_by_gated_rule(Enemy& enemy, const PlayerCharacter* player) {
  if (enemy.is_boss && !enemy.is_active) return;
  if (!player) return;  // no shooter to read the damage from: the shot only bursts
  // Read at the moment of the hit, so a change of attack_damage during the flight counts.
  enemy.take_damage(player->attack_damage, player->global_position());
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

bool is_flying_meatball(const td::Node* area) { return dynamic_cast<const FlyingMeatball*>(area) != nullptr; }

Enemy* closest_enemy_of_level(const MapGenerator* map, td::Vec2 from) {
  if (!map) return nullptr;
  Enemy* best = nullptr;
  double best_d = std::numeric_limits<double>::infinity();
  for (const td::Ref<td::Node>& r : map->enemy_references) {
    Enemy* e = as_enemy(r.get());
    if (!e) continue;
    // Squared distances sort like real ones without a square root: 3 and 4 pixels compare as 9 and
    // 16.
    const double d = e->global_position().distance_squared_to(from);
    if (d < best_d) {  // strictly nearer: the first in list order wins a tie
      best_d = d;
      best = e;
    }
  }
  return best;
}

}  // namespace game::shot_rules
