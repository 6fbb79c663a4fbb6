/*
 * Picks an enemy kind by a wrapping index, builds it from its scene and hands it to the player's
 * parent node, doing nothing if the player is outside a tree or the scene gives no enemy.
 */
#include "game/enemies/test_mode_enemies.hpp"

#include <memory>
#include <string>

#include "engine/scene_tree.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/hazards/test_mode_hazards.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace {
constexpr double DISTANCE = 110.0;  // outside touching reach, well inside the screen
}

void place_test_mode_enemy(PlayerCharacter& player, int index) {
  td::Node* layer = player.get_parent();
  td::SceneTree* tree = player.get_tree();
  if (!layer || !tree) return;
  const int n = static_cast<int>(TEST_MODE_ENEMIES.size());
  // The second modulo keeps negative indexes in range: with n = 3, index -1 becomes 2.
  const EnemyKind& kind = *TEST_MODE_ENEMIES[static_cast<size_t>(((index % n) + n) % n)];
  std::unique_ptr<Enemy> enemy = tree->scenes.instance_as<Enemy>(kind.scene);
  if (!enemy) return;
  enemy->position = test_mode_spot_beside(player, DISTANCE);
  // Must come before the move below, which leaves the pointer empty.
  if (MapGenerator* mg = globals(player).map_generator) mg->enemy_references.emplace_back(enemy.get());
  layer->add_child_deferred(std::move(enemy));
  tree->console.print("modo de teste: " + std::string(kind.name) + " perto do jogador");
}

}  // namespace game
