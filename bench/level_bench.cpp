// A level played for ten seconds: level 9 generated with its own population (the third world's
// mix at its health), then 600 frames of the test autopilot hunting and shooting through it, with
// every enemy, shot, drop and overlap report the fight brings. Headless, fixed 1/60 s frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene_tree.hpp"
#include "game/game_world.hpp"
#include "game/globals/all_globals.hpp"
#include "game/global_objects.hpp"
#include "game/globals/globals.hpp"
#include "game/map/level_population.hpp"
#include "support/level_autopilot.hpp"

namespace {

constexpr int LEVEL = 9;
constexpr int FRAMES = 600;

struct PlayedLevel {
  td::SceneTree tree;
  explicit PlayedLevel(uint64_t seed) {
    tree.console.capture = false;
    tree.console.echo = false;
    tree.rng.fixed_seed = seed;
    game::create_global_objects(tree, {});
    tree.root()->make_child<game::GameWorld>();
    tree.root()->make_child<game::autopilot::LevelAutopilot>();
  }
};

}  // namespace

static void BM_LevelSimulation(benchmark::State& state) {
  size_t enemies_left = 0, kills = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<PlayedLevel>(42);
    game::MapGenerator& map = *game::globals(level->tree).map_generator;
    map.current_level = LEVEL;
    state.ResumeTiming();

    map.generate_map();
    const int placed = static_cast<int>(map.enemy_references.size());
    for (int f = 0; f < FRAMES; ++f) level->tree.frame(td::SceneTree::PHYSICS_DT);

    state.PauseTiming();
    enemies_left += map.enemy_references.size();
    kills += static_cast<size_t>(std::max(0, placed - static_cast<int>(map.enemy_references.size())));
    level.reset();
    state.ResumeTiming();
  }
  state.counters["kills"] = benchmark::Counter(static_cast<double>(kills), benchmark::Counter::kAvgIterations);
  state.counters["enemies_left"] = benchmark::Counter(static_cast<double>(enemies_left), benchmark::Counter::kAvgIterations);
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(FRAMES) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelSimulation)->Unit(benchmark::kMillisecond);
