// trapdoor: the game program. Parses the command line once, builds the tree with the platform's
// services (or null ones headless), hands it to the game and runs the frame loop.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/input_script.hpp"
#include "app/run_loop.hpp"
#include "app/start_checks.hpp"
#include "engine/audio_backend.hpp"
#include "engine/null_render_backend.hpp"
#include "engine/printable.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/input_bindings.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "platform/sdl_platform.hpp"

namespace {

constexpr int EXIT_USAGE = 2;  // a bad command line or input script, as shell tools do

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
  // Everything the run will need from disk is checked here, before the first frame.
  const bool asset_dir_given = !options.asset_dir.empty();
  if (!asset_dir_given) options.asset_dir = trapdoor::installed_asset_dir(td::program_folder());
  if (std::string problem = trapdoor::asset_dir_problem(options.asset_dir); !problem.empty()) {
    // The build's own folder incomplete is not the user's mistake, so not a usage error.
    return asset_dir_given ? refused(problem) : refused(problem + " (reinstall the game, or run 'make build' again)", 1);
  }
  if (options.data_dir.empty()) {
    options.data_dir = td::default_data_dir();
  } else if (std::string problem = trapdoor::data_dir_problem(options.data_dir); !problem.empty()) {
    return refused(problem);
  }
  // A folder that cannot be made is no reason not to play: the game says so when it first saves.
  std::error_code no_folder;
  std::filesystem::create_directories(options.data_dir, no_folder);
  if (!options.screenshot_path.empty())
    if (std::string problem = trapdoor::screenshot_problem(options.screenshot_path); !problem.empty())
      return refused(problem);

  td::SdlPlatform platform;  // outlives the tree, whose sound players stop on the way out
  td::SceneTree tree;
  // Nothing in the program reads back what the recording backend played: it keeps no history,
  // so a long headless run (or one without a sound device) keeps flat memory.
  if (auto* recording = dynamic_cast<td::RecordingAudioBackend*>(tree.audio.get())) recording->history_limit = 0;
  tree.textures.data_dir = options.asset_dir;
  if (options.seed) tree.rng.fixed_seed = *options.seed;

  trapdoor::LoopConfig loop;
  loop.max_frames = options.frames;
  if (!options.input_script_path.empty()) loop.script = &script;
  td::NullRenderBackend null_renderer;
  td::DrawList last_frame;  // what a headless screenshot draws
  if (options.headless) {
    loop.last_frame = &last_frame;
    loop.renderer = &null_renderer;
  } else {
    td::WindowSettings window;
    window.mouse_is_finger = options.touch;
    std::string error;
    // The game's defaults until the player's settings, read at start, change them.
    tree.bindings.assign(game::DEFAULT_BINDINGS);
    if (!platform.open_window(window, tree.textures, tree.input, tree.bindings, error)) {
      std::fprintf(stderr, "trapdoor: %s; use --headless to run without a window\n", error.c_str());
      return 1;
    }
    if (std::unique_ptr<td::AudioBackend> audio = platform.open_audio(options.asset_dir, tree.console))
      tree.audio = std::move(audio);
    tree.window = platform.window_control();
    loop.renderer = platform.renderer();
    loop.poll_events = [&platform] { return platform.poll_events(); };
    loop.frame_dt = [&platform] { return platform.frame_dt(); };
  }

  trapdoor::start_game(tree, options);
  trapdoor::run_loop(tree, loop);

  int code = tree.exit_code;
  if (!options.screenshot_path.empty()) {
    bool saved = options.headless
                     ? td::save_headless_screenshot(last_frame, tree.textures, options.screenshot_path)
                     : platform.renderer()->save_screenshot(options.screenshot_path);
    if (!saved && code == 0) code = 1;
  }
  tree.window = &tree.null_window;
  return code;
}
