#pragma once
// The last stage of the sound mix: a peak limiter on the summed output. Single cues are loud
// enough to hear over the music; when many start together their sum would clip, so the limiter
// turns the whole mix down at once and lets it back up smoothly. Below the ceiling it does nothing.
#include <cstddef>

namespace td {

// The game's output stage. The ceiling sits under -1 dBFS by enough that the peaks between samples
// of square-edged chip sounds stay under -1 dBFS too; the release is short enough that a burst of
// cues does not leave the next shot quieter.
constexpr double MIX_CEILING_DBFS = -3.5;
constexpr double MIX_RELEASE_SECONDS = 0.08;

class PeakLimiter {
 public:
  // `ceiling`: the largest sample magnitude let through (linear, full scale 1). `release_seconds`:
  // how long the gain takes to recover most of the way (to within 1/e) after a loud moment.
  PeakLimiter(double ceiling, double sample_rate, double release_seconds);

  // Limits `frames` interleaved frames of `channels` samples in place; channels share one gain so
  // the stereo image stays put.
  void process(float* samples, size_t frames, int channels);

  double gain() const { return gain_; }
  double ceiling() const { return ceiling_; }

 private:
  double ceiling_;
  double release_;  // per-frame factor by which the distance to full gain shrinks
  double gain_ = 1.0;
};

}  // namespace td
