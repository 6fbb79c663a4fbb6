#pragma once
// The hit rules shots share: who is the player, who is an enemy, the gated damage that spares a
// sleeping boss, crates, and the flying meatball that bursts enemy shots.
#include "engine/math.hpp"

namespace td {
class Node;
}

namespace game {

class Enemy;
class MapGenerator;
class PlayerCharacter;

namespace shot_rules {

bool is_player(const td::Node* body);
// Enemy shots pass through enemies (bosses and clones included).
bool is_enemy(const td::Node* body);
// The enemy (boss or not) the body is, or null. An enemy whose death routine has run counts as gone.
Enemy* as_enemy(td::Node* body);
// Plain and split shots: a boss that has not woken takes nothing; every other enemy takes the
// player's current attack damage, knocked back from the player.
void damage_by_gated_rule(Enemy& enemy, const PlayerCharacter* player);
// Calls break_crate when the body offers it; true if it did.
bool break_crate_if_offered(td::Node* body);
// Hurts the player for one point when the body is the player; true if it was.
bool hurt_if_player(td::Node* body, bool freezing_attack);
// The player's flying meatball, an area that pops and bursts enemy shots.
bool is_flying_meatball(const td::Node* area);
// The living enemy of the level nearest to `from`, wherever it is, or null.
Enemy* closest_enemy_of_level(const MapGenerator* map, td::Vec2 from);

}  // namespace shot_rules
}  // namespace game
