#pragma once
// What AudioStreamPlayer talks to. Streams are named by their data path ("Sounds/coin.wav").
// Each player has its own voice: playing again restarts that voice, so a cue never overlaps
// itself while different players overlap freely.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace td {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(uint32_t voice, const std::string& stream, double volume_db, bool loop) = 0;
  virtual void stop(uint32_t voice) = 0;
  virtual bool is_playing(uint32_t voice) const = 0;
  virtual void set_volume(uint32_t voice, double volume_db) = 0;
  // Length in seconds of a stream, 0 when unknown.
  virtual double stream_length(const std::string& stream) const = 0;
  // What the program knows of a stream's length, for a backend that plays nothing and so cannot
  // measure it; a real device reads it from the sound and ignores this.
  virtual void set_stream_length(const std::string& /*stream*/, double /*seconds*/) {}
  // Called once a frame by the tree's owner with the frame's Δt.
  virtual void update(double /*dt*/) {}

  // The player's two volumes as gains in [0, 1] on top of each voice's own level: music (the
  // streams under "Music/") and effects (every other stream). They reach the voices playing now
  // as well as later ones.
  virtual void set_levels(double music, double effects);
  double music_level() const { return music_level_; }
  double effects_level() const { return effects_level_; }
  // The gain of the group `stream` belongs to.
  double level_of(const std::string& stream) const;
  static bool is_music(const std::string& stream);

 private:
  double music_level_ = 1.0, effects_level_ = 1.0;
};

// Null backend that records what was played: tests read the cues of a frame from it.
class RecordingAudioBackend : public AudioBackend {
 public:
  struct Played {
    uint64_t frame;
    std::string stream;
    bool loop;
    double volume_db = 0.0;  // at the start
  };
  void play(uint32_t voice, const std::string& stream, double volume_db, bool loop) override;
  void stop(uint32_t voice) override;
  bool is_playing(uint32_t voice) const override;
  void set_volume(uint32_t voice, double volume_db) override;
  double stream_length(const std::string& stream) const override;
  // Overwrites a length already known, so telling it twice changes nothing.
  void set_stream_length(const std::string& stream, double seconds) override;
  void update(double dt) override;

  // Known lengths let is_playing end as a real device would; unknown streams play 0.5 s.
  std::vector<std::pair<std::string, double>> lengths;
  // The latest plays, oldest first. Bounded, so a long headless run keeps flat memory; the
  // program sets 0 (it never reads them), tests keep the default.
  std::deque<Played> history;
  size_t history_limit = DEFAULT_HISTORY_LIMIT;
  static constexpr size_t DEFAULT_HISTORY_LIMIT = 10000;
  uint64_t frame = 0;
  std::vector<std::string> played_in_frame(uint64_t f) const;
  // The volume a playing voice has now (changed by set_volume); null when it is not playing.
  const double* voice_volume_db(uint32_t voice) const;

 private:
  struct Voice {
    uint32_t id;
    std::string stream;
    double left;
    bool loop;
    double volume_db;
  };
  std::vector<Voice> voices_;
};

}  // namespace td
