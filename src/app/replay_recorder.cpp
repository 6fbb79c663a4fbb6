#include "app/replay_recorder.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "app/replay_digest.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/character_stats.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"

namespace trapdoor {

namespace fs = std::filesystem;

namespace {

bool is_replay_name(const fs::path& p) { return p.extension() == ".replay"; }

// The replays of `folder`, oldest first (their names sort by the time they were made).
std::vector<fs::path> replays_in(const std::string& folder) {
  std::error_code ec;
  std::vector<fs::path> found;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
    if (is_replay_name(e.path()) && e.is_regular_file(ec)) found.push_back(e.path());
  std::sort(found.begin(), found.end());
  return found;
}

void remove_oldest(std::vector<fs::path>& found, size_t keep) {
  std::error_code ec;
  while (found.size() > keep) {
    fs::remove(found.front(), ec);
    found.erase(found.begin());
  }
}

// A name that sorts by the time it was made: the day and time, then a counter for several in one
// second, after the highest of that second in the folder: a name freed by pruning is never taken
// again, which would sort a new replay before older ones.
std::string new_replay_path(const std::string& folder, const std::vector<fs::path>& found) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  if (const std::tm* t = std::localtime(&now)) local = *t;
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const size_t n = std::strlen(stamp);
  int next = 0;
  for (const fs::path& p : found) {
    const std::string name = p.filename().string();
    if (name.compare(0, n, stamp) == 0 && name.size() > n + 1) next = std::max(next, std::atoi(name.c_str() + n + 1) + 1);
  }
  char name[64];
  std::snprintf(name, sizeof name, "%s-%03d.replay", stamp, next);
  return (fs::path(folder) / name).string();
}

}  // namespace

void prune_replays(const std::string& folder, size_t keep) {
  std::vector<fs::path> found = replays_in(folder);
  remove_oldest(found, keep);
}

std::string keep_replay(const std::string& path) {
  std::error_code ec;
  const fs::path from(path);
  const fs::path kept = from.parent_path() / KEPT_REPLAYS_FOLDER;
  fs::create_directories(kept, ec);
  const fs::path to = kept / from.filename();
  fs::rename(from, to, ec);
  return ec ? std::string() : to.string();
}

ReplayRecorder::ReplayRecorder(std::string folder, const Replay& header)
    : folder_(std::move(folder)), header_(replay_header_text(header)) {
  body_.reserve(size_t{1} << 20);  // a whole run without growing: kept apart from the game's own small allocations
}

ReplayRecorder::~ReplayRecorder() {
  if (file_) std::fclose(file_);
}

void ReplayRecorder::before_frame(td::SceneTree& tree) {
  const uint64_t frame = tree.frame_count + 1;
  const td::Input& in = tree.input;
  if (in.pads_connected != pads_ || static_cast<int>(in.pad_kind) != pad_kind_) {
    pads_ = in.pads_connected;
    pad_kind_ = static_cast<int>(in.pad_kind);
    body_ += pads_line(frame, pads_, pad_kind_);
  }
  // Focus changes first: the frame applies them before its events.
  for (bool focused : in.pending_focus()) body_ += focus_line(frame, focused);
  if (in.pending().empty()) return;
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, frame);
  const std::string_view frame_text(buf, static_cast<size_t>(end - buf));
  for (const td::InputEvent& e : in.pending()) append_event_line(body_, frame_text, frame, e);
}

void ReplayRecorder::after_frame(td::SceneTree& tree) {
  const uint64_t frame = tree.frame_count;
  // A run is on while its world is in the tree; the menus between runs have none.
  if (!world_.get()) {
    if (td::Node* world = tree.find_node("GameWorld")) {
      world_ = world;
      game::Globals g = game::globals(tree);
      ReplayRun run;
      run.frame = frame;
      run.character = g.character_stats ? g.character_stats->character_name : "";
      if (run.character.empty()) run.character = "-";
      run.level = g.map_generator ? g.map_generator->current_level : 0;
      run.master_mode = g.global_settings && g.global_settings->is_on_master_mode;
      if (run_in_file_) {
        close_file(frame, "next-run");
        tree.recording_path.clear();
      }
      body_ += run_line(run);
      begin_run_file(tree);
    }
  }
  if (frame % DIGEST_PERIOD == 0) {
    body_ += digest_line(frame, state_digest(tree));
    flush();
  }
}

void ReplayRecorder::begin_run_file(td::SceneTree& tree) {
  run_in_file_ = true;
  if (failed_) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // The new file counts among those kept.
  std::vector<fs::path> found = replays_in(folder_);
  remove_oldest(found, keep > 0 ? keep - 1 : 0);
  path_ = new_replay_path(folder_, found);
  file_ = std::fopen(path_.c_str(), "wb");
  if (!file_) {
    failed_ = true;
    tree.console.printerr("não foi possível gravar o replay em " + path_ + ": a corrida segue sem replay");
    path_.clear();
    return;
  }
  std::fwrite(header_.data(), 1, header_.size(), file_);
  tree.recording_path = path_;
  written_ = 0;
  flush();
}

void ReplayRecorder::flush() {
  if (!file_ || written_ >= body_.size()) return;
  const size_t n = body_.size() - written_;
  if (std::fwrite(body_.data() + written_, 1, n, file_) != n) {
    std::fclose(file_);
    file_ = nullptr;
    failed_ = true;
    return;
  }
  written_ = body_.size();
  std::fflush(file_);
}

void ReplayRecorder::close_file(uint64_t last_frame, std::string_view reason) {
  if (!file_) return;
  flush();
  const std::string end = end_line(std::max<uint64_t>(last_frame, 1), reason);
  std::fwrite(end.data(), 1, end.size(), file_);
  std::fclose(file_);
  file_ = nullptr;
}

void ReplayRecorder::finish(td::SceneTree& tree, std::string_view reason) {
  close_file(tree.frame_count, reason);
  tree.recording_path.clear();
}

}  // namespace trapdoor
