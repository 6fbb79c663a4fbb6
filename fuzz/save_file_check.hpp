#pragma once
// What must hold for any file the game finds as its save file, shared by the fuzz target and the
// test that replays its corpus: reading it and every operation of the saver on it never crash, a
// continued run from it never does either, and saving what was read then reading that again gives
// the very same store.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/config_file.hpp"
#include "engine/node2d.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/roster.hpp"
#include "game/globals/all_globals.hpp"
#include "game/global_objects.hpp"
#include "game/globals/globals.hpp"
#include "game/globals/saved_run.hpp"
#include "game/player/player_character.hpp"
#include "game/scenes/player_character_scene.hpp"

namespace td::fuzz {

// A folder of this process's own, emptied for each input; in memory where the system offers it, since
// every save flushes to disk.
inline std::filesystem::path save_fuzz_folder() {
  static const std::filesystem::path dir =
      (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                  : std::filesystem::temp_directory_path()) /
      ("trapdoor_save_fuzz_" + std::to_string(::getpid()));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  return dir;
}

struct QuietGame {
  SceneTree tree;
  QuietGame() {
    tree.console.capture = true;
    tree.console.echo = false;
    tree.rng.fixed_seed = 1;
    game::create_global_objects(tree, {});
  }
  game::GameSaver& saver() { return *game::globals(tree).game_saver; }
};

// Empty when every property holds; otherwise what broke.
inline std::string check_save_file(std::string_view input) {
  const std::filesystem::path dir = save_fuzz_folder();
  const std::string path = (dir / "save-file.cfg").string();
  std::ofstream(path, std::ios::binary) << input;

  QuietGame first;
  game::GameSaver& saver = first.saver();
  saver.read_save_file(dir.string());
  const std::string as_read = saver.config.to_text();

  // Saved as read, then read back by a fresh game: the same store.
  if (!saver.write_save_file()) return "the store that was read could not be written";
  QuietGame second;
  second.saver().read_save_file(dir.string());
  if (second.saver().config.to_text() != as_read) return "the store changed on its way through the file";

  // The operations below run on the store in memory: they must not crash whatever it holds, and
  // writing each of them to disk would only slow the fuzzing down.
  saver.save_file_path.clear();

  // Every read the game makes of the persistent sections.
  (void)saver.read_int("persistent", "highscore", 0);
  (void)saver.read_int("persistent", "coin_amount", 0);
  for (const auto& entry : game::ROSTER) {
    const int rank = saver.character_rank(entry.char_name);
    if (rank < 1 || rank > game::GameSaver::HIGHEST_RANK) return "a rank outside 1 to 5";
  }
  if (saver.get_amount_of_unlocked_characters() < 0) return "a negative number of unlocked characters";
  (void)saver.check_if_master_mode_is_unlocked();
  const int level = game::saved_run_level(saver);
  if (level < 0 || level > 12) return "a saved level that is no story level";

  // A player continuing whatever run the file holds, its power-ups replayed by name.
  if (game::prepare_saved_run(first.tree) != 0) {
    auto* layer = first.tree.root()->make_child<td::Node2D>("EntityLayer");
    layer->add(game::make_player_character());
    // The run stays saved until it ends, so that a game closed during this level continues it again.
    if (!saver.config.has_section("run_data")) return "the continued run is no longer saved";
    // What the continued run does next with the figures it read: coins picked up, a shot taken,
    // the run left with its coins banked. None of it may overflow, whatever the file said.
    if (game::PlayerCharacter* p = saver.player.get()) {
      p->earn_coins(4);
      p->add_to_score(1000);
      p->take_damage(1, false);
      saver.record_leaving(*p);
      if (saver.config.has_section("run_data")) return "the left run is still saved";
      if (saver.banked_coins() < 0) return "a negative bank after the run was left";
    }
  }
  for (const auto& entry : game::ROSTER) {
    saver.create_character_profile(std::string(entry.char_name));
    saver.upgrade_character(std::string(entry.char_name));
  }
  saver.change_coin_amount(3);
  saver.save_highscore();
  saver.unlock_a_new_character("Fossil");
  saver.unlock_master_mode();
  first.tree.frame(SceneTree::PHYSICS_DT);
  return {};
}

}  // namespace td::fuzz
