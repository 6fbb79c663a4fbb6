#pragma once
// Records the game as it is played: every input event by frame, a state digest every
// DIGEST_PERIOD frames, where each run begins. Each run gets a file of its own in the replays
// folder, opened when the run begins; it holds the session from its start (the menus and any
// earlier run of the same session) so that it plays back exactly, and marks the frame its own
// run begins. Lines reach the file every DIGEST_PERIOD frames, so a crash loses a second at most.
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/replay_file.hpp"
#include "app/run_loop.hpp"
#include "engine/handle.hpp"
#include "engine/node.hpp"

namespace trapdoor {

// Replays kept in the folder; older ones go when a new run begins. Those in its kept/ folder stay.
inline constexpr size_t REPLAYS_KEPT = 20;
inline constexpr std::string_view KEPT_REPLAYS_FOLDER = "kept";

class ReplayRecorder : public FrameHooks {
 public:
  // `folder`: the replays folder beside the save; `header`: the session's start (seed, switches,
  // the files the game read).
  ReplayRecorder(std::string folder, const Replay& header);
  ~ReplayRecorder() override;
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  void before_frame(td::SceneTree& tree) override;
  void after_frame(td::SceneTree& tree) override;
  // The session is over (`reason`: quit, closed, frames): the last lines and the end line.
  void finish(td::SceneTree& tree, std::string_view reason);

  const std::string& current_path() const { return path_; }
  // Text of the session so far, for tests and the benchmark.
  size_t body_bytes() const { return body_.size(); }

  size_t keep = REPLAYS_KEPT;

 private:
  void begin_run_file(td::SceneTree& tree);
  void flush();
  void close_file(uint64_t last_frame, std::string_view reason);

  std::string folder_;
  std::string header_;
  std::string body_;      // the whole session's lines
  size_t written_ = 0;    // of body_, what the open file already holds
  std::string path_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;   // the folder cannot be written: said once, then the game plays on
  bool run_in_file_ = false;
  td::Ref<td::Node> world_;
  int pads_ = 0, pad_kind_ = 0;
};

// Removes the oldest replays of `folder` until `keep` are left; kept/ is never touched.
void prune_replays(const std::string& folder, size_t keep);
// Moves a replay into the kept folder, out of reach of pruning; the new path, or empty.
std::string keep_replay(const std::string& path);

}  // namespace trapdoor
