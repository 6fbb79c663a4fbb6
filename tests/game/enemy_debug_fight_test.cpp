// The staged fight the crowded-fight benchmark and the fight screenshot use: it must hold exactly
// the crowd it was asked for, or the figure measures another fight.
#include <gtest/gtest.h>

#include "engine/scene_tree.hpp"
#include <map>
#include <string>

#include "game/enemies/agent.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/hazards/bomb.hpp"
#include "game/enemies/hazards/fire.hpp"
#include "game/shots/super_bullet.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "game/enemies/skeleton.hpp"
#include "game/enemies/slime.hpp"
#include "game/global_objects.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "support/debug_fight.hpp"

namespace game::test {
namespace {

// Stages a fight from a setup and counts, by type, what stands in the entity layer, so that a
// crowd too large or too small fails. The tree is built by hand: global objects first, since the
// staging works on them, then stage_debug_fight, then the count. A fixed seed makes the random
// draws the same on each run. The second test also checks the list of kinds that world_enemy_mix
// gives before it is used as the setup's crowd.
TEST(EnemyDebugFight, HoldsExactlyTheCrowdAskedForAndNoneOfTheLevelsOwnPopulation) {
  td::SceneTree tree;
  tree.console.echo = false;
  tree.rng.fixed_seed = 3;
  create_global_objects(tree, {});
  DebugFightSetup setup;
  setup.slimes = 2;
  setup.skeletons = 3;
  setup.agents = 1;
  setup.spirals = 2;
  setup.bullets_per_spiral = 5;
  setup.loose_bullets = 7;
  DebugFight fight = stage_debug_fight(tree, setup);
  tree.frame(td::SceneTree::PHYSICS_DT);

  size_t slimes = 0, skeletons = 0, agents = 0, spirals = 0, ring = 0, loose = 0;
  for (const auto& c : fight.entity_layer->get_children()) {
    // Each cast adds 1 when the node is of that type and 0 when it is not.
    slimes += dynamic_cast<Slime*>(c.get()) != nullptr;
    skeletons += dynamic_cast<Skeleton*>(c.get()) != nullptr;
    agents += dynamic_cast<Agent*>(c.get()) != nullptr;
    loose += dynamic_cast<EnemyBullet*>(c.get()) != nullptr;
    if (auto* s = dynamic_cast<EnemyBulletSpiral*>(c.get())) {
      ++spirals;
      // A spiral's bullets are its own children and not the layer's, so they are not counted as
      // loose: 2 spirals of 5 make the 10 expected below.
      ring += s->get_child_count();
    }
  }
  EXPECT_EQ(slimes, 2u);
  EXPECT_EQ(skeletons, 3u);
  EXPECT_EQ(agents, 1u);
  EXPECT_EQ(spirals, 2u);
  EXPECT_EQ(ring, 10u);
  EXPECT_EQ(loose, 7u);
  // The map's own list must hold the 2 + 3 + 1 staged enemies; one left from the level's
  // population would make it longer.
  EXPECT_EQ(globals(tree).map_generator->enemy_references.size(), 6u);
}

// The Haunted Woods fight: the world's own mix, interleaved so any prefix holds every kind, and
// its hazards lying about.
TEST(EnemyDebugFight, AWorldsMixHoldsItsKindsInItsSharesWithTheHazardsAskedFor) {
  const std::vector<std::string> mix = world_enemy_mix(2, 30);
  std::map<std::string, int> shares;
  for (const std::string& k : mix) ++shares[k];
  // The shares add up to the 30 asked for: 9 + 5 + 4 + 12.
  EXPECT_EQ(shares, (std::map<std::string, int>{{"Scenes/Enemies/MadScientist", 9},
                                                {"Scenes/Enemies/WalkingHead", 5},
                                                {"Scenes/Enemies/FrogEnemy", 4},
                                                {"Scenes/Enemies/FlameThrowerAgent", 12}}));
  std::map<std::string, int> first_four;
  for (size_t i = 0; i < 4; ++i) ++first_four[mix[i]];
  // Four different keys from four entries means that no kind comes twice among them.
  EXPECT_EQ(first_four.size(), 4u) << "the first four are one of each";

  td::SceneTree tree;
  tree.console.echo = false;
  tree.rng.fixed_seed = 3;
  create_global_objects(tree, {});
  DebugFightSetup setup;
  setup.level = 9;
  setup.kinds = mix;
  setup.near_player = true;
  // Both are set to zero so that the setup's own defaults add no bullets to this crowd.
  setup.spirals = 0;
  setup.loose_bullets = 0;
  setup.fires = 6;
  setup.bombs = 2;
  setup.super_bullets = 3;
  DebugFight fight = stage_debug_fight(tree, setup);
  // Counted with no frame run since the staging, so no hazard has had time to go off or burn out.
  size_t enemies = 0, fires = 0, bombs = 0, supers = 0;
  for (const auto& c : fight.entity_layer->get_children()) {
    // The cast to the base class takes in all four kinds, so one count covers the whole mix.
    enemies += dynamic_cast<Enemy*>(c.get()) != nullptr;
    fires += dynamic_cast<Fire*>(c.get()) != nullptr;
    bombs += dynamic_cast<Bomb*>(c.get()) != nullptr;
    supers += dynamic_cast<SuperBullet*>(c.get()) != nullptr;
  }
  EXPECT_EQ(enemies, 30u);
  EXPECT_EQ(fires, 6u);
  EXPECT_EQ(bombs, 2u);
  EXPECT_EQ(supers, 3u);
}

}  // namespace
}  // namespace game::test
