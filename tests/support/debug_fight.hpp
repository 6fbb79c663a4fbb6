#pragma once
// Test support: stages a fight in a generated level without the level's own population, so that
// the enemy layer can be measured (the crowded-fight benchmark) and checked by tests. The game
// never links it.
#include <string>
#include <vector>

#include "engine/handle.hpp"

namespace td {
class SceneTree;
class Node2D;
}  // namespace td

namespace game {

class Enemy;
class GameWorld;
class PlayerCharacter;

struct DebugFightSetup {
  int level = 1;
  // The enemies' templates, one entry per enemy, placed in this order. Empty: slimes, skeletons
  // and agents alternating, in the three counts below.
  std::vector<std::string> kinds;
  int slimes = 10;
  int skeletons = 10;
  int agents = 10;
  int spirals = 8;
  int bullets_per_spiral = 16;
  int loose_bullets = 200;
  // Hazards and shots of the later worlds lying about the cave: fire puffs, dropped bombs and
  // super bullets (each bursts into eight plain bullets on what it meets).
  int fires = 0;
  int bombs = 0;
  int super_bullets = 0;
  // Enemies take the spawn cells nearest the player when set (a picture of the fight), cells
  // spread over the whole cave otherwise.
  bool near_player = false;
};

struct DebugFight {
  td::Ref<GameWorld> world;
  td::Ref<PlayerCharacter> player;
  td::Ref<td::Node2D> entity_layer;
  std::vector<td::Ref<Enemy>> enemies;
};

// Needs the global objects under the root. Registers the enemy templates when missing, adds a
// game world with a real player, generates the level and places the fight; every enemy sees the
// player (no camera decides it here).
DebugFight stage_debug_fight(td::SceneTree& tree, const DebugFightSetup& setup);

// The templates of `count` enemies of world `world_index`, mixed as that world's levels mix them.
std::vector<std::string> world_enemy_mix(int world_index, int count);

// Adds one loose plain bullet on a random floor cell with a random heading; one spiral, fire,
// dropped bomb or super bullet likewise.
void add_debug_bullet(td::SceneTree& tree, const DebugFight& fight);
void add_debug_fire(td::SceneTree& tree, const DebugFight& fight);
void add_debug_bomb(td::SceneTree& tree, const DebugFight& fight);
void add_debug_super_bullet(td::SceneTree& tree, const DebugFight& fight);
void add_debug_spiral(td::SceneTree& tree, const DebugFight& fight, int bullets);

}  // namespace game
