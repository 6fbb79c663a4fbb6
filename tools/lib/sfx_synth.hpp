#pragma once
// `.sfx` sound effects: layered voices, each an oscillator with an attack/sustain/decay
// envelope, pitch slides, vibrato and arpeggio, mixed into one mono cue.
#include <optional>
#include <string_view>
#include <vector>

#include "tools/lib/asset_text.hpp"
#include "tools/lib/synth.hpp"

namespace tdtools {

// A cue whose loudest voice has volume 1.0 peaks here: loud enough to be heard over the music at
// the mixer's full level, with room for the peaks between samples under -1 dBFS. Many cues at once
// add up above full scale; the game's output limiter takes care of that.
constexpr double SFX_PEAK = 0.65;

struct SfxVoice {
  int line = 0;
  Wave wave = Wave::Square;
  double duty = 0.5;
  double freq = 440.0;
  double slide = 0.0;                 // Hz per second
  std::optional<double> slide_to;     // exponential glide target over the voice's length
  double vibrato_rate = 0.0, vibrato_depth = 0.0;
  double attack = 0.005, sustain = 0.05, decay = 0.1;
  double volume = 0.5;
  double delay = 0.0;
  double arpeggio_step = 0.0;
  std::vector<double> arpeggio;       // frequency multipliers cycled every arpeggio_step
  double length() const { return attack + sustain + decay; }
};

struct SfxCue {
  std::vector<SfxVoice> voices;
};

SfxCue parse_sfx(std::string_view text, Diagnostics& diag);
// Mixed, peak-normalised samples at `sample_rate`.
std::vector<float> render_sfx(const SfxCue& cue, int sample_rate);
// The frequency a voice plays `t` seconds after it starts (before vibrato's wobble is sampled).
double voice_frequency(const SfxVoice& v, double t);

}  // namespace tdtools
