#pragma once
// The runs the player has finished, newest first, kept in `runs.cfg` beside the save file: one
// section per run. The file is read once at start and written whole after every finished run, with
// the save file's care: an entry with a damaged or missing field is skipped with a console line and
// the others are kept; a file that could not (mostly) be read is kept aside before the first write
// replaces it; a path that is no regular file is never written.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config_file.hpp"
#include "engine/node.hpp"
#include "engine/store_file.hpp"

namespace td {
class SceneTree;
}

namespace game {

struct RunSummary {
  std::string date;       // local time the run ended, "YYYY-MM-DD HH:MM"
  std::string character;
  int level = 0;          // the level it ended on
  std::string boss;       // the boss whose death won it; empty unless won
  std::string ended;      // "died", "won" or "left"
  int score = 0, coins = 0, kills = 0;
  double time = 0.0;      // seconds played
  uint64_t seed = 0;
  bool master_mode = false;
  std::string replay;     // the replay's file name in replays/, empty when none is kept
  bool operator==(const RunSummary&) const = default;
};

class RunHistory : public td::Node {
 public:
  static constexpr std::string_view FILE_NAME = "runs.cfg";
  // As many as one screen lists; older runs are dropped as new ones come.
  static constexpr size_t MAX_RUNS = 50;

  RunHistory();

  std::vector<RunSummary> runs;         // newest first
  std::optional<RunSummary> last_run;   // the run that ended last in this program, for its screens
  std::string file_path;                // empty: the history lives in memory only
  td::ObjectId recorded_player;         // whose run was added last: one run is added once
  // The local date and time; a test puts a fixed one here.
  std::function<std::string()> date_now = td::ConfigFile::local_time_text;

  void read_history_file(const std::string& data_dir);
  // Puts `run` first (dropping the oldest past MAX_RUNS), makes it last_run and writes the file.
  void add(RunSummary run);
  bool write_history_file();

  static td::ConfigFile to_store(const std::vector<RunSummary>& runs);

 private:
  void read_from(const td::ConfigFile& store);
  td::StoreFile file_{"histórico de corridas"};
  bool may_write_ = true;
  bool write_failing_ = false;
};

RunHistory* run_history(const td::SceneTree& tree);
RunHistory* run_history(const td::Node& node);

}  // namespace game
