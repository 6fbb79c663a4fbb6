/*
 * Measures the peak and the gated loudness of interleaved samples. Each channel passes through two
 * filters, and the squared results are added into one power track. That track is averaged over
 * overlapping blocks, and quiet blocks are dropped in two passes before the final mean is turned
 * into LUFS.
 */
#include "tools/lib/loudness.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tdtools {

namespace {

// Second-order filter whose z1 and z2 carry state from sample to sample, so samples must arrive in
// order and each channel needs its own instance.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double run(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of the K-weighting, for any sample rate (the standard's 48 kHz coefficients come
// out of the same analogue prototypes).
Biquad high_shelf(int rate) {
  const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double vh = std::pow(10.0, gain_db / 20.0), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad high_pass(int rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Silence has no logarithm, so it gets a value far below any gate. A mean square of 0.01 gives
// -0.691 - 20 = -20.691.
double to_lufs(double mean_square) { return mean_square > 0.0 ? -0.691 + 10.0 * std::log10(mean_square) : -1e9; }

}  // namespace

Loudness measure_loudness(const std::vector<float>& in, int channels, int rate) {
  Loudness out;
  if (channels <= 0 || rate <= 0) return out;
  const size_t frames = in.size() / static_cast<size_t>(channels);
  // The squared K-weighted signal, summed over the channels (all weighted 1: no surround here).
  std::vector<double> power(frames, 0.0);
  for (int c = 0; c < channels; ++c) {
    Biquad shelf = high_shelf(rate), pass = high_pass(rate);
    for (size_t i = 0; i < frames; ++i) {
      const float x = in[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      // The peak is taken before filtering, so it describes the samples as given.
      out.peak = std::max(out.peak, static_cast<double>(std::fabs(x)));
      const double y = pass.run(shelf.run(x));
      power[i] += y * y;
    }
  }
  // Blocks last 0.4 s and start a quarter block apart: at 48000 Hz, 19200 frames every 4800. Input
  // shorter than one block returns with only the peak set.
  const size_t block = static_cast<size_t>(0.4 * rate), step = block / 4;
  if (frames < block || step == 0) return out;
  std::vector<double> blocks;
  for (size_t start = 0; start + block <= frames; start += step) {
    double sum = 0.0;
    for (size_t i = start; i < start + block; ++i) sum += power[i];
    blocks.push_back(sum / static_cast<double>(block));
  }
  auto gated_mean = [&](double gate_lufs) {
    double sum = 0.0;
    size_t n = 0;
    for (double b : blocks)
      if (to_lufs(b) > gate_lufs) {
        sum += b;
        ++n;
      }
    return n ? sum / static_cast<double>(n) : 0.0;
  };
  const double ungated = gated_mean(-70.0);
  if (ungated <= 0.0) return out;
  // The second gate sits 10 below the loudness of the blocks that passed -70: if those average
  // -20, blocks at -30 or lower are left out.
  out.integrated_lufs = to_lufs(gated_mean(to_lufs(ungated) - 10.0));
  return out;
}

}  // namespace tdtools
