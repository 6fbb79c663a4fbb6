// One simulation frame of both level-4 bosses at once beside the player, in a level-4 cave: the
// Failed Experiment with its laser cross on and its bullet spirals out, the Disembodied Soul with
// its four clones and their bubbles, and 20 ordinary enemies near the player (all seeing it).
// What runs out between frames (a cross that went dark, spent spirals, a clone) is put back
// outside the timing, so every measured frame is as full.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene_tree.hpp"
#include "game/enemies/bosses/disembodied_soul.hpp"
#include "game/data/boss_kinds.hpp"
#include "game/enemies/bosses/disembodied_soul_clone.hpp"
#include "game/enemies/bosses/failed_experiment.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/global_objects.hpp"
#include "game/player/player_character.hpp"
#include "game/scenes/boss_scenes.hpp"
#include "game/shots/bubble.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "support/debug_fight.hpp"

namespace {

template <class B>
B* add_awake_boss(td::SceneTree& tree, const game::DebugFight& fight, std::string_view path, td::Vec2 offset) {
  std::unique_ptr<B> boss = tree.scenes.instance_as<B>(path);
  B* raw = boss.get();
  raw->position = fight.player->position + offset;
  raw->is_active = true;  // the fight is on: no intro
  fight.entity_layer->add_child(std::move(boss));
  return raw;
}

void BM_BossFightFrame(benchmark::State& state) {
  td::SceneTree tree;
  tree.console.capture = false;
  tree.console.echo = false;
  tree.rng.fixed_seed = 44;
  game::create_global_objects(tree, {});
  game::DebugFightSetup setup;
  setup.level = 4;
  setup.slimes = 7;
  setup.skeletons = 7;
  setup.agents = 6;
  setup.spirals = 0;
  setup.loose_bullets = 0;
  setup.near_player = true;
  game::DebugFight fight = game::stage_debug_fight(tree, setup);
  td::Ref<game::FailedExperiment> fe(
      add_awake_boss<game::FailedExperiment>(tree, fight, game::boss_kinds::FAILED_EXPERIMENT.scene, {90, 0}));
  td::Ref<game::DisembodiedSoul> soul(
      add_awake_boss<game::DisembodiedSoul>(tree, fight, game::boss_kinds::DISEMBODIED_SOUL.scene, {-90, 0}));
  tree.frame(td::SceneTree::PHYSICS_DT);

  double lasers_seen = 0, spirals_seen = 0, clones_seen = 0, bubbles_seen = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fight.player->is_invulnerable = true;
    size_t lasers = 0, spirals = 0, bubbles = 0;
    for (const auto& child : fight.entity_layer->get_children()) {
      if (child->is_queued_for_deletion()) continue;
      if (dynamic_cast<game::Laser*>(child.get())) ++lasers;
      else if (dynamic_cast<game::EnemyBulletSpiral*>(child.get())) ++spirals;
      else if (dynamic_cast<game::Bubble*>(child.get())) ++bubbles;
    }
    if (game::FailedExperiment* b = fe.get()) {
      b->current_health = b->max_health;
      if (lasers < 4) b->spawn_lasers();
      if (spirals < 3) {
        b->spawn_bullet_spiral();
        b->spawn_small_following_spiral();
      }
    }
    if (game::DisembodiedSoul* s = soul.get()) {
      s->current_health = s->max_health;
      if (s->clones.size() < 4 && s->current_state == "wander") s->current_state = "laughing";
      clones_seen += static_cast<double>(s->clones.size());
    }
    lasers_seen += static_cast<double>(lasers);
    spirals_seen += static_cast<double>(spirals);
    bubbles_seen += static_cast<double>(bubbles);
    state.ResumeTiming();
    tree.frame(td::SceneTree::PHYSICS_DT);
  }
  size_t alive = 0;
  for (const auto& e : fight.enemies) alive += e.get() ? 1 : 0;
  state.counters["enemies"] = static_cast<double>(alive);
  state.counters["lasers"] = benchmark::Counter(lasers_seen, benchmark::Counter::kAvgIterations);
  state.counters["spirals"] = benchmark::Counter(spirals_seen, benchmark::Counter::kAvgIterations);
  state.counters["clones"] = benchmark::Counter(clones_seen, benchmark::Counter::kAvgIterations);
  state.counters["bubbles"] = benchmark::Counter(bubbles_seen, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BossFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
