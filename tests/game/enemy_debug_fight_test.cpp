// The staged fight the crowded-fight benchmark and the fight screenshot use: it must hold exactly
// the crowd it was asked for, or the figure measures another fight.
#include <gtest/gtest.h>

#include "engine/scene_tree.hpp"
#include "game/enemies/agent.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "game/enemies/skeleton.hpp"
#include "game/enemies/slime.hpp"
#include "game/globals/global_objects.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "support/debug_fight.hpp"

namespace game::test {
namespace {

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
    slimes += dynamic_cast<Slime*>(c.get()) != nullptr;
    skeletons += dynamic_cast<Skeleton*>(c.get()) != nullptr;
    agents += dynamic_cast<Agent*>(c.get()) != nullptr;
    loose += dynamic_cast<EnemyBullet*>(c.get()) != nullptr;
    if (auto* s = dynamic_cast<EnemyBulletSpiral*>(c.get())) {
      ++spirals;
      ring += s->get_child_count();
    }
  }
  EXPECT_EQ(slimes, 2u);
  EXPECT_EQ(skeletons, 3u);
  EXPECT_EQ(agents, 1u);
  EXPECT_EQ(spirals, 2u);
  EXPECT_EQ(ring, 10u);
  EXPECT_EQ(loose, 7u);
  EXPECT_EQ(globals(tree).map_generator->enemy_references.size(), 6u);
}

}  // namespace
}  // namespace game::test
