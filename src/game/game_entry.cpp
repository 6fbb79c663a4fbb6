#include "game/game_entry.hpp"

#include <memory>

#include "engine/scene_tree.hpp"
#include "game/game_options.hpp"
#include "game/game_world.hpp"
#include "game/globals/global_objects.hpp"
#include "game/globals/globals.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/map/level_population.hpp"
#include "game/map/map_dump.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/character_choice.hpp"

namespace trapdoor {

namespace {
// Until the menus exist, every start goes straight into a run at this level.
constexpr int DEFAULT_START_LEVEL = 1;
}  // namespace

void start_game(td::SceneTree& tree, const GameOptions& options) {
  game::BuildSwitches switches;
  switches.is_mobile_version = options.touch;
  switches.is_on_test_mode = options.test_mode;
  game::create_global_objects(tree, switches);

  // [Player work, additive] The chosen character's statistics reach CharacterStats before the
  // player is created, as Play on the selection screen does; without --character the player takes
  // the first of the roster.
  if (!options.character.empty())
    game::write_character_stats(*game::globals(tree).character_stats, options.character);

  // [Level flow, additive] A run starts in the chosen mode with both drop distances drawn anew,
  // before its player exists.
  game::globals(tree).global_settings->is_on_master_mode = options.master_mode;
  game::reset_drop_counters_for_new_run(*game::globals(tree).map_generator);

  // The world and its player exist before the level is generated, as at the start of a run.
  auto* world = tree.root()->make_child<game::GameWorld>();
  game::MapGenerator& map = *game::globals(tree).map_generator;
  map.current_level = options.level.value_or(DEFAULT_START_LEVEL);
  map.generate_map();
  world->plan_scroll_over_level();

  if (options.dump_map) {
    game::print_map_dump(map);
    tree.quit(0);
  }
}

}  // namespace trapdoor
