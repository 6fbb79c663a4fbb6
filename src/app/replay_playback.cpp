/*
 * Feeds a recording's events into a running game frame by frame and checks the states it reaches.
 * Before a frame the events due go into the tree's input; after it the game's digest is compared
 * with the recorded one. Both cursors only move forward, and comparing stops at the first
 * difference. The folder has to be made before the options are filled in, since they carry its
 * path, and it stays on disk until it is removed explicitly.
 */
#include "app/replay_playback.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/replay_digest.hpp"
#include "engine/scene_tree.hpp"
#include "game/game_options.hpp"

namespace trapdoor {

namespace fs = std::filesystem;

void ReplayPlayback::before_frame(td::SceneTree& tree) {
  const uint64_t frame = tree.frame_count + 1;
  const auto& events = replay_.events;
  // An event whose frame has already passed is handed over too, so it cannot hold up those behind
  // it.
  while (next_event_ < events.size() && events[next_event_].frame <= frame) {
    const ReplayEvent& e = events[next_event_++];
    if (e.focus) tree.input.focus_changed(*e.focus);
    else if (e.pads) {
      tree.input.pads_connected = *e.pads;
      // Read without a check: an event that sets pads must set pad_kind as well.
      tree.input.pad_kind = static_cast<td::PadKind>(*e.pad_kind);
    } else {
      tree.input.push(e.event);
    }
  }
}

void ReplayPlayback::after_frame(td::SceneTree& tree) {
  const uint64_t frame = tree.frame_count;
  const auto& digests = replay_.digests;
  while (next_digest_ < digests.size() && digests[next_digest_].frame < frame) ++next_digest_;
  // The digest is worked out only on a frame that has a recorded one, and no more once a
  // difference is found.
  if (differs_ || next_digest_ >= digests.size() || digests[next_digest_].frame != frame) return;
  const std::string now = state_digest(tree);
  const ReplayDigest& want = digests[next_digest_++];
  if (now == want.text) {
    ++matched_;
    return;
  }
  differs_ = true;
  differing_frame_ = frame;
  expected_ = want.text;
  played_ = now;
}

void ReplayPlayback::game_ended_at(uint64_t frame) {
  // A difference found while playing came earlier, so it stands.
  if (differs_) return;
  for (const ReplayDigest& d : replay_.digests)
    if (d.frame > frame) {
      differs_ = true;
      differing_frame_ = d.frame;
      expected_ = d.text;
      played_ = "(the game had ended at frame " + std::to_string(frame) + ")";
      return;
    }
}

void replay_options(const Replay& r, const std::string& folder, GameOptions& o) {
  o.touch = r.touch;
  o.test_mode = r.test_mode;
  o.master_mode = r.master_mode;
  o.continue_saved_run = r.continue_saved_run;
  o.level = r.level;
  o.character = r.character;
  o.seed = r.seed;
  o.entropy = r.entropy;
  o.data_dir = folder;
  o.input_script_path.clear();
  o.dump_map = false;
}

bool make_replay_folder(const Replay& r, std::string& folder, std::string& error) {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = ".";
  // create_directory says whether it made the folder: a name someone else holds is never reused.
  const uint64_t salt = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  folder.clear();
  for (uint64_t n = 0; n < 100 && folder.empty(); ++n) {
    // Tries up to 100 different names: with a salt of 99999999 the first ends in 99999999 and the
    // second wraps round to 7918.
    const fs::path p = base / ("trapdoor-replay-" + std::to_string((salt + n * 7919) % 100000000));
    if (fs::create_directory(p, ec) && !ec) folder = p.string();
  }
  if (folder.empty()) {
    error = "cannot make a folder to play the replay in (" + base.string() + ")";
    return false;
  }
  for (const ReplayFile& f : r.files) {
    if (!f.text) continue;
    std::ofstream out(fs::path(folder) / f.name, std::ios::binary);
    out.write(f.text->data(), static_cast<std::streamsize>(f.text->size()));
    if (!out) {
      // The folder name stays set here, so the caller can still remove what was made.
      error = "cannot write " + f.name + " in " + folder;
      return false;
    }
  }
  return true;
}

void remove_replay_folder(const std::string& folder) {
  std::error_code ec;
  if (!folder.empty()) fs::remove_all(folder, ec);
}

}  // namespace trapdoor
