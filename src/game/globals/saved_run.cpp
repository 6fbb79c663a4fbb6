/*
 * Turns the saver's "run_data" section into a run that can be continued. prepare_saved_run asks
 * saved_run_level for a story level and, when it gets one, copies the saved counters into the
 * MapGenerator and the master mode flag into the global settings, then raises
 * is_loading_existing_save on the saver. print_continued_run reads the live level and player, not
 * the store, so it prints only once a player exists.
 */
#include "game/globals/saved_run.hpp"

#include <algorithm>
#include <string>

#include "engine/printable.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/data/level_ids.hpp"
#include "game/data/roster.hpp"
#include "game/data/saved_ranges.hpp"

namespace game {

namespace {
// Longer than anyone plays one run; a larger or negative figure is a damaged file's.
constexpr double MAX_SAVED_PLAY_SECONDS = 1000.0 * 3600.0;
}  // namespace

int saved_run_level(const GameSaver& saver) {
  if (!saver.config.has_section("run_data")) return 0;
  // A run of a character the roster does not know has no player to continue with.
  const td::ConfigValue* name = saver.config.find("run_data", "character_name");
  if (!name || !name->is_string() || !roster_index(name->as_string())) return 0;
  const std::int64_t level = saver.read_int("run_data", "current_level", 0);
  // The range is checked on the 64-bit figure before the cast to int, so a huge number in the file
  // is refused and can't wrap into a valid level.
  return level >= level_ids::FIRST_STORY_LEVEL && level <= level_ids::LAST_STORY_LEVEL ? static_cast<int>(level) : 0;
}

int prepare_saved_run(td::SceneTree& tree) {
  Globals g = globals(tree);
  if (!g.game_saver || !g.map_generator) return 0;
  GameSaver& saver = *g.game_saver;
  const int level = saved_run_level(saver);
  // Every write comes after this return, so a refused save leaves the generator, the settings and
  // the saver as they were.
  if (level == 0) return 0;
  MapGenerator& map = *g.map_generator;
  map.begin_run_seed();
  // The summary of a continued run counts what it did before it was saved.
  map.run_kills = saver.read_whole("run_data", "kills", 0, saved_ranges::KILLS.lo, saved_ranges::KILLS.hi);
  const double played = saver.read_real("run_data", "time_played", 0.0);
  // A NaN fails the first comparison, so it becomes 0 like a negative or oversized figure.
  map.run_time_played = played >= 0.0 && played < MAX_SAVED_PLAY_SECONDS ? played : 0.0;
  // The three drop counters pass the generator's present figure as the fallback, where the kills
  // pass 0.
  map.number_of_enemies_left_to_drop_heart_pickup =
      saver.read_whole("run_data", "left_to_heart", map.number_of_enemies_left_to_drop_heart_pickup,
                        saved_ranges::DROP_COUNTER.lo, saved_ranges::DROP_COUNTER.hi);
  map.number_of_enemies_left_to_drop_key =
      saver.read_whole("run_data", "left_to_key", map.number_of_enemies_left_to_drop_key,
                        saved_ranges::DROP_COUNTER.lo, saved_ranges::DROP_COUNTER.hi);
  map.number_of_enemies_left_to_drop_powerup =
      saver.read_whole("run_data", "left_to_powerup", map.number_of_enemies_left_to_drop_powerup,
                        saved_ranges::DROP_COUNTER.lo, saved_ranges::DROP_COUNTER.hi);
  if (g.global_settings)
    g.global_settings->is_on_master_mode = saver.read_bool("run_data", "is_on_master_mode", false);
  saver.is_loading_existing_save = true;
  return level;
}

void print_continued_run(td::SceneTree& tree) {
  const MapGenerator* mg = globals(tree).map_generator;
  if (!mg) return;
  const int level = mg->current_level;
  if (const PlayerCharacter* p = mg->player.get()) {
    // Each id brings its own leading space, so the list joins straight onto "powerups:", and an
    // empty string means none was collected.
    std::string power_ups;
    for (const std::string& id : p->collected_power_ups) power_ups += " " + id;
    tree.console.print("corrida salva continuada: nivel " + std::to_string(level) + ", " + td::printable(p->character_name) +
                       ", vida " + std::to_string(p->current_health) + "/" + std::to_string(p->max_health) +
                       ", moedas " + std::to_string(p->amount_of_coins) + ", vidas " +
                       std::to_string(p->amount_of_lives) + ", powerups:" + (power_ups.empty() ? " nenhum" : power_ups));
  }
}

}  // namespace game
