// One simulation frame of a crowded fight. BM_CrowdedFightFrame: a level-1 cave with 30 enemies
// of the three Lab Catacombs kinds (all seeing the player), 8 bullet spirals of 16 and 200 loose
// bullets. BM_CrowdedFightFrameHauntedWoods: a level-9 cave with 30 of the Haunted Woods mix near
// the player (mad scientists, walking heads, frogs, flamethrower agents), spraying, leaping and
// firing at it, with 60 fires, 12 dropped bombs, 40 super bullets and 100 plain bullets more in
// the air. Shots that end are replaced between frames, outside the timing, so every measured
// frame is as full.
#include <benchmark/benchmark.h>

#include "engine/scene_tree.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/hazards/bomb.hpp"
#include "game/enemies/hazards/fire.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "game/shots/super_bullet.hpp"
#include "game/global_objects.hpp"
#include "game/player/player_character.hpp"
#include "support/debug_fight.hpp"

namespace {

struct Crowd {
  size_t loose = 0;
  size_t spirals = 0;
  size_t spiral_bullets = 0;
  size_t fires = 0;
  size_t bombs = 0;
  size_t super_bullets = 0;
  size_t shots() const { return loose + spiral_bullets + fires + bombs + super_bullets; }
};

Crowd count(const game::DebugFight& fight) {
  Crowd c;
  for (const auto& child : fight.entity_layer->get_children()) {
    if (child->is_queued_for_deletion()) continue;
    if (auto* s = dynamic_cast<game::EnemyBulletSpiral*>(child.get())) {
      ++c.spirals;
      c.spiral_bullets += s->get_child_count();
    } else if (dynamic_cast<game::SuperBullet*>(child.get())) {
      ++c.super_bullets;
    } else if (dynamic_cast<game::EnemyBullet*>(child.get())) {
      ++c.loose;
    } else if (dynamic_cast<game::Fire*>(child.get())) {
      ++c.fires;
    } else if (dynamic_cast<game::Bomb*>(child.get())) {
      ++c.bombs;
    }
  }
  return c;
}

void run_crowded_fight(benchmark::State& state, const game::DebugFightSetup& setup) {
  td::SceneTree tree;
  tree.console.capture = false;
  tree.console.echo = false;
  tree.rng.fixed_seed = 77;
  game::create_global_objects(tree, {});
  game::DebugFight fight = game::stage_debug_fight(tree, setup);
  tree.frame(td::SceneTree::PHYSICS_DT);  // the spirals' rings enter

  double shots_seen = 0;
  auto top_up = [&](size_t have, int want, void (*add)(td::SceneTree&, const game::DebugFight&)) {
    for (size_t i = have; i < static_cast<size_t>(want); ++i) add(tree, fight);
  };
  for (auto _ : state) {
    state.PauseTiming();
    // The player cannot be killed here, and spent shots and empty spirals are replaced.
    fight.player->is_invulnerable = true;
    Crowd c = count(fight);
    top_up(c.loose, setup.loose_bullets, game::add_debug_bullet);
    top_up(c.fires, setup.fires, game::add_debug_fire);
    top_up(c.bombs, setup.bombs, game::add_debug_bomb);
    top_up(c.super_bullets, setup.super_bullets, game::add_debug_super_bullet);
    for (const auto& child : fight.entity_layer->get_children()) {
      auto* s = dynamic_cast<game::EnemyBulletSpiral*>(child.get());
      if (s && !s->is_queued_for_deletion() && s->get_child_count() < static_cast<size_t>(setup.bullets_per_spiral) / 2) {
        s->queue_free();
        game::add_debug_spiral(tree, fight, setup.bullets_per_spiral);
      }
    }
    shots_seen += static_cast<double>(c.shots());
    state.ResumeTiming();
    tree.frame(td::SceneTree::PHYSICS_DT);
  }
  size_t alive = 0;
  for (const auto& e : fight.enemies) alive += e.get() ? 1 : 0;
  state.counters["enemies"] = static_cast<double>(alive);
  state.counters["shots"] = benchmark::Counter(shots_seen, benchmark::Counter::kAvgIterations);
}

void BM_CrowdedFightFrame(benchmark::State& state) { run_crowded_fight(state, game::DebugFightSetup{}); }
BENCHMARK(BM_CrowdedFightFrame)->Unit(benchmark::kMicrosecond);

void BM_CrowdedFightFrameHauntedWoods(benchmark::State& state) {
  game::DebugFightSetup setup;
  setup.level = 9;
  setup.kinds = game::world_enemy_mix(2, 30);
  setup.near_player = true;
  setup.spirals = 0;
  setup.loose_bullets = 100;
  setup.fires = 60;
  setup.bombs = 12;
  setup.super_bullets = 40;
  run_crowded_fight(state, setup);
}
BENCHMARK(BM_CrowdedFightFrameHauntedWoods)->Unit(benchmark::kMicrosecond);

}  // namespace
