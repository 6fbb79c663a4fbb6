// One simulation frame of a crowded fight in a level-1 cave: 30 enemies of the three Lab
// Catacombs kinds (all seeing the player), 8 bullet spirals of 16 and 200 loose bullets. Shots
// that end are replaced between frames, outside the timing, so every measured frame is as full.
#include <benchmark/benchmark.h>

#include "engine/scene_tree.hpp"
#include "game/enemies/enemy.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "game/globals/global_objects.hpp"
#include "game/player/player_character.hpp"
#include "support/debug_fight.hpp"

namespace {

struct Crowd {
  size_t loose = 0;
  size_t spirals = 0;
  size_t spiral_bullets = 0;
};

Crowd count(const game::DebugFight& fight) {
  Crowd c;
  for (const auto& child : fight.entity_layer->get_children()) {
    if (child->is_queued_for_deletion()) continue;
    if (auto* s = dynamic_cast<game::EnemyBulletSpiral*>(child.get())) {
      ++c.spirals;
      c.spiral_bullets += s->get_child_count();
    } else if (dynamic_cast<game::EnemyBullet*>(child.get())) {
      ++c.loose;
    }
  }
  return c;
}

void BM_CrowdedFightFrame(benchmark::State& state) {
  td::SceneTree tree;
  tree.console.capture = false;
  tree.console.echo = false;
  tree.rng.fixed_seed = 77;
  game::create_global_objects(tree, {});
  game::DebugFightSetup setup;
  game::DebugFight fight = game::stage_debug_fight(tree, setup);
  tree.frame(td::SceneTree::PHYSICS_DT);  // the spirals' rings enter

  double shots_seen = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The player cannot be killed here, and spent shots and empty spirals are replaced.
    fight.player->is_invulnerable = true;
    Crowd c = count(fight);
    for (size_t i = c.loose; i < static_cast<size_t>(setup.loose_bullets); ++i) game::add_debug_bullet(tree, fight);
    for (const auto& child : fight.entity_layer->get_children()) {
      auto* s = dynamic_cast<game::EnemyBulletSpiral*>(child.get());
      if (s && !s->is_queued_for_deletion() && s->get_child_count() < static_cast<size_t>(setup.bullets_per_spiral) / 2) {
        s->queue_free();
        game::add_debug_spiral(tree, fight, setup.bullets_per_spiral);
      }
    }
    shots_seen += static_cast<double>(c.loose + c.spiral_bullets);
    state.ResumeTiming();
    tree.frame(td::SceneTree::PHYSICS_DT);
  }
  size_t alive = 0;
  for (const auto& e : fight.enemies) alive += e.get() ? 1 : 0;
  state.counters["enemies"] = static_cast<double>(alive);
  state.counters["shots"] = benchmark::Counter(shots_seen, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CrowdedFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
