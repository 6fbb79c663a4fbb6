// How a level-9 frame grows with its enemies. BM_EnemiesFrame/N: N of the Haunted Woods mix
// spread over the whole cave, every one seeing the player (walking, leaping, spraying and firing
// their own shots), one simulation frame and its draw list through the player's camera. The
// player cannot be killed; the fight is staged again every ten seconds of play, outside the
// timing, so that the crowd does not thin out or all gather at the player. Each step is 4x the
// enemies: the frame should cost about 4x too, not more.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/draw_list_builder.hpp"
#include "engine/scene_tree.hpp"
#include "game/global_objects.hpp"
#include "game/player/player_character.hpp"
#include "support/debug_fight.hpp"

namespace {

constexpr uint64_t FRAMES_PER_STAGING = 600;

struct EnemyCrowd {
  td::SceneTree tree;
  game::DebugFight fight;
  uint64_t frames = 0;

  explicit EnemyCrowd(int enemies) {
    tree.console.capture = false;
    tree.console.echo = false;
    tree.rng.fixed_seed = 91;
    game::create_global_objects(tree, {});
    game::DebugFightSetup setup;
    setup.level = 9;
    setup.kinds = game::world_enemy_mix(2, enemies);
    setup.near_player = false;
    setup.spirals = 0;
    setup.loose_bullets = 0;
    fight = game::stage_debug_fight(tree, setup);
    tree.frame(td::SceneTree::PHYSICS_DT);
  }
};

void BM_EnemiesFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto crowd = std::make_unique<EnemyCrowd>(n);
  td::DrawListBuilder builder;
  td::DrawList list;
  size_t commands = 0;
  for (auto _ : state) {
    if (crowd->frames == FRAMES_PER_STAGING) {
      state.PauseTiming();
      crowd = std::make_unique<EnemyCrowd>(n);
      state.ResumeTiming();
    }
    if (game::PlayerCharacter* p = crowd->fight.player.get()) p->is_invulnerable = true;
    crowd->tree.frame(td::SceneTree::PHYSICS_DT);
    builder.build(crowd->tree, list);
    commands += list.commands.size();
    ++crowd->frames;
  }
  state.counters["commands"] = benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EnemiesFrame)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond);

}  // namespace
