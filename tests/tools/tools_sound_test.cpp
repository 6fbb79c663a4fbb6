/*
 * Parses sound effect and music texts, renders them to samples and measures the result: length,
 * peak, pitch from zero crossings, and energy over stretches of time. The parsers report through a
 * Diagnostics object, so parse_ok serves the tests that need a usable cue or song and has_error
 * those that expect a message. Music tests build their text with song, whose fixed header also
 * fixes the line numbers seen in errors. WAV coding and note names are checked on their own,
 * without rendering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/lib/music_sequencer.hpp"
#include "tools/lib/sfx_synth.hpp"
#include "tools/lib/wav_file.hpp"

using namespace tdtools;

namespace {

// T is named by the caller because it can't be deduced from the parser. A failed parse is recorded
// with its first error, but the test goes on with whatever was returned: gtest's ASSERT macros
// can't be used in a function that returns a value.
template <class T, class F>
T parse_ok(const std::string& text, F parse) {
  Diagnostics d;
  d.file = "t";
  T v = parse(text, d);
  EXPECT_TRUE(d.ok()) << (d.errors.empty() ? "" : d.errors.front());
  return v;
}

// Takes the absolute value, so a trough counts as much as a crest; an empty buffer gives 0.
double peak(const std::vector<float>& s) {
  double p = 0;
  for (float x : s) p = std::max(p, std::fabs(static_cast<double>(x)));
  return p;
}

// Sign changes per second / 2: the frequency of a clean periodic wave.
double zero_crossing_hz(const std::vector<float>& s, size_t from, size_t to, int rate) {
  int changes = 0;
  // Starts one past `from` because each sample is compared with the one before it. Zero counts as
  // positive, so a wave touching zero from above adds no change.
  for (size_t i = from + 1; i < to; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++changes;
  // Each cycle crosses zero twice. A 441 Hz wave over 0.2 s has about 176 changes, and 176 / 2 /
  // 0.2 gives 440, so a short window needs a tolerance of a few hertz.
  return changes / 2.0 / (static_cast<double>(to - from) / rate);
}

// True if any error contains `expect`. `got` receives the first error, or "(no error)", to show in
// the failure message.
bool has_error(const std::string& text, bool music, const std::string& expect, std::string& got) {
  Diagnostics d;
  d.file = "t";
  if (music) parse_mus(text, d);
  else parse_sfx(text, d);
  got = d.errors.empty() ? "(no error)" : d.errors.front();
  for (const auto& e : d.errors)
    if (e.find(expect) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(ToolsSfx, LengthPitchAndPeak) {
  SfxCue cue = parse_ok<SfxCue>("voice\nwave square\nfreq 441\nattack 0\nsustain 0.2\ndecay 0\nvolume 0.8\n"
                                "voice\nwave sine\nfreq 300\nattack 0.01\nsustain 0.1\ndecay 0.1\nvolume 0.2\ndelay 0.3\n",
                                parse_sfx);
  std::vector<float> s = render_sfx(cue, SAMPLE_RATE);
  EXPECT_NEAR(s.size() / double(SAMPLE_RATE), 0.51, 1.0 / SAMPLE_RATE);  // delay 0.3 + 0.21
  EXPECT_NEAR(peak(s), SFX_PEAK * 0.8, 1e-4);  // the loudest voice sets the level
  // The window is the first 0.2 s, where the square voice sounds alone: the sine is delayed to 0.3
  // s and would spoil the count.
  EXPECT_NEAR(zero_crossing_hz(s, 0, SAMPLE_RATE / 5, SAMPLE_RATE), 441, 10);
  EXPECT_NEAR(s.back(), 0.0, 0.01);  // the decay lands on silence
}

TEST(ToolsSfx, SlidesArpeggioAndDefaults) {
  SfxCue cue = parse_ok<SfxCue>("wave triangle\nfreq 880\nslide_to 220\nattack 0\nsustain 1\ndecay 0\n"
                                "voice\nfreq 100\nslide 50\n"
                                "voice\nfreq 200\narpeggio 0.1 1 2\n",
                                parse_sfx);
  ASSERT_EQ(cue.voices.size(), 3u);  // settings before the first `voice` open one
  const SfxVoice& glide = cue.voices[0];
  EXPECT_NEAR(voice_frequency(glide, 0.0), 880, 1e-9);
  // The square root of 880 * 220 is 440; a linear slide would be at 550 here.
  EXPECT_NEAR(voice_frequency(glide, 0.5), 440, 1e-6);  // exponential: halfway is the geometric mean
  EXPECT_NEAR(voice_frequency(glide, 1.0), 220, 1e-6);
  // A slide is linear, in hertz per second: 100 + 50 * 0.1 = 105.
  EXPECT_NEAR(voice_frequency(cue.voices[1], 0.1), 105, 1e-9);
  // The arpeggio multiplies the base by 1, then 2, for 0.1 s each, and starts over: 200 in the
  // first step, 400 in the second, and 200 again at 0.25 s. The times sit mid-step, away from the
  // changes.
  EXPECT_NEAR(voice_frequency(cue.voices[2], 0.05), 200, 1e-9);
  EXPECT_NEAR(voice_frequency(cue.voices[2], 0.15), 400, 1e-9);
  EXPECT_NEAR(voice_frequency(cue.voices[2], 0.25), 200, 1e-9);
  std::vector<float> s = render_sfx(cue, SAMPLE_RATE);
  // the glide is audible as a falling pitch
  EXPECT_GT(zero_crossing_hz(s, 0, 2205, SAMPLE_RATE), zero_crossing_hz(s, 19845, 22050, SAMPLE_RATE) * 2);
}

TEST(ToolsSfx, NoiseIsDeterministic) {
  const std::string src = "wave noise\nfreq 2000\nslide -1500\nattack 0\nsustain 0.1\ndecay 0.1\n";
  SfxCue a = parse_ok<SfxCue>(src, parse_sfx);
  // Compares every sample exactly, so the noise must not depend on state carried over from one
  // render to the next.
  EXPECT_EQ(render_sfx(a, SAMPLE_RATE), render_sfx(a, SAMPLE_RATE));
}

TEST(ToolsSfx, ErrorsNameTheLine) {
  struct Case {
    std::string text, expect;
  } cases[] = {
      {"voice\nwave organ\n", "t:2: error: unknown wave 'organ'"},
      {"voice\nfreq\n", "t:2: error: 'freq' takes 1 value"},
      {"voice\nfreq fast\n", "t:2: error: 'freq' needs a number"},
      {"voice\nvolume 1.5\n", "t:2: error: 'volume' needs a number from 0 to 1"},
      {"voice\nvibrato 6\n", "t:2: error: 'vibrato' takes 2 values"},
      {"voice\narpeggio 0.05\n", "t:2: error: 'arpeggio' needs a step length"},
      {"voice\nreverb 1\n", "t:2: error: unknown setting 'reverb'"},
      {"voice\nattack 0\nsustain 0\ndecay 0\n", "t:1: error: voice has no length"},
      {"# nothing\n", "t:1: error: no voice"},
  };
  // A voice with no length is reported at its `voice` line, not at the setting that made it empty,
  // since only the three lengths together decide it.
  for (const Case& c : cases) {
    std::string got;
    EXPECT_TRUE(has_error(c.text, false, c.expect, got)) << "wanted: " << c.expect << "\ngot: " << got;
  }
}

TEST(ToolsWav, RoundTrip) {
  std::vector<float> in = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
  std::vector<float> out;
  int rate = 0;
  ASSERT_TRUE(decode_wav(encode_wav(in, 22050), out, rate));
  EXPECT_EQ(rate, 22050);
  ASSERT_EQ(out.size(), in.size());
  // Covers the five samples within range, to one step of 16-bit sound; the sixth, 2.0, is checked
  // apart.
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(out[i], in[i], 1.0 / 32767);
  EXPECT_NEAR(out[5], 1.0, 1e-6);  // clamped, not wrapped around
  // Four bytes begin like a WAV file but hold nothing more, and must be refused.
  EXPECT_FALSE(decode_wav({'R', 'I', 'F', 'F'}, out, rate));
}

TEST(ToolsMusic, NoteNames) {
  struct Case {
    const char* name;
    int midi;
  } cases[] = {{"C0", 12}, {"A4", 69}, {"C#4", 61}, {"Bb3", 58}, {"B8", 119}, {"H4", -1},
               {"C9", -1}, {"Cb0", -1}, {"c4", -1}, {"C", -1}, {"C#", -1}};
  // The number is 12 * (octave + 1) plus the semitone above C: A4 is 60 + 9, Bb3 is 48 + 10. C9
  // would be 120 and Cb0 would be 11, each one step outside the accepted 12 to 119. Lower case, an
  // unknown letter or a missing octave also gives -1.
  for (const Case& c : cases) EXPECT_EQ(parse_note(c.name), c.midi) << c.name;
}

namespace {

// One bar of 4 steps per beat at 120 bpm: 16 steps of 0.125 s, a 2 s loop.
std::string song(const std::string& lead, const std::string& drums = ". . . . . . . . . . . . . . . .") {
  return "tempo 120\nsteps 4\nloop_bars 1\nchannel lead square 0.5 0.3\nchannel drums noise 0 0.2\n"
         "pattern A\nlead: " + lead + "\ndrums: " + drums + "\nend\norder A\n";
}

// A sum, not a mean, so only windows of equal length can be compared directly.
double energy(const std::vector<float>& s, size_t from, size_t to) {
  double e = 0;
  for (size_t i = from; i < to; ++i) e += double(s[i]) * s[i];
  return e;
}

}  // namespace

TEST(ToolsMusic, LoopLengthAndPeak) {
  // The bar marks take up no step: 4 + 8 + 4 makes the 16 that the drums also have.
  MusSong m = parse_ok<MusSong>(song("C4 . E4 . | G4 - - . C5 . . . | . . . ."), parse_mus);
  std::vector<float> s = render_mus(m, SAMPLE_RATE);
  EXPECT_EQ(s.size(), size_t(2 * SAMPLE_RATE));
  EXPECT_NEAR(peak(s), MUSIC_PEAK, 1e-4);
  EXPECT_LT(MUSIC_PEAK, SFX_PEAK);  // music sits under the effects
}

TEST(ToolsMusic, HoldsLengthenNotesAndRestsEndThem) {
  // A held note sounds through its ties; after a rest only the short release remains.
  MusSong held = parse_ok<MusSong>(song("A4 - - - . . . . . . . . . . . ."), parse_mus);
  MusSong short_note = parse_ok<MusSong>(song("A4 . . . . . . . . . . . . . . ."), parse_mus);
  std::vector<float> a = render_mus(held, SAMPLE_RATE), b = render_mus(short_note, SAMPLE_RATE);
  // One step is 0.125 s, an eighth of a second of samples.
  const size_t step = SAMPLE_RATE / 8;
  // The held note fills steps 0 to 3, so step 2 is still loud. The short one ends with step 0,
  // which leaves step 1 for its release before silence is expected.
  EXPECT_GT(energy(a, 2 * step, 3 * step), 0.3 * energy(a, 0, step));
  EXPECT_LT(energy(b, 2 * step, 3 * step), 1e-9);
  // The hold ends with step 3; steps 4 and 5 are left out as room for the release.
  EXPECT_LT(energy(a, 6 * step, 16 * step), 1e-9);
}

// The hold in step 0 has no note before it in the pattern, so it can only lengthen the E5 of step
// 15, across the loop's end.
TEST(ToolsMusic, NotesSoundingAtTheEndWrapIntoTheStart) {
  // The last step's note and its hold from the loop's first step continue across the seam.
  MusSong m = parse_ok<MusSong>(song("- . . . . . . . . . . . . . . E5", "k . . . . . . . . . . . . . . h"),
                                parse_mus);
  std::vector<float> s = render_mus(m, SAMPLE_RATE);
  // The windows compared are half a step on either side of the seam. Both also hold a drum hit's
  // sound, k at step 0 and h at step 15, so the tolerance is wide.
  const size_t step = SAMPLE_RATE / 8;
  // The note plays from step 15 through step 0: as loud just after the seam as just before.
  EXPECT_NEAR(energy(s, 0, step / 2), energy(s, 15 * step + step / 2, 16 * step), energy(s, 0, step / 2) * 0.5);
  // No click at the seam: the jump from the last sample to the first is no larger than the
  // largest jump anywhere inside the loop.
  double inner = 0;
  // Starts at 1, so the pair across the seam is left out and can be judged against the rest.
  for (size_t i = 1; i < s.size(); ++i) inner = std::max(inner, std::fabs(double(s[i]) - s[i - 1]));
  EXPECT_LE(std::fabs(double(s.front()) - s.back()), inner);
}

TEST(ToolsMusic, Errors) {
  struct Case {
    std::string text, expect;
  } cases[] = {
      {song("C4 . . .", "k . h ."), "t:10: error: order fills 4 steps but loop_bars 1 needs 16"},
      {song("C4 . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . ."),
       "t:6: error: pattern A: channels differ in length (lead 17, drums 16 steps)"},
      {song("C4 X4 . . . . . . . . . . . . . ."), "t:7: error: bad step 'X4'"},
      {song("k . . . . . . . . . . . . . . ."), "t:7: error: drum 'k' on channel lead"},
      {"tempo 120\nloop_bars 1\nchannel a square 0.5 0.3\npattern A\nb: C4\nend\norder A\n",
       "t:5: error: unknown channel 'b'"},
      {"tempo 120\nloop_bars 1\nchannel a square 0.5 0.3\norder Z\n", "t:4: error: order names unknown pattern 'Z'"},
      {"tempo 120\nloop_bars 1\nchannel a square 0.5 0.3\npattern A\na: C4\n", "t:4: error: pattern A has no 'end'"},
      {"loop_bars 1\n", "t:1: error: missing 'tempo'"},
      {"tempo 20\nsteps 16\nloop_bars 512\n", "t:1: error: the loop would last 6144 s; at most 600 s"},
      {"tempo 120\nloop_bars 1\nchannel a organ 0.5 0.3\n", "t:3: error: unknown wave 'organ'"},
  };
  // Two of the messages carry sums. A 4-step pattern falls short of 1 bar of 4 beats at 4 steps,
  // 16 in all. At tempo 20 a beat lasts 3 s, so 512 bars of 4 beats come to 6144 s, over the limit
  // of 600.
  for (const Case& c : cases) {
    std::string got;
    EXPECT_TRUE(has_error(c.text, true, c.expect, got)) << "wanted: " << c.expect << "\ngot: " << got;
  }
}
