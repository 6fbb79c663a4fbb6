// A level played for ten seconds: level 9 generated with its own population (the third world's
// mix at its health), then 600 frames of the test autopilot hunting and shooting through it, with
// every enemy, shot, drop and overlap report the fight brings. Headless, fixed 1/60 s frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/replay_file.hpp"
#include "app/replay_recorder.hpp"

#include "engine/scene_tree.hpp"
#include "game/game_world.hpp"
#include "game/globals/all_globals.hpp"
#include "game/global_objects.hpp"
#include "game/globals/globals.hpp"
#include "game/level_population.hpp"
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

// With `recorder_folder`, the replay recorder runs around every frame and writes its file there, as
// in the game.
static void simulate_level(benchmark::State& state, const std::string& recorder_folder) {
  size_t enemies_left = 0, kills = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<PlayedLevel>(42);
    game::MapGenerator& map = *game::globals(level->tree).map_generator;
    map.current_level = LEVEL;
    std::unique_ptr<trapdoor::ReplayRecorder> recorder;
    if (!recorder_folder.empty()) recorder = std::make_unique<trapdoor::ReplayRecorder>(recorder_folder, trapdoor::Replay{});
    state.ResumeTiming();

    map.generate_map();
    const int placed = static_cast<int>(map.enemy_references.size());
    if (recorder) {
      for (int f = 0; f < FRAMES; ++f) {
        recorder->before_frame(level->tree);
        level->tree.frame(td::SceneTree::PHYSICS_DT);
        recorder->after_frame(level->tree);
      }
      recorder->finish(level->tree, "frames");
    } else {
      for (int f = 0; f < FRAMES; ++f) level->tree.frame(td::SceneTree::PHYSICS_DT);
    }

    state.PauseTiming();
    enemies_left += map.enemy_references.size();
    kills += static_cast<size_t>(std::max(0, placed - static_cast<int>(map.enemy_references.size())));
    recorder.reset();
    level.reset();
    state.ResumeTiming();
  }
  state.counters["kills"] = benchmark::Counter(static_cast<double>(kills), benchmark::Counter::kAvgIterations);
  state.counters["enemies_left"] = benchmark::Counter(static_cast<double>(enemies_left), benchmark::Counter::kAvgIterations);
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(FRAMES) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
static void BM_LevelSimulation(benchmark::State& state) { simulate_level(state, ""); }
BENCHMARK(BM_LevelSimulation)->Unit(benchmark::kMillisecond);

// The same with every frame recorded, its replay written to a folder of the system's temporary
// place: to be read beside BM_LevelSimulation of the same run.
static void BM_LevelSimulationRecorded(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "trapdoor-bench-recorded";
  std::filesystem::remove_all(folder);
  simulate_level(state, folder.string());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LevelSimulationRecorded)->Unit(benchmark::kMillisecond);
