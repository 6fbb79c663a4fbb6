#pragma once
// What the end-to-end script writers share: a quiet game started as the program would start it,
// the keys-only autopilot, the save a continued run starts from, and the script's key lines.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene_tree.hpp"
#include "game/game_options.hpp"
#include "support/level_autopilot.hpp"

namespace game {
class PlayerCharacter;
}

namespace game::autopilot {

// Starts the game in `tree` with its console captured and silent; with a seed in `options`, the
// tree's generator is fixed to it, as the program fixes it for --seed.
void start_quiet_game(td::SceneTree& tree, const trapdoor::GameOptions& options);

// The autopilot settings every script writer starts from: keys only, nothing keeping the player
// alive.
Settings keys_only_settings();

// Strength for a boss fight the autopilot must win on the way: damage and focus power-ups.
bool grant_boss_strength(game::PlayerCharacter& p);

// The arguments of a tool that writes a script for a continued run: KIND SEED LEVEL CHARACTER
// FOLDER, the save to continue kept in FOLDER/start and the run played in FOLDER/play.
struct ContinuedRunArgs {
  std::string kind;
  uint64_t seed = 0;
  int level = 0;
  std::string character;
  std::string start, play;
};
// Reads them from the command line; with the wrong number, prints `usage` to stderr and gives
// nothing.
std::optional<ContinuedRunArgs> read_continued_run_args(int argc, char** argv, const char* usage);

// Writes the save to continue in args.start: a fresh run in test mode at args.level with
// args.character, made ready by `setup`. Then continues it in `tree` with args.seed, copied into
// args.play, as `trapdoor --test-mode --continue --seed SEED --data-dir PLAY` does. False, and
// "TOOL: could not write the starting save" on stderr, if `setup` fails or no save is written.
bool start_continued_run(td::SceneTree& tree, const ContinuedRunArgs& args, const char* tool,
                         const std::function<bool(game::PlayerCharacter&)>& setup);

// The script's key lines: each press and release up to and including `last_frame`, in order.
void print_key_presses(const std::vector<KeyPress>& presses, uint64_t last_frame);

}  // namespace game::autopilot
