// One whole frame of the game as a player meets it: level 12 started as `--level 12` does, the
// end-to-end walk-and-fire script (walking in turns with the attack held, enemies waking, shooting
// and chasing), fixed 1/60 s frames. BM_GameFrame is the simulation and the draw list on the null
// renderer; BM_GameFrameSoftware also draws that list in pixels on SDL's software renderer into
// the 640 x 360 screen. The run starts again, outside the timing, when the script ends.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/input_script.hpp"
#include "engine/draw_list_builder.hpp"
#include "engine/null_render_backend.hpp"
#include "engine/scene_tree.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "platform/sdl_render_backend.hpp"

namespace {

constexpr int LEVEL = 12;
constexpr uint64_t SEED = 3;

std::string read_script() {
  std::ifstream in(std::string(TRAPDOOR_SOURCE_DIR) + "/tests/e2e/long_walk.script", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ScriptedRun {
  td::SceneTree tree;
  trapdoor::InputScript script;
  td::DrawListBuilder builder;
  td::DrawList list;

  ScriptedRun() {
    tree.console.capture = false;
    tree.console.echo = false;
    tree.textures.data_dir = TRAPDOOR_DATA_DIR;
    std::string error;
    if (!script.parse(read_script(), error)) throw std::runtime_error("walk script: " + error);
    trapdoor::GameOptions options;
    options.headless = true;
    options.asset_dir = TRAPDOOR_DATA_DIR;
    options.data_dir = (std::filesystem::temp_directory_path() / "trapdoor_bench_save").string();
    std::filesystem::create_directories(options.data_dir);
    options.seed = SEED;
    options.level = LEVEL;
    tree.rng.fixed_seed = SEED;
    trapdoor::start_game(tree, options);
  }
  bool over() const { return script.finished() || tree.quit_requested; }
  void frame() {
    script.apply(tree.frame_count + 1, tree.input);
    tree.frame(td::SceneTree::PHYSICS_DT);
    builder.build(tree, list);
  }
};

// Plays `draw` after every frame; the run is made again between iterations when it ends.
template <class Draw>
void play(benchmark::State& state, Draw&& draw) {
  auto run = std::make_unique<ScriptedRun>();
  size_t commands = 0;
  for (auto _ : state) {
    if (run->over()) {
      state.PauseTiming();
      run = std::make_unique<ScriptedRun>();
      state.ResumeTiming();
    }
    run->frame();
    draw(run->list, *run);
    commands += run->list.commands.size();
  }
  state.counters["commands"] = benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kAvgIterations);
}

void BM_GameFrame(benchmark::State& state) {
  td::NullRenderBackend null_renderer;
  play(state, [&](const td::DrawList& list, ScriptedRun&) { null_renderer.render(list); });
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

void BM_GameFrameSoftware(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, td::SCREEN_WIDTH, td::SCREEN_HEIGHT, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError("no software renderer");
    if (surface) SDL_FreeSurface(surface);
    return;
  }
  {
    // The renderer names pictures through the run's registry, so it is made again with each run.
    std::unique_ptr<td::SdlRenderBackend> backend;
    const td::TextureCache* registry = nullptr;
    play(state, [&](const td::DrawList& list, ScriptedRun& run) {
      if (registry != &run.tree.textures) {
        state.PauseTiming();
        backend = std::make_unique<td::SdlRenderBackend>(renderer, run.tree.textures);
        backend->present_to_window = false;
        registry = &run.tree.textures;
        state.ResumeTiming();
      }
      backend->render(list);
    });
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_GameFrameSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace
