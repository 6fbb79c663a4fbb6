#pragma once
// Oscillators shared by the effect synthesiser and the music sequencer.
#include <cmath>
#include <cstdint>
#include <string_view>

namespace tdtools {

enum class Wave : uint8_t { Square, Triangle, Saw, Sine, Noise };

bool parse_wave(std::string_view s, Wave& out);

// A phase-continuous oscillator: frequency may change every sample without clicks.
struct Oscillator {
  Wave wave = Wave::Square;
  double duty = 0.5;
  double phase = 0.0;  // [0, 1)
  uint32_t noise_state = 0x9e3779b9u;
  double noise_value = 0.0;
  int noise_slot = -1;

  // Noise holds a random level for 1/16 of a period, so "frequency" sets its brightness and a
  // pitch slide on noise sounds like a falling rumble.
  static constexpr int NOISE_STEPS_PER_PERIOD = 16;

  double next(double freq, double sample_rate) {
    double out = 0.0;
    switch (wave) {
      case Wave::Square: out = phase < duty ? 1.0 : -1.0; break;
      case Wave::Triangle: out = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
      case Wave::Saw: out = 2.0 * phase - 1.0; break;
      case Wave::Sine: out = std::sin(6.283185307179586 * phase); break;
      case Wave::Noise: {
        int slot = static_cast<int>(phase * NOISE_STEPS_PER_PERIOD);
        if (slot != noise_slot) {
          noise_slot = slot;
          noise_state ^= noise_state << 13;
          noise_state ^= noise_state >> 17;
          noise_state ^= noise_state << 5;
          noise_value = static_cast<double>(noise_state) / 2147483647.5 - 1.0;
        }
        out = noise_value;
        break;
      }
    }
    phase += freq / sample_rate;
    phase -= std::floor(phase);
    return out;
  }
};

inline bool parse_wave(std::string_view s, Wave& out) {
  if (s == "square") out = Wave::Square;
  else if (s == "triangle") out = Wave::Triangle;
  else if (s == "saw") out = Wave::Saw;
  else if (s == "sine") out = Wave::Sine;
  else if (s == "noise") out = Wave::Noise;
  else return false;
  return true;
}

}  // namespace tdtools
