// How fast a replay checks (what recording costs is BM_LevelSimulationRecorded, in level_bench.cpp).
//   BM_WholeRunVerify: a whole run (level 1 on, played by the keys-only autopilot until it dies or
//     wins, recorded by the recorder in a first, untimed step) played back headless with every
//     digest checked, as --replay FILE --verify does; "x_real_time" is how many times faster
//     than the run was played.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/replay_file.hpp"
#include "app/replay_playback.hpp"
#include "app/replay_recorder.hpp"
#include "app/run_loop.hpp"
#include "engine/scene_tree.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "support/level_autopilot.hpp"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t RUN_SEEDS_TRIED = 8;
constexpr uint64_t RUN_BUDGET = 60 * 60 * 20;  // twenty minutes of play at most

std::string bench_folder(const char* name) {
  const fs::path p = fs::temp_directory_path() / ("trapdoor-bench-" + std::string(name));
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

void quiet(td::SceneTree& tree) {
  tree.console.capture = false;
  tree.console.echo = false;
}

trapdoor::GameOptions run_options(const std::string& data_dir) {
  trapdoor::GameOptions o;
  o.entropy = 1;
  o.level = 1;
  o.character = "Coinlike";
  o.data_dir = data_dir;
  return o;
}

// The whole run's replay, made once: the autopilot plays it in a first tree; its keys are then
// played by a second tree, as the program plays a script, with the recorder on.
const std::string& whole_run_replay() {
  static const std::string path = [] {
    const std::string folder = bench_folder("whole-run");
    // The longest of a few runs: the pilot, with nothing to keep it alive, dies early on some seeds.
    std::vector<game::autopilot::KeyPress> keys;
    uint64_t frames = 0, seed = 0;
    for (uint64_t s = 1; s <= RUN_SEEDS_TRIED; ++s) {
      td::SceneTree tree;
      quiet(tree);
      trapdoor::GameOptions o = run_options(folder + "/pilot");
      o.seed = s;
      tree.rng.fixed_seed = o.seed;
      tree.rng.unchosen_base = o.entropy;
      trapdoor::start_game(tree, o);
      game::MapGenerator& map = *game::globals(tree).map_generator;
      game::autopilot::Settings settings;
      settings.keys_only = true;
      settings.make_player_hard_to_kill = false;
      auto* pilot = tree.root()->make_child<game::autopilot::LevelAutopilot>(settings);
      while (tree.frame_count < RUN_BUDGET && map.player.get() && !map.player->is_dead) tree.frame(td::SceneTree::PHYSICS_DT);
      if (tree.frame_count + 120 <= frames) continue;
      frames = tree.frame_count + 120;  // the death's fall and the tally's start too
      keys = pilot->key_presses;
      seed = s;
    }
    td::SceneTree tree;
    quiet(tree);
    trapdoor::GameOptions o = run_options(folder + "/data");
    o.seed = seed;
    tree.rng.fixed_seed = o.seed;
    tree.rng.unchosen_base = o.entropy;
    trapdoor::Replay header;
    header.seed = o.seed;
    header.entropy = *o.entropy;
    header.level = o.level;
    header.character = o.character;
    trapdoor::ReplayRecorder recorder(folder + "/data/replays", header);
    trapdoor::start_game(tree, o);
    std::vector<trapdoor::FrameHooks*> hooks{&recorder};
    size_t next = 0;
    while (tree.frame_count < frames && !tree.quit_requested) {
      while (next < keys.size() && keys[next].frame <= tree.frame_count + 1) {
        if (keys[next].pressed) tree.input.action_press(keys[next].action);
        else tree.input.action_release(keys[next].action);
        ++next;
      }
      trapdoor::step_frame(tree, nullptr, hooks);
    }
    recorder.finish(tree, "frames");
    return recorder.current_path();
  }();
  return path;
}

}  // namespace

static void BM_WholeRunVerify(benchmark::State& state) {
  const std::string& path = whole_run_replay();
  uint64_t frames = 0;
  size_t bytes = 0;
  int levels = 0;
  for (auto _ : state) {
    trapdoor::Replay replay;
    std::string error, folder;
    if (!trapdoor::read_replay_file(path, replay, error) || !trapdoor::make_replay_folder(replay, folder, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    td::SceneTree tree;
    quiet(tree);
    trapdoor::GameOptions o;
    trapdoor::replay_options(replay, folder, o);
    tree.rng.fixed_seed = o.seed;
    tree.rng.unchosen_base = o.entropy;
    trapdoor::ReplayPlayback playback(replay);
    trapdoor::start_game(tree, o);
    std::vector<trapdoor::FrameHooks*> hooks{&playback};
    while (tree.frame_count < playback.last_frame() && !tree.quit_requested) trapdoor::step_frame(tree, nullptr, hooks);
    if (playback.differs() || playback.digests_matched() == 0) {
      state.SkipWithError("the whole run's replay does not verify");
      return;
    }
    frames = tree.frame_count;
    levels = game::globals(tree).map_generator->current_level;
    bytes = static_cast<size_t>(fs::file_size(path));
    trapdoor::remove_replay_folder(folder);
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["levels"] = static_cast<double>(levels);
  state.counters["replay_KB"] = static_cast<double>(bytes) / 1024.0;
  // Seconds of play per second of checking.
  state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(frames) / 60.0 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRunVerify)->Unit(benchmark::kMillisecond);
