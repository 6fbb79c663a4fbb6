// trapdoor: the game program. Parses the command line once, builds the tree with the platform's
// services (or null ones headless), hands it to the game and runs the frame loop; records the
// session as replays, or plays one back.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/input_script.hpp"
#include "app/replay_file.hpp"
#include "app/replay_playback.hpp"
#include "app/replay_recorder.hpp"
#include "app/replay_session.hpp"
#include "app/replay_viewer.hpp"
#include "app/run_loop.hpp"
#include "app/start_checks.hpp"
#include "engine/audio_backend.hpp"
#include "engine/null_render_backend.hpp"
#include "engine/printable.hpp"
#include "engine/scene_tree.hpp"
#include "engine/utf8_path.hpp"
#include "game/data/input_bindings.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "platform/sdl_platform.hpp"

namespace {

constexpr int EXIT_USAGE = 2;  // a bad command line or input script, as shell tools do
constexpr int EXIT_DIFFERS = 1;  // --verify: the playback left the recording

// A command line that does not parse: the line, and where to look for the right one.
int usage_error(const std::string& message) {
  std::fprintf(stderr, "trapdoor: %s\nRun 'trapdoor --help' for the options.\n", message.c_str());
  return EXIT_USAGE;
}

// A file an option names cannot serve: one line naming it.
int refused(const std::string& message, int code = EXIT_USAGE) {
  std::fprintf(stderr, "trapdoor: %s\n", message.c_str());
  return code;
}

struct Session {
  int code = 0;
  bool to_menu = false;  // the replay viewer's Esc: the game's own main menu next
  std::string watch;     // a screen's "watch": this replay next
};

Session run_session(trapdoor::GameOptions options, const trapdoor::Replay* replay, trapdoor::InputScript* script) {
  Session out;
  td::SdlPlatform platform;  // outlives the tree, whose sound players stop on the way out
  td::SceneTree tree;
  // Nothing in the program reads back what the recording backend played: it keeps no history,
  // so a long headless run (or one without a sound device) keeps flat memory.
  if (auto* recording = dynamic_cast<td::RecordingAudioBackend*>(tree.audio.get())) recording->history_limit = 0;
  tree.textures.data_dir = options.asset_dir;

  std::unique_ptr<trapdoor::ReplayPlayback> playback;
  std::unique_ptr<trapdoor::ReplayRecorder> recorder;
  std::string playback_folder;
  if (replay) {
    std::string error;
    if (!trapdoor::make_replay_folder(*replay, playback_folder, error)) {
      out.code = refused(error);
      return out;
    }
    trapdoor::replay_options(*replay, playback_folder, options);
    playback = std::make_unique<trapdoor::ReplayPlayback>(*replay);
  } else if (!options.data_dir.empty()) {  // no data folder: nothing is kept, the replays neither
    recorder = std::make_unique<trapdoor::ReplayRecorder>(
        (std::filesystem::path(options.data_dir) / "replays").string(), trapdoor::session_header(options));
  }
  tree.rng.fixed_seed = options.seed;
  tree.rng.unchosen_base = options.entropy;

  trapdoor::LoopConfig loop;
  loop.max_frames = options.frames;
  if (script) loop.script = script;
  if (recorder) loop.hooks.push_back(recorder.get());
  if (playback) {
    loop.hooks.push_back(playback.get());
    loop.max_frames = options.frames ? std::min(*options.frames, playback->last_frame()) : playback->last_frame();
  }
  td::NullRenderBackend null_renderer;
  td::DrawList last_frame;  // what a headless screenshot draws
  td::Input viewer_controls;  // a replay's window: the player's keys drive the viewer, not the game
  if (options.headless) {
    loop.last_frame = &last_frame;
    loop.renderer = &null_renderer;
  } else {
    td::WindowSettings window;
    window.mouse_is_finger = options.touch;
    std::string error;
    // The game's defaults until the player's settings, read at start, change them.
    tree.bindings.assign(game::DEFAULT_BINDINGS);
    td::Input& fed = playback ? viewer_controls : tree.input;
    if (!platform.open_window(window, tree.textures, fed, tree.bindings, error)) {
      std::fprintf(stderr, "trapdoor: %s; use --headless to run without a window\n", error.c_str());
      trapdoor::remove_replay_folder(playback_folder);
      out.code = 1;
      return out;
    }
    if (std::unique_ptr<td::AudioBackend> audio = platform.open_audio(options.asset_dir, tree.console))
      tree.audio = std::move(audio);
    tree.window = platform.window_control();
    loop.renderer = platform.renderer();
    loop.poll_events = [&platform] { return platform.poll_events(); };
    loop.frame_dt = [&platform] { return platform.frame_dt(); };
  }

  trapdoor::start_game(tree, options);
  bool closed = false;
  if (playback && !options.verify) {
    trapdoor::ViewerConfig view;
    view.renderer = loop.renderer;
    view.poll_events = loop.poll_events;
    view.frame_dt = loop.frame_dt;
    view.controls = &viewer_controls;
    view.last_frame = &last_frame;
    // Headless there is nobody to press Esc: the replay plays to its end (or --frames) and stops.
    if (options.headless) view.stop_at_frame = loop.max_frames;
    else if (options.frames) view.stop_at_frame = options.frames;
    out.to_menu = trapdoor::view_replay(tree, *playback, view) == trapdoor::ViewerExit::ToMenu;
  } else {
    closed = trapdoor::run_loop(tree, loop).window_closed;
  }
  out.watch = tree.watch_request;
  if (recorder) recorder->finish(tree, closed ? "closed" : tree.quit_requested ? "quit" : !out.watch.empty() ? "watch" : "frames");

  int code = tree.exit_code;
  if (playback && options.verify) {
    if (tree.frame_count < playback->last_frame() && !(options.frames && tree.frame_count >= *options.frames))
      playback->game_ended_at(tree.frame_count);
    const std::string shown = "replay " + td::printable(options.replay_path, 256);
    if (playback->differs()) {
      std::fprintf(stderr, "trapdoor: %s: differs at frame %llu (the first digest that differs; %s)\n  recorded: %s\n  played:   %s\n",
                   shown.c_str(), static_cast<unsigned long long>(playback->first_differing_frame()),
                   playback->first_differing_frame() > trapdoor::DIGEST_PERIOD
                       ? ("frame " + std::to_string(playback->first_differing_frame() - trapdoor::DIGEST_PERIOD) + " matched").c_str()
                       : "the first digest",
                   playback->expected().c_str(), playback->played().c_str());
      code = EXIT_DIFFERS;
    } else {
      std::printf("%s: %llu frames, %zu digests match\n", shown.c_str(), static_cast<unsigned long long>(tree.frame_count),
                  playback->digests_matched());
      code = 0;
    }
  }
  if (!options.screenshot_path.empty()) {
    bool saved = options.headless
                     ? td::save_headless_screenshot(last_frame, tree.textures, options.screenshot_path)
                     : platform.renderer()->save_screenshot(options.screenshot_path);
    if (!saved && code == 0) code = 1;
  }
  tree.window = &tree.null_window;
  trapdoor::remove_replay_folder(playback_folder);
  out.code = code;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  trapdoor::CommandLine cl = trapdoor::parse_command_line(args);
  if (cl.outcome == trapdoor::CommandLine::Outcome::Help) {
    std::fputs(trapdoor::usage_text("trapdoor").c_str(), stdout);
    return 0;
  }
  if (cl.outcome == trapdoor::CommandLine::Outcome::Error) return usage_error(cl.error);
  trapdoor::GameOptions& options = cl.options;

  trapdoor::InputScript script;
  if (!options.input_script_path.empty()) {
    std::string text, error;
    if (!trapdoor::read_script_file(options.input_script_path, text, error)) return refused(error);
    if (!script.parse(text, error))
      return refused("input script " + td::printable(options.input_script_path, 256) + ": " + error);
  }
  trapdoor::Replay replay;
  if (!options.replay_path.empty()) {
    std::string error;
    if (!trapdoor::read_replay_file(options.replay_path, replay, error)) return refused(error);
    if (options.verify) options.headless = true;
  }
  // Everything the run will need from disk is checked here, before the first frame.
  const bool asset_dir_given = !options.asset_dir.empty();
  if (!asset_dir_given) options.asset_dir = trapdoor::installed_asset_dir(td::program_folder());
  for (const auto& [option, path] : {std::pair{"--asset-dir", &options.asset_dir}, {"--data-dir", &options.data_dir}})
    if (std::string problem = trapdoor::path_length_problem(option, *path); !problem.empty()) return refused(problem);
  if (std::string problem = trapdoor::asset_dir_problem(options.asset_dir); !problem.empty()) {
    // The build's own folder incomplete is not the user's mistake, so not a usage error.
    return asset_dir_given ? refused(problem) : refused(problem + " (reinstall the game, or run 'make build' again)", 1);
  }
  if (options.data_dir.empty()) {
    options.data_dir = td::default_data_dir();
    // Never the working folder instead: the game plays on with its progress kept in memory.
    if (options.data_dir.empty())
      std::fprintf(stderr, "trapdoor: no folder to save in (neither XDG_DATA_HOME nor HOME gives one that can be made); "
                           "playing without saving\n");
  } else if (std::string problem = trapdoor::data_dir_problem(options.data_dir); !problem.empty()) {
    return refused(problem);
  }
  // A folder that cannot be made is no reason not to play: the game says so when it first saves.
  std::error_code no_folder;
  if (!options.data_dir.empty()) std::filesystem::create_directories(td::utf8_path(options.data_dir), no_folder);
  if (!options.screenshot_path.empty())
    if (std::string problem = trapdoor::screenshot_problem(options.screenshot_path); !problem.empty())
      return refused(problem);
  // The seeds nobody chose (a run's without --seed or a typed one) follow from one drawn here, which
  // the replay keeps, so that playing it back draws them again.
  options.entropy = trapdoor::draw_entropy();

  Session s = run_session(options, options.replay_path.empty() ? nullptr : &replay,
                          options.input_script_path.empty() ? nullptr : &script);
  // A screen's "watch" opens the replay viewer, whose Esc leads back to the game's own main menu,
  // with the player's own data folder.
  while (s.to_menu || !s.watch.empty()) {
    trapdoor::GameOptions next;
    next.asset_dir = options.asset_dir;
    next.data_dir = options.data_dir;
    next.headless = options.headless;
    next.frames = options.frames;  // --frames bounds every session of the program
    next.entropy = trapdoor::draw_entropy();
    if (!s.watch.empty()) {
      std::string error;
      next.replay_path = s.watch;
      if (trapdoor::read_replay_file(next.replay_path, replay, error)) {
        s = run_session(next, &replay, nullptr);
        continue;
      }
      std::fprintf(stderr, "trapdoor: %s\n", error.c_str());
      next.replay_path.clear();
    }
    s = run_session(next, nullptr, nullptr);
  }
  return s.code;
}
