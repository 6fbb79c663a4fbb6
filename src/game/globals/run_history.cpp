/*
 * Keeps a list of past runs, newest first and at most MAX_RUNS long, and stores it in a file of
 * its own. read_history_file decides whether this copy of the game may write, then read_from turns
 * each section into a run and skips whole any entry with a bad field. add() puts a finished run in
 * front, trims the end and rewrites the whole file through to_store. When the file may not be
 * written, the list goes on working in memory.
 */
#include "game/globals/run_history.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene_tree.hpp"
#include "game/data/seed_code.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/globals.hpp"

namespace game {

namespace {

// The endings read_from accepts. add() does not check them, so a new ending must be listed here
// too, or its runs are written and then skipped at the next start.
constexpr std::string_view ENDINGS[] = {"died", "won", "left"};
// Past every level a run reaches (the bonus levels are 50 and 60) and every figure a run can
// gather: a larger number is a damaged entry, not a run.
constexpr std::int64_t HIGHEST_LEVEL = 99;
// Stays below 2,147,483,647, so the figures checked against it fit the 32-bit int they are cast
// to.
constexpr std::int64_t HIGHEST_FIGURE = 2'000'000'000;
constexpr double LONGEST_RUN_SECONDS = 100.0 * 3600.0;

// One entry's fields, each checked; the first bad one names why the entry is skipped.
struct EntryReader {
  // Both are references: the store and the section name must outlive the reader.
  const td::ConfigFile& store;
  const std::string& section;
  std::string problem;

  // Unlike in the settings, a missing field is an error here, and it costs the whole entry.
  const td::ConfigValue* field(std::string_view key) {
    const td::ConfigValue* v = store.find(section, key);
    if (!v && problem.empty()) problem = std::string(key) + " falta";
    return v;
  }
  void fail(std::string_view key, std::string_view should) {
    if (problem.empty()) problem = std::string(key) + " deveria ser " + std::string(should);
  }
  std::string text(std::string_view key) {
    const td::ConfigValue* v = field(key);
    if (!v) return {};
    if (!v->is_string()) fail(key, "um texto");
    return v->is_string() ? v->as_string({}) : std::string{};
  }
  // A bad field gives 0, which may look like a real figure, so the caller must test `problem`
  // before it keeps the run.
  std::int64_t whole(std::string_view key, std::int64_t lo, std::int64_t hi) {
    const td::ConfigValue* v = field(key);
    if (!v) return 0;
    if (!v->is_int() || v->as_int(0) < lo || v->as_int(0) > hi) {
      fail(key, "um número inteiro de " + std::to_string(lo) + " a " + std::to_string(hi));
      return 0;
    }
    return v->as_int(0);
  }
  double real(std::string_view key, double lo, double hi) {
    const td::ConfigValue* v = field(key);
    if (!v) return 0.0;
    const double d = v->is_number() ? v->as_real(-1.0) : -1.0;
    // The finite test is needed for NaN, which is neither below `lo` nor above `hi` and would pass
    // both comparisons.
    if (!v->is_number() || !std::isfinite(d) || d < lo || d > hi) {
      fail(key, "um número de segundos");
      return 0.0;
    }
    return d;
  }
  bool flag(std::string_view key) {
    const td::ConfigValue* v = field(key);
    if (!v) return false;
    if (!v->is_bool()) fail(key, "true ou false");
    return v->is_bool() && v->as_bool(false);
  }
};

// Refuses separators and the two dot names, so that a replay name cannot point to another folder.
// An empty name passes, and such an entry is kept.
bool is_plain_file_name(std::string_view name) {
  if (name == "." || name == "..") return false;
  // The cast matters where char is signed: the bytes of an accented letter in UTF-8 would be
  // negative and so count as control characters.
  for (char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

}  // namespace

RunHistory::RunHistory() : td::Node("RunHistory") { pause_mode = td::PauseMode::Process; }

RunHistory* run_history(const td::SceneTree& tree) { return tree.root()->get_node_as<RunHistory>("RunHistory"); }
RunHistory* run_history(const td::Node& node) { return node.get_tree() ? run_history(*node.get_tree()) : nullptr; }

// Needs the saver's finding, so it must run after the save file was read. With an empty folder
// name the path stays empty and the history lives in memory only.
void RunHistory::read_history_file(const std::string& data_dir) {
  if (data_dir.empty()) return;
  file_path = data_dir.back() == '/' ? data_dir + std::string(FILE_NAME) : data_dir + "/" + std::string(FILE_NAME);
  td::SceneTree* tree = get_tree();
  td::Console* console = tree ? &tree->console : nullptr;
  // Read after the save file: a folder another copy of the game saves into is never written, and
  // only the copy that saves there clears what a killed save left behind.
  const GameSaver* saver = globals(*this).game_saver;
  may_write_ = !(saver && saver->another_copy_saves);
  if (may_write_) td::ConfigFile::remove_stale_temp(file_path);
  file_.path = file_path;
  td::ConfigFile store;
  // The save file's care: a damaged or unreadable file is kept aside before the first write
  // replaces it, one that is no file of ours is never written over.
  file_.read(store, console, "o histórico de corridas não será salvo");
  read_from(store);
}

void RunHistory::read_from(const td::ConfigFile& store) {
  runs.clear();
  td::SceneTree* tree = get_tree();
  for (const std::string& section : store.get_sections()) {
    // Counts the runs kept, not the sections seen, so skipped entries do not use up room.
    if (runs.size() == MAX_RUNS) break;
    EntryReader in{store, section, {}};
    RunSummary r;
    r.date = in.text("date");
    r.character = in.text("character");
    r.level = static_cast<int>(in.whole("level", 1, HIGHEST_LEVEL));
    r.boss = in.text("boss");
    r.ended = in.text("ended");
    r.score = static_cast<int>(in.whole("score", 0, HIGHEST_FIGURE));
    r.coins = static_cast<int>(in.whole("coins", 0, HIGHEST_FIGURE));
    r.kills = static_cast<int>(in.whole("kills", 0, HIGHEST_FIGURE));
    r.time = in.real("time", 0.0, LONGEST_RUN_SECONDS);
    const std::string seed = in.text("seed");
    r.master_mode = in.flag("master_mode");
    r.replay = in.text("replay");
    // The checks on content run only while no field has failed, so the line printed names the
    // first problem found.
    if (in.problem.empty() && r.character.empty()) in.problem = "character está vazio";
    if (in.problem.empty() && std::find(std::begin(ENDINGS), std::end(ENDINGS), r.ended) == std::end(ENDINGS))
      in.problem = "ended deveria ser died, won ou left";
    const std::optional<uint64_t> parsed = parse_seed_code(seed);
    if (in.problem.empty() && !parsed) in.problem = "seed não é um código de semente";
    if (in.problem.empty() && !is_plain_file_name(r.replay)) in.problem = "replay não é um nome de arquivo";
    if (!in.problem.empty()) {
      if (tree) tree->console.printerr("corrida ignorada no histórico: [" + section + "] " + in.problem);
      continue;
    }
    // Safe to dereference: a seed that did not parse has set `problem` or found it set, and the
    // entry was skipped above.
    r.seed = *parsed;
    runs.push_back(std::move(r));
  }
}

// Field names must match those in read_from, which drops an entry that lacks any of them. A new
// field needs a thought for older files, whose entries do not have it.
td::ConfigFile RunHistory::to_store(const std::vector<RunSummary>& list) {
  td::ConfigFile c;
  for (size_t i = 0; i < list.size(); ++i) {
    const RunSummary& r = list[i];
    // Numbered anew at each write: the newest run is `run_1`, and the others move up by one when a
    // run is added.
    const std::string s = "run_" + std::to_string(i + 1);
    c.set_value(s, "date", r.date);
    c.set_value(s, "character", r.character);
    c.set_value(s, "level", r.level);
    c.set_value(s, "boss", r.boss);
    c.set_value(s, "ended", r.ended);
    c.set_value(s, "score", r.score);
    c.set_value(s, "coins", r.coins);
    c.set_value(s, "kills", r.kills);
    c.set_value(s, "time", r.time);
    c.set_value(s, "seed", seed_code(r.seed));
    c.set_value(s, "master_mode", r.master_mode);
    c.set_value(s, "replay", r.replay);
  }
  return c;
}

void RunHistory::add(RunSummary run) {
  if (run.date.empty() && date_now) run.date = date_now();
  // Copied after the date is filled in and before the run is moved into the list, which would
  // leave its texts unspecified.
  last_run = run;
  runs.insert(runs.begin(), std::move(run));
  // New runs go in at the front, so cutting the end drops the oldest one.
  if (runs.size() > MAX_RUNS) runs.resize(MAX_RUNS);
  write_history_file();
}

bool RunHistory::write_history_file() {
  if (file_path.empty()) return true;
  // Refused without a message here; the run stays in `runs` for this session.
  if (!may_write_ || file_.never_written()) return false;
  td::SceneTree* tree = get_tree();
  file_.path = file_path;
  const td::ConfigSaveResult r = file_.write(to_store(runs), tree ? &tree->console : nullptr);
  if (!r.ok && !write_failing_ && tree) tree->console.printerr("o histórico de corridas não foi salvo: " + r.reason);
  if (r.ok && write_failing_ && tree) tree->console.print("o histórico de corridas voltou a ser salvo em " + file_path);
  // Remembered so that a run of failures prints one line, and the next success prints one more.
  write_failing_ = !r.ok;
  return r.ok;
}

}  // namespace game
