// The loudness meter against the standard's reference points: a full-scale 997 Hz sine reads
// -3.01 LUFS on one channel at any rate, a second identical channel adds 3 LU, quiet stretches
// fall under the gates, and silence is silence.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/lib/loudness.hpp"

using tdtools::measure_loudness;

namespace {

std::vector<float> sine(double freq, double amplitude, double seconds, int rate, int channels = 1) {
  std::vector<float> out;
  const auto n = static_cast<size_t>(seconds * rate);
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * freq * static_cast<double>(i) / rate));
    for (int c = 0; c < channels; ++c) out.push_back(x);
  }
  return out;
}

TEST(Loudness, AFullScaleSineReadsItsReferenceLevelAtEveryRate) {
  for (int rate : {22050, 44100, 48000}) {
    EXPECT_NEAR(measure_loudness(sine(997.0, 1.0, 3.0, rate), 1, rate).integrated_lufs, -3.01, 0.05) << rate;
    EXPECT_NEAR(measure_loudness(sine(997.0, 1.0, 3.0, rate, 2), 2, rate).integrated_lufs, 0.0, 0.05) << rate;
  }
  // Half the amplitude is 6 dB down; the K-weighting lifts the highs and cuts the deep lows.
  const int r = 44100;
  EXPECT_NEAR(measure_loudness(sine(997.0, 0.5, 3.0, r), 1, r).integrated_lufs, -9.03, 0.05);
  EXPECT_GT(measure_loudness(sine(4000.0, 1.0, 3.0, r), 1, r).integrated_lufs, -3.01 + 2.0);
  EXPECT_LT(measure_loudness(sine(30.0, 1.0, 3.0, r), 1, r).integrated_lufs, -3.01 - 2.0);
}

TEST(Loudness, GatesLeaveOutSilenceAndQuietStretches) {
  const int r = 44100;
  std::vector<float> x = sine(997.0, 1.0, 2.0, r);
  const double alone = measure_loudness(x, 1, r).integrated_lufs;
  x.resize(x.size() * 3, 0.0f);  // four seconds of silence after it
  // The few blocks that straddle the tone's end still pass the gates (as the standard counts them),
  // so the level drops a little, far less than four seconds of silence would pull it down.
  EXPECT_NEAR(measure_loudness(x, 1, r).integrated_lufs, alone, 0.5) << "the absolute gate";
  std::vector<float> quiet = sine(997.0, 0.01, 4.0, r);  // 40 dB down: under the relative gate
  std::vector<float> both = sine(997.0, 1.0, 2.0, r);
  both.insert(both.end(), quiet.begin(), quiet.end());
  EXPECT_NEAR(measure_loudness(both, 1, r).integrated_lufs, alone, 0.5) << "the relative gate";
  EXPECT_LT(measure_loudness(quiet, 1, r).integrated_lufs, alone - 30.0) << "measured alone, it is quiet";
  const tdtools::Loudness silence = measure_loudness(std::vector<float>(static_cast<size_t>(r) * 2, 0.0f), 1, r);
  EXPECT_TRUE(silence.silent());
  EXPECT_EQ(silence.peak, 0.0);
  EXPECT_FALSE(measure_loudness(sine(997.0, 0.01, 2.0, r), 1, r).silent()) << "quiet is not silent";
  EXPECT_TRUE(measure_loudness(sine(997.0, 1.0, 0.2, r), 1, r).silent()) << "shorter than one block: nothing measured";
}

}  // namespace
