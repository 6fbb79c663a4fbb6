#pragma once
// The program's switches, read once from the command line before the first frame and never
// changed afterwards. Plain data: the game reads what it needs at start.
#include <cstdint>
#include <optional>
#include <string>

namespace trapdoor {

struct GameOptions {
  bool touch = false;        // the phone build: touch controls shown, the mouse acts as finger 0
  bool test_mode = false;    // test-mode actions and shortcuts
  bool headless = false;     // no window, no sound device, fixed 1/60 s frames as fast as possible
  bool master_mode = false;  // the run started by --level/--character is in master mode
  bool dump_map = false;     // print each generated level
  bool continue_saved_run = false;  // start by continuing the saved run, as the main menu's load button
  std::string data_dir;      // where save-file.cfg lives (the per-user data folder by default)
  std::string asset_dir;     // the folder the art and sound are loaded from
  std::optional<uint64_t> seed;    // fixed seed for the game's generator
  std::optional<uint64_t> entropy;  // where the seeds nobody chose come from (a replay's); else the clock
  std::optional<uint64_t> frames;  // quit after this many frames
  std::optional<int> level;        // start a run at this level at once
  std::string character;           // with --level: who plays (empty: the game's default)
  std::string screenshot_path;     // the last frame as PNG, when set
  std::string input_script_path;   // timed actions and touches, when set
  std::string replay_path;         // play this replay instead of a game of one's own
  bool verify = false;             // with replay_path: headless, compare its digests, exit 0, 1 or 2
};

}  // namespace trapdoor
