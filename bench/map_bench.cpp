// Cost of one level's map: carving, start and end, placement, trimming, the paint of the 44 x 44
// area and its automatic edge tiles. Must fit well inside one frame. Filling the level with
// enemies is left out (the base population places nothing): it is measured with whole levels.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene_tree.hpp"
#include "game/game_world.hpp"
#include "game/globals/all_globals.hpp"
#include "game/global_objects.hpp"
#include "game/globals/globals.hpp"

static void BM_GenerateMap(benchmark::State& state) {
  td::SceneTree tree;
  tree.console.capture = true;
  tree.console.echo = false;
  tree.rng.fixed_seed = 1234;
  game::create_global_objects(tree, {});
  tree.root()->make_child<game::GameWorld>();
  game::MapGenerator& gen = *game::globals(tree).map_generator;
  gen.population = std::make_unique<game::LevelPopulation>();
  gen.current_level = static_cast<int>(state.range(0));
  size_t floor_cells = 0;
  for (auto _ : state) {
    gen.generate_map();
    benchmark::DoNotOptimize(gen.grid.data());
    floor_cells += gen.spawn_tiles_after_trimming.size();
    tree.console.clear();
  }
  state.counters["spawn_cells"] =
      benchmark::Counter(static_cast<double>(floor_cells), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GenerateMap)->Arg(1)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);
