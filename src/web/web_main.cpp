// trapdoor for the web page: the same command line as the desktop program (the page passes it),
// the platform's canvas, events and sound, and the frame loop driven by the browser's animation
// frames, the tree's fixed 60 Hz physics step inside. The page (src/web/page/) loads the data
// package, mounts the data folder from IndexedDB and calls main() after the first tap or key.
//
// One switch of its own, for the browser tests: --stepped runs no loop and plays no sound; the page
// asks for frames one at a time (trapdoor_step, a fixed 1/60 s each, as --headless does) so that a
// test can put its synthetic keys and touches on exact frames.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/start_checks.hpp"
#include "engine/audio_backend.hpp"
#include "engine/draw_list_builder.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/input_bindings.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "platform/sdl_platform.hpp"
#include "web/web_page.hpp"

namespace {

// A gap longer than this between two animation frames means the tab was away (the browser runs
// none meanwhile) or stalled: the frame after it counts as one display period, not a catch-up.
constexpr double MAX_GAP = 0.25;
// Frames within this fraction of 1/60 s count as exactly 1/60 s, as on the desktop.
constexpr double PERIOD_SNAP = 0.1;

struct Page {
  trapdoor::GameOptions options;
  td::SdlPlatform platform;  // outlives the tree, whose sound players stop on the way out
  td::SceneTree tree;
  web::PageWindow window;
  web::SaveMirror saves;
  td::DrawListBuilder builder;
  td::DrawList list;
  bool stepped = false;
  bool closed = false;
  double last_ms = 0.0;
  bool clock_started = false;

  explicit Page(const std::string& data_dir) : saves(data_dir) {}

  // One iteration of the desktop loop: events, the frame, the picture, then the storage.
  void frame(double dt) {
    if (closed) return;
    if (!platform.poll_events()) tree.quit_requested = true;
    if (!tree.quit_requested) {
      tree.frame(dt);
      builder.build(tree, list);
      platform.renderer()->render(list);
    }
    saves.persist_if_changed();
    if (tree.quit_requested) {
      closed = true;
      if (!stepped) emscripten_cancel_main_loop();
      web::page_game_closed();
    }
  }

  double frame_dt() {
    const double now = emscripten_get_now();
    double dt = (now - last_ms) / 1000.0;
    last_ms = now;
    if (!clock_started || dt > MAX_GAP || dt <= 0.0) dt = td::SceneTree::PHYSICS_DT;
    clock_started = true;
    if (dt > td::SceneTree::PHYSICS_DT * (1.0 - PERIOD_SNAP) && dt < td::SceneTree::PHYSICS_DT * (1.0 + PERIOD_SNAP))
      dt = td::SceneTree::PHYSICS_DT;
    return dt;
  }
};

Page* page = nullptr;

void animation_frame() { page->frame(page->frame_dt()); }

int refused(const std::string& message) {
  std::fprintf(stderr, "trapdoor: %s\n", message.c_str());
  return 2;
}

}  // namespace

extern "C" {

// The test hook of --stepped: runs `frames` frames of 1/60 s; returns how many ran (fewer when the
// game closed itself).
EMSCRIPTEN_KEEPALIVE int trapdoor_step(int frames) {
  int ran = 0;
  for (; page && !page->closed && ran < frames; ++ran) page->frame(td::SceneTree::PHYSICS_DT);
  return ran;
}

// The last frame the canvas showed, as a 640 x 360 PNG at `path` (in the page's memory file system).
EMSCRIPTEN_KEEPALIVE int trapdoor_screenshot(const char* path) {
  return page && page->platform.renderer()->save_screenshot(path) ? 1 : 0;
}

// Frames the game has run, for the page's frame-rate readout.
EMSCRIPTEN_KEEPALIVE double trapdoor_frame_count() { return page ? static_cast<double>(page->tree.frame_count) : 0.0; }

}  // extern "C"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  bool stepped = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--stepped") stepped = true;
    else args.emplace_back(argv[i]);
  }
  trapdoor::CommandLine cl = trapdoor::parse_command_line(args);
  if (cl.outcome != trapdoor::CommandLine::Outcome::Run) return refused(cl.error);
  trapdoor::GameOptions& options = cl.options;
  if (std::string problem = trapdoor::asset_dir_problem(options.asset_dir); !problem.empty()) return refused(problem);
  std::error_code no_folder;
  std::filesystem::create_directories(options.data_dir, no_folder);

  // SDL picks its drivers by name: the page has the browser's, whatever the desktop would try.
  setenv("SDL_VIDEODRIVER", "emscripten", 1);
  setenv("SDL_AUDIODRIVER", "emscripten", 1);

  page = new Page(options.data_dir);  // lives as long as the page: main() returns to the browser
  page->options = options;
  page->stepped = stepped;
  td::SceneTree& tree = page->tree;
  // Nothing reads back what the recording backend played (the stepped frames' sound): no history.
  if (auto* recording = dynamic_cast<td::RecordingAudioBackend*>(tree.audio.get())) recording->history_limit = 0;
  tree.textures.data_dir = options.asset_dir;
  if (options.seed) tree.rng.fixed_seed = *options.seed;

  td::WindowSettings window;
  window.mouse_is_finger = options.touch;
  window.page_canvas = true;
  std::string error;
  // The game's defaults until the player's settings, read at start, change them.
  tree.bindings.assign(game::DEFAULT_BINDINGS);
  if (!page->platform.open_window(window, tree.textures, tree.input, tree.bindings, error)) {
    return refused(error);
  }
  // The tests' stepped frames play silent, as headless runs do: sound comes with the real loop.
  if (!stepped)
    if (std::unique_ptr<td::AudioBackend> audio = page->platform.open_audio(options.asset_dir, tree.console))
      tree.audio = std::move(audio);
  tree.window = &page->window;

  page->saves.changed();  // what the browser's storage gave back counts as saved
  trapdoor::start_game(tree, page->options);
  if (!stepped) emscripten_set_main_loop(animation_frame, 0, 0);
  return 0;
}
