/*
 * Builds one history entry from the player, the map generator and the settings when a run ends,
 * and uses the player handle kept in the history to skip a second entry for the same player.
 */
#include "game/player/run_record.hpp"

#include "engine/scene_tree.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"

namespace game {

RunSummary summarize_run(const td::SceneTree& tree, const PlayerCharacter& p, RunEnd how) {
  Globals g = globals(tree);
  RunSummary r;
  r.character = p.character_name;
  r.score = p.score;
  r.coins = p.amount_of_coins;
  r.ended = how == RunEnd::Lost ? "died" : how == RunEnd::Won ? "won" : "left";
  // Without a map generator these fields keep RunSummary's defaults.
  if (const MapGenerator* mg = g.map_generator) {
    r.level = mg->current_level;
    r.kills = mg->run_kills;
    r.time = mg->run_time_played;
    r.seed = mg->run_seed;
    if (how == RunEnd::Won) r.boss = mg->last_boss_beaten;
  }
  r.master_mode = g.global_settings && g.global_settings->is_on_master_mode;
  // The file the program records this run into, by its name in replays/ (none: no replay kept).
  const std::string& path = tree.recording_path;
  const size_t slash = path.find_last_of("/\\");
  // Either separator is accepted: replays/a.rep gives a.rep, and a bare name or an empty path goes
  // through unchanged.
  r.replay = slash == std::string::npos ? path : path.substr(slash + 1);
  return r;
}

void record_run_end(td::SceneTree& tree, const PlayerCharacter& p, RunEnd how) {
  RunHistory* history = run_history(tree);
  if (!history || history->recorded_player == p.handle()) return;
  history->recorded_player = p.handle();
  history->add(summarize_run(tree, p, how));
}

}  // namespace game
