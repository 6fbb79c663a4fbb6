#pragma once
// `.mus` chiptune tracks: a few channels, named patterns of step tokens, and an order that fills
// the loop. Rendered into one seamless loop: whatever still sounds at the end wraps into the start.
#include <string>
#include <string_view>
#include <vector>

#include "tools/lib/asset_text.hpp"
#include "tools/lib/synth.hpp"

namespace tdtools {

// A loop peaks here; the mixer's level for music sets how far under the effects it sits.
constexpr double MUSIC_PEAK = 0.6;
constexpr int BEATS_PER_BAR = 4;

struct MusChannel {
  std::string name;
  Wave wave = Wave::Square;
  double duty = 0.5;
  double volume = 0.3;
};

// One step of one channel.
struct MusStep {
  enum Kind : uint8_t { Rest, Hold, Note, Kick, Snare, Hat } kind = Rest;
  int midi = 0;  // Note: C0 = 12, A4 = 69
};

struct MusPattern {
  std::string name;
  int line = 0;
  std::vector<std::vector<MusStep>> channels;  // per channel, all of the same length
  int length = 0;
};

struct MusSong {
  double tempo = 120;
  int steps_per_beat = 4;
  int loop_bars = 0;
  std::vector<MusChannel> channels;
  std::vector<MusPattern> patterns;
  std::vector<int> order;  // indices into patterns
  int total_steps() const { return loop_bars * BEATS_PER_BAR * steps_per_beat; }
  double step_seconds() const { return 60.0 / (tempo * steps_per_beat); }
};

MusSong parse_mus(std::string_view text, Diagnostics& diag);
// The loop, peak-normalised; its length is the loop's length to the nearest sample.
std::vector<float> render_mus(const MusSong& song, int sample_rate);
// "C4" -> 60, "F#2" -> 42, "Bb3" -> 58; -1 when not a note in C0..B8.
int parse_note(std::string_view s);

}  // namespace tdtools
