#pragma once
// Test support: stages a fight in a generated level without the level's own population, so that
// the enemy layer can be measured (the crowded-fight benchmark) and checked by tests. The game
// never links it.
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
  int slimes = 10;
  int skeletons = 10;
  int agents = 10;
  int spirals = 8;
  int bullets_per_spiral = 16;
  int loose_bullets = 200;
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

// Adds one loose plain bullet on a random floor cell with a random heading; one spiral likewise.
void add_debug_bullet(td::SceneTree& tree, const DebugFight& fight);
void add_debug_spiral(td::SceneTree& tree, const DebugFight& fight, int bullets);

}  // namespace game
