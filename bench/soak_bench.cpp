// A million headless frames of the whole game, as `trapdoor --headless` runs them, played run
// after run: the test autopilot (kept alive) plays every level by keys, walking, firing, taking
// chests, keys and doors, and between runs presses New Game and Play, so cues and music play all
// the time and levels 1 to 12 and the bonus levels come and go. Reports the levels entered, the
// runs begun and ended, and resident memory and the heap in use after a warm-up and at the end: a
// store that only grows (every sound ever played, say) shows as growth that a busy level's
// high-water mark does not explain.
// Not timed, one iteration, about a minute: `make soak` runs it alone, `make bench` leaves it out.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/run_loop.hpp"
#include "engine/audio_backend.hpp"
#include "engine/null_render_backend.hpp"
#include "engine/scene_tree.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "support/whole_game_pilot.hpp"

namespace {

constexpr uint64_t WARM_UP = 200'000;  // several runs played: every level kind, pools at their size
constexpr uint64_t SAMPLE = 10'000;
constexpr double MB = 1024.0 * 1024.0;

double resident_mb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / MB;
}

// Bytes handed out by malloc, small blocks and mapped large ones alike.
double heap_in_use_mb() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / MB;
}

void BM_SoakMemory(benchmark::State& state) {
  const auto frames_wanted = static_cast<uint64_t>(state.range(0));
  for (auto _ : state) {
    td::SceneTree tree;
    tree.console.capture = false;
    tree.console.echo = false;
    // As the program sets it: the recording backend keeps no history.
    if (auto* rec = dynamic_cast<td::RecordingAudioBackend*>(tree.audio.get())) rec->history_limit = 0;
    tree.textures.data_dir = TRAPDOOR_DATA_DIR;
    trapdoor::GameOptions options;
    options.headless = true;
    options.asset_dir = TRAPDOOR_DATA_DIR;
    options.data_dir = (std::filesystem::temp_directory_path() / "trapdoor_soak_save").string();
    std::filesystem::remove_all(options.data_dir);
    std::filesystem::create_directories(options.data_dir);
    options.seed = 5;
    tree.rng.fixed_seed = 5;
    trapdoor::start_game(tree, options);  // the main menu: the pilot starts every run
    game::test::WholeGamePilot pilot(tree);

    td::NullRenderBackend renderer;
    trapdoor::LoopConfig loop;
    loop.renderer = &renderer;
    loop.max_frames = SAMPLE;
    loop.poll_events = [&pilot] { return pilot.before_frame(); };
    uint64_t frames = 0;
    double rss_warm = 0, heap_warm = 0, heap_peak = 0;
    while (frames < frames_wanted && !tree.quit_requested) {
      frames += trapdoor::run_loop(tree, loop).frames;
      if (frames == WARM_UP) {
        rss_warm = resident_mb();
        heap_warm = heap_in_use_mb();
      }
      if (frames > WARM_UP) heap_peak = std::max(heap_peak, heap_in_use_mb());
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["levels_entered"] = static_cast<double>(pilot.log.levels_entered.size());
    state.counters["distinct_levels"] = static_cast<double>(pilot.log.distinct_levels().size());
    state.counters["runs_begun"] = pilot.log.runs_begun;
    state.counters["tallies"] = pilot.log.tallies;
    state.SetLabel("levels " + pilot.log.distinct_text());
    state.counters["rss_warm_MB"] = rss_warm;
    state.counters["rss_end_MB"] = resident_mb();
    state.counters["heap_warm_MB"] = heap_warm;
    state.counters["heap_peak_after_warm_MB"] = heap_peak;
    state.counters["heap_end_MB"] = heap_in_use_mb();
  }
}
BENCHMARK(BM_SoakMemory)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
