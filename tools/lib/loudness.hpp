#pragma once
// Integrated loudness of a recording, as broadcast meters give it (ITU-R BS.1770: K-weighting,
// 400 ms blocks overlapping by three quarters, the absolute gate at -70 LUFS and the relative gate
// 10 LU under the ungated level), and its sample peak. The game's own meter, so a test can say a
// track sits at the mix's loudness without a tool from outside.
#include <vector>

namespace tdtools {

struct Loudness {
  double integrated_lufs = -1e9;  // -1e9: nothing above the absolute gate (silence)
  double peak = 0.0;              // the largest sample, 1.0 being full scale
  bool silent() const { return integrated_lufs < -69.0; }
};

// Interleaved samples, `channels` of them per frame, at `sample_rate`.
Loudness measure_loudness(const std::vector<float>& interleaved, int channels, int sample_rate);

}  // namespace tdtools
