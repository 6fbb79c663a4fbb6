#include "game/game_entry.hpp"

#include <memory>

#include "engine/camera2d.hpp"
#include "engine/scene_tree.hpp"
#include "game/game_options.hpp"
#include "game/game_world.hpp"
#include "game/global_objects.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/globals.hpp"
#include "game/globals/player_settings.hpp"
#include "game/globals/run_history.hpp"
#include "game/globals/saved_run.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/level_population.hpp"
#include "game/map/map_dump.hpp"
#include "game/map/map_generator.hpp"
#include "game/menus/screen_flow.hpp"
#include "game/globals/character_choice.hpp"
#include "game/data/level_ids.hpp"

namespace trapdoor {

namespace {
// A run started from the command line without --level begins here.
constexpr int DEFAULT_START_LEVEL = 1;

void dump_map_if_asked(td::SceneTree& tree, const GameOptions& options) {
  if (!options.dump_map) return;
  game::print_map_dump(*game::globals(tree).map_generator);
  tree.quit(0);
}

// The whole continuation at once, for a tree that holds the global objects and no game world: the
// world, the saved level and its player with the saved figures. False without a run to continue.
bool continue_saved_run_now(td::SceneTree& tree) {
  const int level = game::prepare_saved_run(tree);
  if (level == 0) return false;
  game::MapGenerator& map = *game::globals(tree).map_generator;
  tree.root()->make_child<game::GameWorld>();
  map.current_level = level;
  map.generate_map();
  game::print_continued_run(tree);
  return true;
}
}  // namespace

void start_game(td::SceneTree& tree, const GameOptions& options) {
  game::BuildSwitches switches;
  switches.is_mobile_version = options.touch;
  switches.is_on_test_mode = options.test_mode;
  game::create_global_objects(tree, switches);
  // Read once, before anything could ask for it; it is written after every change from now on.
  game::GameSaver& saver = *game::globals(tree).game_saver;
  saver.read_save_file(options.data_dir);
  // The player's settings are a file of their own beside it, applied before the first frame.
  if (game::PlayerSettings* settings = game::player_settings(tree)) {
    settings->read_settings_file(options.data_dir);
    settings->apply_all();
  }
  if (game::RunHistory* history = game::run_history(tree)) history->read_history_file(options.data_dir);

  if (options.continue_saved_run) {
    if (continue_saved_run_now(tree)) {
      dump_map_if_asked(tree, options);
      return;
    }
    tree.console.print("não há corrida salva para continuar: começa uma corrida nova");
  }
  // The flow of screens begins at the main menu; the run options skip it and start a run at once.
  const bool starts_run = options.level || !options.character.empty() || options.master_mode || options.dump_map ||
                          options.continue_saved_run;
  // Before the saved run is discarded below: the menu offers to continue it.
  if (!starts_run) {
    game::open_screen(tree, "Scenes/MainMenu");
    return;
  }

  // A run started here is started as Play on the selection screen starts one: any saved run is
  // discarded, so a run quit during its first level leaves nothing to continue.
  saver.is_loading_existing_save = false;
  saver.clear_run_data();


  // The chosen character's statistics reach CharacterStats before the
  // player is created, as Play on the selection screen does; without --character the player takes
  // the first of the roster.
  if (!options.character.empty())
    game::write_character_stats(*game::globals(tree).character_stats, options.character);

  // A run starts in the chosen mode with both drop distances drawn anew,
  // before its player exists.
  game::globals(tree).global_settings->is_on_master_mode = options.master_mode;
  game::globals(tree).map_generator->begin_run_seed();
  game::reset_drop_counters_for_new_run(*game::globals(tree).map_generator);

  // The world and its player exist before the level is generated, as at the start of a run.
  auto* world = tree.root()->make_child<game::GameWorld>();
  game::MapGenerator& map = *game::globals(tree).map_generator;
  // The bonus levels are loaded, never carved: the run begins on the first
  // level and the loader replaces it (or, while a bonus level does not exist, says so and keeps it).
  const int start_level = options.level.value_or(DEFAULT_START_LEVEL);
  const bool starts_on_bonus_level = game::level_ids::is_bonus_level(start_level);
  map.current_level = starts_on_bonus_level ? DEFAULT_START_LEVEL : start_level;
  map.generate_map();
  if (start_level == game::level_ids::DESERT_LEVEL) map.load_desert_level();
  if (start_level == game::level_ids::DEPTHS_LEVEL) map.load_depths_level();
  // The first frame is seen from over the start cell, where the player stands.
  if (td::Camera2D* cam = world->camera.get()) cam->position = game::MapGenerator::cell_center(map.start_tile);
  dump_map_if_asked(tree, options);
}

}  // namespace trapdoor
