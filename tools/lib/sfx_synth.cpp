/*
 * Reads a sound effect as a list of voices and mixes them into one mono cue. Each line of text
 * changes the voice opened last, starting from the defaults in SfxVoice. Rendering runs one
 * oscillator per voice, working out frequency and envelope afresh for every sample from the time
 * since that voice began. The finished mix is then scaled so that its peak follows the loudest
 * voice's volume.
 */
#include "tools/lib/sfx_synth.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace tdtools {

namespace {

// Bounds both the source and playback. A frequency above zero also keeps the ratio in the
// exponential glide defined.
constexpr double MIN_FREQ = 1.0;
// Above the output's Nyquist limit a tone folds back, so playback clamps there; the source may
// still say 12000 for "as bright as it gets" noise.
constexpr double MAX_FREQ = 24000.0;
constexpr double MAX_SECONDS = 30.0;  // a cue longer than this is a typo

// Reads token `i`, both limits included; a missing token fails like a bad one. `out` is written
// only on success, so a rejected setting keeps its earlier value.
bool number_in(const SourceLine& l, size_t i, double lo, double hi, double& out, Diagnostics& diag) {
  std::optional<double> v = i < l.tokens.size() ? parse_real(l.tokens[i]) : std::nullopt;
  if (!v || *v < lo || *v > hi) {
    std::ostringstream m;
    m << "'" << l.tokens[0] << "' needs a number from " << lo << " to " << hi;
    diag.fail(l.number, m.str());
    return false;
  }
  out = *v;
  return true;
}

// Each stage takes its own length off `t`. A stage of length 0 is passed over by its comparison,
// so it never divides by zero. With the default times, t = 0.105 is halfway through the decay and
// gives 0.5 * 0.5 = 0.25.
double envelope(const SfxVoice& v, double t) {
  if (t < 0) return 0.0;
  if (t < v.attack) return t / v.attack;
  t -= v.attack;
  if (t < v.sustain) return 1.0;
  t -= v.sustain;
  if (t < v.decay) {
    double x = 1.0 - t / v.decay;
    return x * x;  // quadratic fall: punchier than linear, and it still lands on zero
  }
  return 0.0;
}

}  // namespace

// The glide comes first, then the linear slide in Hz, then the arpeggio multiplies the sum. A
// downward slide can take the result below zero; render_sfx clamps it after adding vibrato.
double voice_frequency(const SfxVoice& v, double t) {
  double f = v.freq;
  double len = v.length();
  // Equal times give equal ratios: from 400 to 1600 Hz the midpoint is 800.
  if (v.slide_to && len > 0) f = v.freq * std::pow(*v.slide_to / v.freq, std::min(t / len, 1.0));
  f += v.slide * t;
  if (!v.arpeggio.empty() && v.arpeggio_step > 0) {
    // With a step of 0.05 s and three multipliers, t = 0.17 falls in step 3, which wraps to the
    // first.
    auto idx = static_cast<size_t>(t / v.arpeggio_step) % v.arpeggio.size();
    f *= v.arpeggio[idx];
  }
  return f;
}

SfxCue parse_sfx(std::string_view text, Diagnostics& diag) {
  SfxCue cue;
  for (const SourceLine& l : tokenize_lines(text)) {
    const std::string& key = l.tokens[0];
    if (key == "voice") {
      if (l.tokens.size() != 1) diag.fail(l.number, "'voice' takes no value");
      cue.voices.push_back({});
      cue.voices.back().line = l.number;
      continue;
    }
    if (cue.voices.empty()) {
      // Settings before the first `voice` open it, so a one-voice cue may skip the keyword.
      cue.voices.push_back({});
      cue.voices.back().line = l.number;
    }
    // Fetched anew for each line, since adding a voice can move the vector's elements.
    SfxVoice& v = cue.voices.back();
    size_t n = l.tokens.size();
    // `count` leaves out the keyword itself.
    auto expect = [&](size_t count) {
      if (n == count + 1) return true;
      diag.fail(l.number, "'" + key + "' takes " + std::to_string(count) + " value" + (count == 1 ? "" : "s"));
      return false;
    };
    if (key == "wave") {
      if (expect(1) && !parse_wave(l.tokens[1], v.wave))
        diag.fail(l.number, "unknown wave '" + l.tokens[1] + "' (square, triangle, saw, sine, noise)");
    } else if (key == "duty") {
      if (expect(1)) number_in(l, 1, 0.01, 0.99, v.duty, diag);
    } else if (key == "freq") {
      if (expect(1)) number_in(l, 1, MIN_FREQ, MAX_FREQ, v.freq, diag);
    } else if (key == "slide") {
      if (expect(1)) number_in(l, 1, -100000, 100000, v.slide, diag);
    } else if (key == "slide_to") {
      double to = 0;
      if (expect(1) && number_in(l, 1, MIN_FREQ, MAX_FREQ, to, diag)) v.slide_to = to;
    } else if (key == "vibrato") {
      if (expect(2) && number_in(l, 1, 0, 100, v.vibrato_rate, diag)) number_in(l, 2, 0, 1, v.vibrato_depth, diag);
    } else if (key == "attack") {
      if (expect(1)) number_in(l, 1, 0, MAX_SECONDS, v.attack, diag);
    } else if (key == "sustain") {
      if (expect(1)) number_in(l, 1, 0, MAX_SECONDS, v.sustain, diag);
    } else if (key == "decay") {
      if (expect(1)) number_in(l, 1, 0, MAX_SECONDS, v.decay, diag);
    } else if (key == "volume") {
      if (expect(1)) number_in(l, 1, 0, 1, v.volume, diag);
    } else if (key == "delay") {
      if (expect(1)) number_in(l, 1, 0, MAX_SECONDS, v.delay, diag);
    } else if (key == "arpeggio") {
      if (n < 3) {
        diag.fail(l.number, "'arpeggio' needs a step length and at least one frequency multiplier");
        continue;
      }
      if (!number_in(l, 1, 0.001, MAX_SECONDS, v.arpeggio_step, diag)) continue;
      // A later arpeggio line replaces the earlier one instead of extending it.
      v.arpeggio.clear();
      for (size_t i = 2; i < n; ++i) {
        double m = 0;
        if (!number_in(l, i, 0.01, 64, m, diag)) break;
        v.arpeggio.push_back(m);
      }
    } else {
      diag.fail(l.number, "unknown setting '" + key + "'");
    }
  }
  if (cue.voices.empty()) diag.fail(1, "no voice");
  // Checked at the end because the three times may come in any order. Their defaults are above
  // zero, so this fires only when all three were set to 0.
  for (const SfxVoice& v : cue.voices)
    if (v.length() <= 0) diag.fail(v.line, "voice has no length (attack + sustain + decay is 0)");
  return cue;
}

std::vector<float> render_sfx(const SfxCue& cue, int sample_rate) {
  double total = 0;
  double loudest = 0;
  for (const SfxVoice& v : cue.voices) {
    // The cue lasts until the voice that ends last, delays included.
    total = std::max(total, v.delay + v.length());
    loudest = std::max(loudest, v.volume);
  }
  auto count = static_cast<size_t>(std::ceil(total * sample_rate));
  std::vector<double> mix(count, 0.0);
  const double sr = sample_rate;
  for (size_t vi = 0; vi < cue.voices.size(); ++vi) {
    const SfxVoice& v = cue.voices[vi];
    Oscillator osc;
    osc.wave = v.wave;
    osc.duty = v.duty;
    // Depends only on the voice's index: layered noise voices differ, and repeated renders match.
    osc.noise_state = 0x9e3779b9u ^ static_cast<uint32_t>(vi * 0x85ebca6bu);
    auto start = static_cast<size_t>(std::llround(v.delay * sr));
    auto len = static_cast<size_t>(std::ceil(v.length() * sr));
    // Start and length are rounded separately and can overshoot the total. A delay of 10.6 samples
    // and a length of 5.2 give 11 + 6 = 17 against a buffer of 16, so the second test is needed.
    for (size_t i = 0; i < len && start + i < count; ++i) {
      double t = static_cast<double>(i) / sr;
      double f = voice_frequency(v, t);
      if (v.vibrato_depth > 0) f *= 1.0 + v.vibrato_depth * std::sin(6.283185307179586 * v.vibrato_rate * t);
      // At 22050 Hz the ceiling is 11025, so a source value of 12000 plays at that.
      f = std::clamp(f, MIN_FREQ, sr / 2);
      mix[start + i] += osc.next(f, sr) * envelope(v, t) * v.volume;
    }
  }
  double peak = 0;
  for (double s : mix) peak = std::max(peak, std::fabs(s));
  // A cue whose loudest voice is 0.5 peaks at 0.325 however many voices overlap. If nothing
  // sounds, the gain is 0 and no division by zero occurs.
  double gain = peak > 0 ? SFX_PEAK * loudest / peak : 0.0;
  std::vector<float> out(count);
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<float>(mix[i] * gain);
  return out;
}

}  // namespace tdtools
