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

#include "engine/input.hpp"

#include "app/command_line.hpp"
#include "app/replay_file.hpp"
#include "app/replay_playback.hpp"
#include "app/replay_recorder.hpp"
#include "app/replay_session.hpp"
#include "app/replay_viewer.hpp"
#include "app/run_loop.hpp"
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

// Every this many frames a recorded run's replay goes to the browser's storage with the rest of
// the data folder (a closed tab keeps the run up to there); a save or the end of the run sends it
// at once.
constexpr uint64_t PERSIST_REPLAY_FRAMES = 600;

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
  double carry = 0.0;
  std::unique_ptr<trapdoor::ReplayRecorder> recorder;
  std::vector<trapdoor::FrameHooks*> hooks;
  std::string stored_replay;  // the replay file the storage last heard of
  // Watching a replay: the file, its playback and the viewer; the player's keys go to `controls`.
  trapdoor::Replay replay;
  std::string replay_folder;
  std::unique_ptr<trapdoor::ReplayPlayback> playback;
  std::unique_ptr<trapdoor::ReplayViewer> viewer;
  td::Input controls;

  explicit Page(const std::string& data_dir) : saves(data_dir) {}

  // One iteration of the desktop loop: events, the frames due, the picture, then the storage.
  void frame(double elapsed) {
    if (closed) return;
    if (!platform.poll_events()) tree.quit_requested = true;
    if (viewer) {
      if (!viewer->picture(elapsed)) close();  // the viewer's Menu: the page starts anew at its menu
      return;
    }
    if (!tree.quit_requested) {
      const uint64_t before = tree.frame_count;
      const int due = stepped ? 1 : trapdoor::frames_due(elapsed, carry);
      for (int i = 0; i < due && !tree.quit_requested; ++i) trapdoor::step_frame(tree, nullptr, hooks);
      builder.build(tree, list);
      platform.renderer()->render(list);
      // A run's new replay, and every few seconds of it, go to the browser's storage.
      if (recorder && (recorder->current_path() != stored_replay ||
                       before / PERSIST_REPLAY_FRAMES != tree.frame_count / PERSIST_REPLAY_FRAMES)) {
        stored_replay = recorder->current_path();
        web::persist_now();
      }
    }
    saves.persist_if_changed();
    if (tree.quit_requested) close();
  }

  void close() {
    closed = true;
    if (recorder) {
      recorder->finish(tree, "quit");
      web::persist_now();
    }
    trapdoor::remove_replay_folder(replay_folder);
    if (!stepped) emscripten_cancel_main_loop();
    web::page_game_closed();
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

void animation_frame() {
  const double elapsed = page->frame_dt();
  page->tree.count_picture(elapsed);
  page->frame(elapsed);
}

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
  trapdoor::Replay replay;
  if (!options.replay_path.empty()) {
    std::string error;
    if (!trapdoor::read_replay_file(options.replay_path, replay, error)) return refused(error);
  }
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
  if (!options.replay_path.empty()) {
    page->replay = std::move(replay);
    std::string error;
    if (!trapdoor::make_replay_folder(page->replay, page->replay_folder, error)) return refused(error);
    trapdoor::replay_options(page->replay, page->replay_folder, page->options);
    page->playback = std::make_unique<trapdoor::ReplayPlayback>(page->replay);
  } else {
    // The seeds nobody chose follow from one drawn here, which the replay keeps.
    page->options.entropy = trapdoor::draw_entropy();
    page->recorder = std::make_unique<trapdoor::ReplayRecorder>(
        (std::filesystem::path(options.data_dir) / "replays").string(), trapdoor::session_header(page->options));
    page->hooks.push_back(page->recorder.get());
  }
  // Nothing reads back what the recording backend played (the stepped frames' sound): no history.
  if (auto* recording = dynamic_cast<td::RecordingAudioBackend*>(tree.audio.get())) recording->history_limit = 0;
  tree.textures.data_dir = options.asset_dir;
  tree.rng.fixed_seed = page->options.seed;
  tree.rng.unchosen_base = page->options.entropy;

  td::WindowSettings window;
  window.mouse_is_finger = options.touch;
  window.page_canvas = true;
  std::string error;
  // The game's defaults until the player's settings, read at start, change them.
  tree.bindings.assign(game::DEFAULT_BINDINGS);
  td::Input& fed = page->playback ? page->controls : tree.input;  // a replay's keys drive the viewer
  if (!page->platform.open_window(window, tree.textures, fed, tree.bindings, error)) {
    return refused(error);
  }
  // The tests' stepped frames play silent, as headless runs do: sound comes with the real loop.
  if (!stepped)
    if (std::unique_ptr<td::AudioBackend> audio = page->platform.open_audio(options.asset_dir, tree.console))
      tree.audio = std::move(audio);
  tree.window = &page->window;

  page->saves.changed();  // what the browser's storage gave back counts as saved
  trapdoor::start_game(tree, page->options);
  if (page->playback) {
    trapdoor::ViewerConfig view;
    view.renderer = page->platform.renderer();
    view.controls = &page->controls;
    view.last_frame = &page->list;
    page->viewer = std::make_unique<trapdoor::ReplayViewer>(tree, *page->playback, view);
  }
  if (!stepped) emscripten_set_main_loop(animation_frame, 0, 0);
  return 0;
}
