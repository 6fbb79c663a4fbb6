// What the player hears must never clip: every cue and loop at its mixer level leaves headroom, and
// the ten loudest cues started together over the loudest loop come out of the output limiter at or
// under -1 dBFS true peak. The build's own WAVs are mixed here as the device mixes them (float sum,
// then the limiter), so no loudness meter is needed to catch a level that went too far.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/peak_limiter.hpp"
#include "game/globals/audio_manager.hpp"

namespace {

namespace fs = std::filesystem;
using game::AudioManager;
using game::AudioSoundEntry;

struct Sound {
  const AudioSoundEntry* entry;
  std::vector<float> samples;  // at the mixer's level
  double peak = 0;
};

// The 16-bit PCM WAVs the build renders, as samples in [-1, 1]; false when the file is not one.
bool read_wav(const fs::path& path, std::vector<float>& samples, int& sample_rate) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24; };
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return false;
  int channels = 0, bits = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string tag(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
    const uint32_t size = u32(at + 4);
    at += 8;
    if (at + size > b.size()) return false;
    if (tag == "fmt " && size >= 16) {
      channels = b[at + 2] | b[at + 3] << 8;
      sample_rate = static_cast<int>(u32(at + 4));
      bits = b[at + 14] | b[at + 15] << 8;
    } else if (tag == "data") {
      if (channels != 1 || bits != 16) return false;
      samples.resize(size / 2);
      for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(static_cast<int16_t>(b[at + 2 * i] | b[at + 2 * i + 1] << 8) / 32768.0);
      return true;
    }
    at += size + (size & 1);
  }
  return false;
}

double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }
double gain_to_db(double g) { return 20.0 * std::log10(std::max(g, 1e-12)); }

// The peak of the signal between its samples too, from 4x oversampling with a windowed sinc, as a
// true-peak meter reads it.
double true_peak(const std::vector<float>& x) {
  constexpr int OVERSAMPLE = 4, TAPS = 16;
  const double pi = 3.141592653589793;
  double peak = 0;
  const auto n = static_cast<long>(x.size());
  for (float v : x) peak = std::max(peak, std::fabs(static_cast<double>(v)));
  // Between samples well under the peak the signal stays under it too: only the loud stretches
  // are oversampled.
  const double loud = peak * 0.7;
  for (long i = 0; i + 1 < n; ++i) {
    if (std::fabs(x[static_cast<size_t>(i)]) < loud && std::fabs(x[static_cast<size_t>(i + 1)]) < loud) continue;
    for (int k = 1; k < OVERSAMPLE; ++k) {
      const double t = i + static_cast<double>(k) / OVERSAMPLE;
      double v = 0;
      for (long j = i - TAPS + 1; j <= i + TAPS; ++j) {
        if (j < 0 || j >= n) continue;
        const double d = t - static_cast<double>(j);
        const double window = 0.5 + 0.5 * std::cos(pi * d / TAPS);
        v += x[static_cast<size_t>(j)] * std::sin(pi * d) / (pi * d) * window;
      }
      peak = std::max(peak, std::fabs(v));
    }
  }
  return peak;
}

std::vector<Sound> read_sounds(int& sample_rate) {
  std::vector<Sound> out;
  for (int i = 0; i < AudioManager::sound_table_size(); ++i) {
    const AudioSoundEntry& e = AudioManager::sound_table()[i];
    const fs::path path = fs::path(TRAPDOOR_DATA_DIR) / std::string(e.stream);
    Sound s{&e, {}, 0};
    EXPECT_TRUE(read_wav(path, s.samples, sample_rate)) << path;
    double file_peak = 0;
    for (float& v : s.samples) {
      file_peak = std::max(file_peak, std::fabs(static_cast<double>(v)));
      v = static_cast<float>(v * db_to_gain(e.volume_db));
    }
    EXPECT_LT(file_peak, 0.99) << path << ": the rendered file itself is clipped";
    for (float v : s.samples) s.peak = std::max(s.peak, std::fabs(static_cast<double>(v)));
    out.push_back(std::move(s));
  }
  return out;
}

// Read once for all the tests of this file.
const std::vector<Sound>& load_sounds(int& sample_rate) {
  static int rate = 0;
  static const std::vector<Sound> sounds = read_sounds(rate);
  sample_rate = rate;
  return sounds;
}

constexpr double MINUS_ONE_DBFS = 0.8912509381337456;

TEST(AudioMix, NoCueOrLoopClipsOnItsOwn) {
  int rate = 0;
  for (const Sound& s : load_sounds(rate)) {
    EXPECT_LE(s.entry->volume_db, 0.0) << s.entry->name << ": the mixer cannot amplify";
    EXPECT_LE(true_peak(s.samples), MINUS_ONE_DBFS) << s.entry->name << " peaks above -1 dBFS";
    // Alone, a sound passes the output limiter untouched: it only acts on crowds.
    EXPECT_LT(s.peak, db_to_gain(td::MIX_CEILING_DBFS)) << s.entry->name;
  }
}

TEST(AudioMix, TenLoudestCuesOverTheLoudestLoopStayUnderMinusOneTruePeak) {
  int rate = 0;
  const std::vector<Sound>& sounds = load_sounds(rate);
  ASSERT_GT(rate, 0);
  auto loops_end = sounds.begin() + AudioManager::MUSIC_TRACK_COUNT;
  const Sound& music = *std::max_element(sounds.begin(), loops_end, [](auto& a, auto& b) { return a.peak < b.peak; });
  std::vector<Sound> cues(loops_end, sounds.end());
  std::sort(cues.begin(), cues.end(), [](auto& a, auto& b) { return a.peak > b.peak; });
  cues.resize(10);

  // All ten start in the same sample, over the music at its loudest moment.
  size_t length = 0;
  for (const Sound& c : cues) length = std::max(length, c.samples.size());
  const auto loudest_at = static_cast<size_t>(
      std::max_element(music.samples.begin(), music.samples.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }) -
      music.samples.begin());
  std::vector<float> mix(length, 0.0f);
  for (size_t i = 0; i < length; ++i) mix[i] = music.samples[(loudest_at + i) % music.samples.size()];
  for (const Sound& c : cues)
    for (size_t i = 0; i < c.samples.size(); ++i) mix[i] += c.samples[i];
  const double unlimited = true_peak(mix);

  td::PeakLimiter limiter(db_to_gain(td::MIX_CEILING_DBFS), rate, td::MIX_RELEASE_SECONDS);
  limiter.process(mix.data(), mix.size(), 1);
  const double limited = true_peak(mix);
  EXPECT_LE(limited, MINUS_ONE_DBFS) << "ten cues at once: " << gain_to_db(limited) << " dBFS true peak (before the "
                                     << "limiter " << gain_to_db(unlimited) << ")";
  // The cues are loud enough that ten at once need the limiter: one alone is what players hear most.
  EXPECT_GT(unlimited, 1.0) << "the sum never reaches full scale: the cues could be louder";
}

TEST(AudioMix, TheLimiterLeavesAMixUnderItsCeilingAlone) {
  int rate = 0;
  const std::vector<Sound>& sounds = load_sounds(rate);
  const Sound& cue = sounds[static_cast<size_t>(AudioManager::MUSIC_TRACK_COUNT)];
  ASSERT_LT(cue.peak, db_to_gain(td::MIX_CEILING_DBFS));
  std::vector<float> out = cue.samples;
  td::PeakLimiter limiter(db_to_gain(td::MIX_CEILING_DBFS), rate, td::MIX_RELEASE_SECONDS);
  limiter.process(out.data(), out.size(), 1);
  EXPECT_EQ(out, cue.samples);
  EXPECT_EQ(limiter.gain(), 1.0);

  // A stereo frame over the ceiling comes down at once in both channels, then recovers.
  std::vector<float> loud = {2.0f, -1.0f, 0.1f, 0.1f};
  limiter.process(loud.data(), 1, 2);
  EXPECT_NEAR(std::fabs(loud[0]), db_to_gain(td::MIX_CEILING_DBFS), 1e-6);
  EXPECT_NEAR(loud[1], -0.5f * loud[0], 1e-6) << "one gain for both channels";
  const double after_burst = limiter.gain();
  std::vector<float> quiet(static_cast<size_t>(rate) * 2, 0.01f);
  limiter.process(quiet.data(), quiet.size() / 2, 2);
  EXPECT_GT(limiter.gain(), 0.99);
  EXPECT_LT(after_burst, 0.5);
}

}  // namespace
