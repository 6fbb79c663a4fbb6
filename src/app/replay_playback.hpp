#pragma once
// Plays a replay back: the game starts as the recording's did (its seed, its switches, the files
// it read, in a folder of its own so the player's save is never touched), each frame gets the
// recorded events, and every recorded digest is compared with the state the playback reaches.
#include <cstdint>
#include <string>

#include "app/replay_file.hpp"
#include "app/run_loop.hpp"

namespace trapdoor {

struct GameOptions;

class ReplayPlayback : public FrameHooks {
 public:
  explicit ReplayPlayback(const Replay& replay) : replay_(replay) {}
  void before_frame(td::SceneTree& tree) override;
  void after_frame(td::SceneTree& tree) override;

  // The frame the playback ends on: the recording's end line, or its last line after a crash.
  uint64_t last_frame() const { return replay_.end_frame.value_or(replay_.last_frame); }
  // Where the file's own run begins (the last run line), 1 without one.
  uint64_t run_frame() const { return replay_.runs.empty() ? 1 : replay_.runs.back().frame; }
  bool differs() const { return differs_; }
  uint64_t first_differing_frame() const { return differing_frame_; }
  const std::string& expected() const { return expected_; }
  const std::string& played() const { return played_; }
  size_t digests_matched() const { return matched_; }
  // The digests not reached because the game ended first: the first of them counts as differing.
  void game_ended_at(uint64_t frame);

 private:
  const Replay& replay_;
  size_t next_event_ = 0, next_digest_ = 0, matched_ = 0;
  bool differs_ = false;
  uint64_t differing_frame_ = 0;
  std::string expected_, played_;
};

// The options the recording ran with, its data folder replaced by `folder`.
void replay_options(const Replay& replay, const std::string& folder, GameOptions& options);
// A fresh temporary folder holding the files the recording read at start; false with the reason.
bool make_replay_folder(const Replay& replay, std::string& folder, std::string& error);
void remove_replay_folder(const std::string& folder);

}  // namespace trapdoor
