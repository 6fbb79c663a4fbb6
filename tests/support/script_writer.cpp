/*
 * Writes the save that a continued run starts from, then continues that save in the caller's scene
 * tree and prints the keys pressed during the run. start_continued_run plays the first game in a
 * scene tree of its own, which is gone before the caller's tree is touched, so the two games share
 * nothing but the save file. Both go through start_quiet_game, which sets up the console and
 * generator before the game starts.
 */
#include "support/script_writer.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/game_entry.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/player/power_up_grant.hpp"

namespace game::autopilot {

namespace fs = std::filesystem;

void start_quiet_game(td::SceneTree& tree, const trapdoor::GameOptions& options) {
  tree.console.capture = true;
  tree.console.echo = false;
  // Tests whether a seed was given, not its value, so seed 0 still fixes the generator. Set before
  // start_game, so that numbers drawn while starting follow the seed too.
  if (options.seed) tree.rng.fixed_seed = *options.seed;
  trapdoor::start_game(tree, options);
}

Settings keys_only_settings() {
  Settings keys;
  keys.keys_only = true;
  keys.make_player_hard_to_kill = false;
  return keys;
}

namespace {

bool write_start_save(const std::string& folder, int level, const std::string& character,
                      const std::function<bool(game::PlayerCharacter&)>& setup) {
  fs::create_directories(folder);
  // With any earlier save gone, the exists check at the end can only be met by a file this call
  // wrote.
  fs::remove(fs::path(folder) / "save-file.cfg");
  trapdoor::GameOptions options;
  options.level = level;
  options.character = character;
  options.data_dir = folder;
  options.test_mode = true;
  td::SceneTree tree;
  start_quiet_game(tree, options);
  game::Globals g = game::globals(tree);
  game::PlayerCharacter* p = g.map_generator->player.get();
  if (!p || !setup(*p)) return false;
  g.game_saver->save_game();
  return fs::exists(fs::path(folder) / "save-file.cfg");
}

}  // namespace

bool grant_boss_strength(game::PlayerCharacter& p) {
  // Repeated ids are granted again each time: three, three and one make seven grants. The first
  // refusal stops the loop, and grants already made stay with the player.
  for (const char* id : {"adenine", "adenine", "adenine", "steroids", "steroids", "steroids", "extreme_focus"})
    if (!game::grant_power_up(p, id)) return false;
  return true;
}

std::optional<ContinuedRunArgs> read_continued_run_args(int argc, char** argv, const char* usage) {
  // Five arguments plus the program's own name.
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s\n", usage);
    return std::nullopt;
  }
  ContinuedRunArgs a;
  a.kind = argv[1];
  a.seed = std::strtoull(argv[2], nullptr, 10);
  a.level = std::atoi(argv[3]);
  a.character = argv[4];
  const std::string folder = argv[5];
  a.start = folder + "/start";
  a.play = folder + "/play";
  return a;
}

bool start_continued_run(td::SceneTree& tree, const ContinuedRunArgs& args, const char* tool,
                         const std::function<bool(game::PlayerCharacter&)>& setup) {
  if (!write_start_save(args.start, args.level, args.character, setup)) {
    std::fprintf(stderr, "%s: could not write the starting save\n", tool);
    return false;
  }
  fs::create_directories(args.play);
  // The run plays on a copy, so what it saves in the play folder leaves the start folder as
  // written. Without overwrite_existing a second run into the same folder would throw here.
  fs::copy_file(fs::path(args.start) / "save-file.cfg", fs::path(args.play) / "save-file.cfg",
                fs::copy_options::overwrite_existing);
  trapdoor::GameOptions options;
  options.seed = args.seed;
  options.continue_saved_run = true;
  options.data_dir = args.play;
  options.test_mode = true;
  start_quiet_game(tree, options);
  return true;
}

void print_key_presses(const std::vector<KeyPress>& presses, uint64_t last_frame) {
  for (const KeyPress& k : presses) {
    // Stopping at the first late press relies on the list being in frame order.
    if (k.frame > last_frame) break;
    std::printf("%llu %s %s\n", static_cast<unsigned long long>(k.frame), k.pressed ? "press" : "release",
                k.action.c_str());
  }
}

}  // namespace game::autopilot
