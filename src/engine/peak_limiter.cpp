#include "engine/peak_limiter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/same_math.hpp"

namespace td {

PeakLimiter::PeakLimiter(double ceiling, double sample_rate, double release_seconds)
    : ceiling_(ceiling), release_(td::exp(-1.0 / std::max(1.0, release_seconds * sample_rate))) {}

void PeakLimiter::process(float* samples, size_t frames, int channels) {
  for (size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * static_cast<size_t>(channels);
    double peak = 0.0;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(static_cast<double>(frame[c])));
    const double wanted = peak > ceiling_ ? ceiling_ / peak : 1.0;
    // Down at once, so no sample passes above the ceiling; back up gradually, so there is no pumping
    // click when a loud moment ends.
    gain_ = wanted < gain_ ? wanted : wanted - (wanted - gain_) * release_;
    if (gain_ >= 1.0) continue;
    for (int c = 0; c < channels; ++c) frame[c] = static_cast<float>(frame[c] * gain_);
  }
}

}  // namespace td
