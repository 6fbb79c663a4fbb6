/*
 * Turns the text of a chiptune track into a MusSong and that song into one loop of samples.
 * Parsing goes line by line and carries on after an error, so one run can report several; the
 * returned song is fit to render only when the diagnostics are clear. Rendering takes each channel
 * in turn, strings its patterns together in order, joins notes with their holds, and adds each
 * sound into a shared buffer whose end wraps into its start. Levels are settled last, by scaling
 * the whole buffer to one peak.
 */
#include "tools/lib/music_sequencer.hpp"

#include <algorithm>
#include <cmath>

namespace tdtools {

namespace {

// Note envelope shapes, chosen by ear for a small chip band.
constexpr double NOTE_ATTACK = 0.004;      // seconds: soft enough not to click
constexpr double NOTE_RELEASE = 0.05;      // the "short release" after a note's last step
constexpr double PULSE_DECAY_TO = 0.65;    // pulses settle to this level: a light pluck
constexpr double PULSE_DECAY_TIME = 0.25;  // seconds (time constant of that settling)
constexpr double NOISE_NOTE_TIME = 0.08;   // pitched noise notes fade with this time constant
constexpr double MAX_LOOP_SECONDS = 600;   // a longer loop is a typo, and would need gigabytes

// Equal temperament around A4: each 12 steps double the frequency, so 69 gives 440 Hz and 81 gives
// 880 Hz.
double note_hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Fixed tokens are tried before notes; drums are lower case and note letters upper case, so they
// can't collide. On failure `out` keeps its old value.
bool parse_step(std::string_view tok, MusStep& out) {
  if (tok == ".") out = {MusStep::Rest, 0};
  else if (tok == "-") out = {MusStep::Hold, 0};
  else if (tok == "k") out = {MusStep::Kick, 0};
  else if (tok == "s") out = {MusStep::Snare, 0};
  else if (tok == "h") out = {MusStep::Hat, 0};
  else {
    int m = parse_note(tok);
    if (m < 0) return false;
    out = {MusStep::Note, m};
  }
  return true;
}

// Adds a sound into the loop buffer at `start`, wrapping past the end into the start.
void add_wrapped(std::vector<double>& loop, size_t start, const std::vector<double>& sound) {
  // The modulo needs a loop of at least one sample, which render_mus guarantees. It also lets a
  // drum longer than a very short loop wrap more than once.
  size_t n = loop.size();
  for (size_t i = 0; i < sound.size(); ++i) loop[(start + i) % n] += sound[i];
}

// `gate` is how long the note is held, in seconds; the release is added after it. `max_len` caps
// the result at the loop's length, so a note never overlaps itself when it is wrapped in.
std::vector<double> render_note(const MusChannel& ch, int midi, double gate, double sr, uint32_t seed,
                                size_t max_len) {
  Oscillator osc;
  osc.wave = ch.wave;
  osc.duty = ch.duty;
  // The noise generator shifts and xors its state, so a state of zero would stay zero for good.
  // Setting the lowest bit rules that out.
  osc.noise_state = seed | 1u;
  double length = gate + NOTE_RELEASE;
  size_t count = std::min(max_len, static_cast<size_t>(std::ceil(length * sr)));
  std::vector<double> out(count);
  double f = note_hz(midi);
  // At sr / 16 the phase moves one noise slot per sample, so a higher frequency could bring no
  // fresher noise. At 22050 Hz the cap is about 1378 Hz: A4 asks for 3520 and is capped, while A2
  // asks for 880 and keeps its own colour.
  if (ch.wave == Wave::Noise) f = std::min(f * 8.0, sr / Oscillator::NOISE_STEPS_PER_PERIOD);
  double level_at_gate = 1.0;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / sr;
    double level = 1.0;
    double held = std::min(t, gate);
    if (ch.wave == Wave::Square || ch.wave == Wave::Saw)
      level = PULSE_DECAY_TO + (1.0 - PULSE_DECAY_TO) * std::exp(-held / PULSE_DECAY_TIME);
    else if (ch.wave == Wave::Noise)
      level = std::exp(-held / NOISE_NOTE_TIME);
    // A linear rise from zero, laid over the decay.
    if (t < NOTE_ATTACK) level *= t / NOTE_ATTACK;
    // Remembers the last level inside the gate, so the release starts exactly where the note left
    // off. A gate shorter than the attack therefore releases from a partly risen level instead of
    // jumping to full.
    if (t <= gate) level_at_gate = level;
    else level = level_at_gate * std::max(0.0, 1.0 - (t - gate) / NOTE_RELEASE);
    out[i] = osc.next(f, sr) * level * ch.volume;
  }
  return out;
}

// `osc` supplies the noise of all three drums and `tone` the pitched body of kick and snare; a hat
// uses noise alone. Drums have fixed lengths, so holds don't stretch them.
std::vector<double> render_drum(MusStep::Kind kind, double volume, double sr, uint32_t seed) {
  Oscillator osc;
  osc.noise_state = seed | 1u;
  double length = kind == MusStep::Kick ? 0.16 : kind == MusStep::Snare ? 0.16 : 0.05;
  auto count = static_cast<size_t>(std::ceil(length * sr));
  std::vector<double> out(count);
  Oscillator tone;
  tone.wave = kind == MusStep::Kick ? Wave::Sine : Wave::Triangle;
  osc.wave = Wave::Noise;
  double prev_noise = 0;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / sr;
    // One millisecond of rise, enough to take the click off the first sample.
    double fade_in = std::min(1.0, t / 0.001);
    double fade_out = std::min(1.0, (length - t) / 0.01);  // lands on zero: no click at the end
    double s = 0;
    if (kind == MusStep::Kick) {
      // Starts at 160 Hz, is near 87 Hz after 0.03 s and settles towards 45 Hz.
      double f = 45.0 + 115.0 * std::exp(-t / 0.03);  // the thump is a fast downward sweep
      s = tone.next(f, sr) * std::exp(-t / 0.06) + 0.3 * osc.next(3000, sr) * std::exp(-t / 0.004);
    } else if (kind == MusStep::Snare) {
      s = 0.8 * osc.next(sr / 16, sr) * std::exp(-t / 0.045) + 0.5 * tone.next(185, sr) * std::exp(-t / 0.03);
    } else {
      // A frequency of sr / 16 draws a new noise level for every sample, the brightest this
      // oscillator gets.
      double n = osc.next(sr / 16, sr);
      // Two levels in [-1, 1] differ by at most 2, so the half brings the hiss back into that
      // range.
      s = (n - prev_noise) * 0.5 * std::exp(-t / 0.012);  // differenced noise: only the hiss remains
      prev_noise = n;
    }
    out[i] = s * fade_in * std::max(0.0, fade_out) * volume;
  }
  return out;
}

}  // namespace

// Takes a letter, an optional '#' or 'b', and one octave digit. The length test comes first
// because the characters after it are read by index.
int parse_note(std::string_view s) {
  if (s.size() < 2 || s.size() > 3) return -1;
  static constexpr int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (s[0] < 'A' || s[0] > 'G') return -1;
  // Semitones above C, since octaves start at C while the table is indexed from A.
  int semis = base[s[0] - 'A'];
  size_t i = 1;
  if (s.size() == 3) {
    if (s[1] == '#') semis += 1;
    else if (s[1] == 'b') semis -= 1;
    else return -1;
    i = 2;
  }
  if (s[i] < '0' || s[i] > '8') return -1;
  int octave = s[i] - '0';
  // Accidentals may cross an octave: Cb4 is 60 - 1 = 59, the same as B3. That is why the range is
  // tested on the result: Cb0 gives 11 and B#8 gives 120, and both are refused.
  int midi = (octave + 1) * 12 + semis;
  if (midi < 12 || midi > 119) return -1;  // C0 .. B8
  return midi;
}

// `open` is the parser's only mode: while it is set, lines are steps of that pattern, otherwise
// they are settings. It points into song.patterns, which grows only while no pattern is open, so
// the pointer stays valid.
MusSong parse_mus(std::string_view text, Diagnostics& diag) {
  MusSong song;
  bool have_tempo = false, have_loop = false;
  int order_line = 0;
  MusPattern* open = nullptr;
  auto channel_index = [&](std::string_view name) -> int {
    for (size_t i = 0; i < song.channels.size(); ++i)
      if (song.channels[i].name == name) return static_cast<int>(i);
    return -1;
  };
  // Checks and pads the open pattern, then leaves pattern mode. Channels without steps don't count
  // as uneven, so lengths 16, 0, 16 pass and 16, 8 fail. Does nothing when no pattern is open.
  auto close_pattern = [&]() {
    if (!open) return;
    size_t longest = 0;
    bool uneven = false;
    for (const auto& c : open->channels) {
      if (!c.empty() && longest && c.size() != longest) uneven = true;
      longest = std::max(longest, c.size());
    }
    if (uneven) {
      std::string lengths;
      for (size_t i = 0; i < open->channels.size(); ++i)
        if (!open->channels[i].empty())
          lengths += (lengths.empty() ? "" : ", ") + song.channels[i].name + " " +
                     std::to_string(open->channels[i].size());
      diag.fail(open->line, "pattern " + open->name + ": channels differ in length (" + lengths + " steps)");
    }
    for (auto& c : open->channels) c.resize(longest);  // a channel the pattern leaves out rests
    open->length = static_cast<int>(longest);
    if (longest == 0) diag.fail(open->line, "pattern " + open->name + " is empty");
    open = nullptr;
  };

  for (const SourceLine& l : tokenize_lines(text)) {
    const auto& t = l.tokens;
    const std::string& key = t[0];
    if (open) {
      // Only a lone 'end' leaves the pattern. If it is forgotten, a following 'pattern' line is
      // reported here as a bad step line.
      if (key == "end" && t.size() == 1) {
        close_pattern();
        continue;
      }
      if (key.back() != ':') {
        diag.fail(l.number, "expected '<channel>: steps' or 'end' inside pattern " + open->name);
        continue;
      }
      int ci = channel_index(std::string_view(key).substr(0, key.size() - 1));
      if (ci < 0) {
        diag.fail(l.number, "unknown channel '" + key.substr(0, key.size() - 1) + "'");
        continue;
      }
      // Steps are appended, so a channel may be named on several lines of one pattern and its part
      // continues.
      auto& steps = open->channels[static_cast<size_t>(ci)];
      const MusChannel& ch = song.channels[static_cast<size_t>(ci)];
      auto add_token = [&](const std::string& tok) {
        MusStep s;
        if (!parse_step(tok, s)) {
          diag.fail(l.number, "bad step '" + tok + "' (a note C0..B8, '.', '-', or k s h on drums)");
          return;
        }
        bool drum = s.kind == MusStep::Kick || s.kind == MusStep::Snare || s.kind == MusStep::Hat;
        if (drum && ch.wave != Wave::Noise)
          diag.fail(l.number, "drum '" + tok + "' on channel " + ch.name + ", which is not a noise channel");
        // A drum on the wrong channel is still stored, which keeps the step count right and avoids
        // a second error about lengths.
        steps.push_back(s);
      };
      for (size_t i = 1; i < t.size(); ++i) {
        // '|' marks bars for the reader; it may stand alone or touch a token.
        std::string tok;
        // Splits at each bar mark: "C4|-" gives the steps C4 and '-', and a lone '|' gives none.
        for (char c : t[i]) {
          if (c != '|') {
            tok += c;
          } else if (!tok.empty()) {
            add_token(tok);
            tok.clear();
          }
        }
        if (!tok.empty()) add_token(tok);
      }
      continue;
    }
    // Reads the line's single value, bounds included. On failure `out` is untouched, so the song
    // keeps its default.
    auto whole = [&](size_t i, long lo, long hi, int& out) {
      std::optional<long> v = i < t.size() ? parse_whole(t[i]) : std::nullopt;
      if (t.size() != 2 || !v || *v < lo || *v > hi) {
        diag.fail(l.number, "'" + key + "' needs one whole number from " + std::to_string(lo) + " to " +
                                std::to_string(hi));
        return false;
      }
      out = static_cast<int>(*v);
      return true;
    };
    if (key == "tempo") {
      std::optional<double> v = t.size() == 2 ? parse_real(t[1]) : std::nullopt;
      if (!v || *v < 20 || *v > 400) diag.fail(l.number, "'tempo' needs beats per minute from 20 to 400");
      else song.tempo = *v, have_tempo = true;
    } else if (key == "steps") {
      whole(1, 1, 16, song.steps_per_beat);
    } else if (key == "loop_bars") {
      if (whole(1, 1, 512, song.loop_bars)) have_loop = true;
    } else if (key == "channel") {
      MusChannel ch;
      std::optional<double> duty = t.size() == 5 ? parse_real(t[3]) : std::nullopt;
      std::optional<double> vol = t.size() == 5 ? parse_real(t[4]) : std::nullopt;
      if (t.size() != 5 || !duty || !vol) {
        diag.fail(l.number, "'channel' needs: name wave duty volume");
        continue;
      }
      ch.name = t[1];
      if (!parse_wave(t[2], ch.wave)) diag.fail(l.number, "unknown wave '" + t[2] + "'");
      // Duty must be written for every wave, but 0 is refused only for square, where it would
      // leave the output stuck at -1. An unknown wave leaves the channel square, so this rule
      // applies to it too.
      if (*duty < 0 || *duty >= 1 || (ch.wave == Wave::Square && *duty <= 0))
        diag.fail(l.number, "duty must be above 0 and below 1 for a square channel");
      if (*vol < 0 || *vol > 1) diag.fail(l.number, "volume must be from 0 to 1");
      if (channel_index(ch.name) >= 0) diag.fail(l.number, "channel " + ch.name + " declared twice");
      if (!song.patterns.empty()) diag.fail(l.number, "channels must be declared before the first pattern");
      ch.duty = *duty;
      ch.volume = *vol;
      // Stored even after an error above, so that later patterns naming this channel don't fail as
      // well.
      song.channels.push_back(ch);
    } else if (key == "pattern") {
      if (t.size() != 2) {
        diag.fail(l.number, "'pattern' needs a name");
        continue;
      }
      for (const auto& p : song.patterns)
        if (p.name == t[1]) diag.fail(l.number, "pattern " + t[1] + " defined twice");
      // One step list per channel declared so far. A channel added later would have no list in
      // this pattern, hence the rule that channels come first.
      song.patterns.push_back({t[1], l.number, std::vector<std::vector<MusStep>>(song.channels.size()), 0});
      open = &song.patterns.back();
    } else if (key == "order") {
      // Several 'order' lines add up; errors about the total point at the first. Names are looked
      // up at once, so a pattern must stand above the order that uses it.
      order_line = order_line ? order_line : l.number;
      for (size_t i = 1; i < t.size(); ++i) {
        int found = -1;
        for (size_t p = 0; p < song.patterns.size(); ++p)
          if (song.patterns[p].name == t[i]) found = static_cast<int>(p);
        if (found < 0) diag.fail(l.number, "order names unknown pattern '" + t[i] + "'");
        else song.order.push_back(found);
      }
    } else {
      diag.fail(l.number, "unknown keyword '" + key + "'");
    }
  }
  if (open) diag.fail(open->line, "pattern " + open->name + " has no 'end'");
  // Comes after the missing 'end' is reported, because closing clears `open`.
  close_pattern();
  if (!have_tempo) diag.fail(1, "missing 'tempo'");
  if (!have_loop) diag.fail(1, "missing 'loop_bars'");
  if (song.channels.empty()) diag.fail(1, "no channel");
  if (song.order.empty()) diag.fail(order_line ? order_line : 1, "no 'order'");
  // Steps per beat cancel out here: the loop lasts 240 * loop_bars / tempo seconds, so at tempo
  // 120 the limit is 300 bars.
  if (have_tempo && have_loop && song.total_steps() * song.step_seconds() > MAX_LOOP_SECONDS)
    diag.fail(1, "the loop would last " + std::to_string(static_cast<long>(song.total_steps() * song.step_seconds())) +
                     " s; at most " + std::to_string(static_cast<long>(MAX_LOOP_SECONDS)) + " s");
  // Only worth counting once all else is right, as a skipped pattern or step would make the sum
  // misleading. With 4 steps per beat, 4 bars need 4 * 4 * 4 = 64 steps, say four patterns of 16.
  if (diag.ok()) {
    long filled = 0;
    for (int p : song.order) filled += song.patterns[static_cast<size_t>(p)].length;
    if (filled != song.total_steps())
      diag.fail(order_line, "order fills " + std::to_string(filled) + " steps but loop_bars " +
                                std::to_string(song.loop_bars) + " needs " + std::to_string(song.total_steps()) +
                                " (a bar is " + std::to_string(BEATS_PER_BAR) + " beats of " +
                                std::to_string(song.steps_per_beat) + " steps)");
  }
  return song;
}

// Expects a song that parsed without errors: pattern indices and per-channel lists are used
// unchecked.
std::vector<float> render_mus(const MusSong& song, int sample_rate) {
  const double sr = sample_rate;
  const int total = song.total_steps();
  const double sps = song.step_seconds() * sr;
  auto loop_len = static_cast<size_t>(std::llround(total * sps));
  std::vector<double> loop(std::max<size_t>(loop_len, 1), 0.0);
  // Rounds each step's place from the exact product, so errors don't build up. At tempo 120 with 4
  // steps per beat a step is 2756.25 samples: step 4 starts at 11025, where adding a rounded 2756
  // four times would give 11024.
  auto step_start = [&](long s) { return static_cast<size_t>(std::llround(static_cast<double>(s) * sps)); };

  for (size_t ci = 0; ci < song.channels.size(); ++ci) {
    const MusChannel& ch = song.channels[ci];
    std::vector<MusStep> seq;
    seq.reserve(static_cast<size_t>(total));
    for (int p : song.order) {
      const auto& steps = song.patterns[static_cast<size_t>(p)].channels[ci];
      seq.insert(seq.end(), steps.begin(), steps.end());
    }
    struct Note {
      long start, gate;
      int midi;
    };
    std::vector<Note> notes;
    // True while a note is being held. A hold after a rest, after a drum or at the very start
    // finds it false and adds nothing here.
    bool gated = false;
    for (long s = 0; s < static_cast<long>(seq.size()); ++s) {
      const MusStep& st = seq[static_cast<size_t>(s)];
      switch (st.kind) {
        case MusStep::Note:
          notes.push_back({s, 1, st.midi});
          gated = true;
          break;
        case MusStep::Hold:
          if (gated) ++notes.back().gate;
          break;
        case MusStep::Rest: gated = false; break;
        default: {
          gated = false;
          // Built from channel and step, so hits differ from one another yet every render of a
          // song gives the same samples.
          auto seed = static_cast<uint32_t>(ci * 7919u + static_cast<uint32_t>(s) * 104729u + 1u);
          add_wrapped(loop, step_start(s), render_drum(st.kind, ch.volume, sr, seed));
          break;
        }
      }
    }
    // Holds that open the loop continue the note still sounding at its end.
    if (gated && !notes.empty())
      for (const MusStep& st : seq) {
        // With 16 steps, a note on step 14 held through 15, 0 and 1 ends with a gate of 4. The
        // walk stops at the first step that isn't a hold, at the latest the note itself, so a gate
        // never exceeds the loop.
        if (st.kind != MusStep::Hold) break;
        ++notes.back().gate;
      }
    for (const Note& n : notes) {
      // Measured between rounded step starts, so the gate ends on the very sample where the next
      // step begins. The end may lie past the loop; only the difference counts.
      double gate = static_cast<double>(step_start(n.start + n.gate) - step_start(n.start)) / sr;
      auto seed = static_cast<uint32_t>(ci * 7919u + static_cast<uint32_t>(n.start) * 104729u + 1u);
      add_wrapped(loop, step_start(n.start), render_note(ch, n.midi, gate, sr, seed, loop.size()));
    }
  }
  double peak = 0;
  for (double s : loop) peak = std::max(peak, std::fabs(s));
  // Channel volumes thus set only the balance between channels: a mix peaking at 1.5 is scaled by
  // 0.4. A silent loop gets gain 0 instead of a division by zero.
  double gain = peak > 0 ? MUSIC_PEAK / peak : 0.0;
  std::vector<float> out(loop.size());
  for (size_t i = 0; i < loop.size(); ++i) out[i] = static_cast<float>(loop[i] * gain);
  return out;
}

}  // namespace tdtools
