/*
 * Writes a replay as lines of space-separated words and reads it back. A header runs up to
 * "begin"; after it each line starts with a frame number and a kind. Names and typed text pass
 * through escape_text so that they stay one word, and unescape_text undoes it. parse_replay walks
 * the lines once, handles the header itself and hands body lines to parse_body; read_replay_file
 * puts the file checks in front of it. Writers and parser must change together, and a new layout
 * needs another REPLAY_FORMAT.
 */
#include "app/replay_file.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/version.hpp"
#include "engine/printable.hpp"

namespace trapdoor {

namespace {

// The words are views into the caller's text, so whatever outlives the parse has to be copied into
// a string. Runs of spaces count as one: "5  press jump " gives three words.
std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// True only when the whole word is a number: "12x" fails, and so does "-1" for an unsigned type. A
// false return may still have changed `out`, as "12x" leaves 12 there.
template <class T>
bool number(std::string_view s, T& out) {
  if (s.empty() || s[0] == '+') return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars accepts "inf" and "nan", which must not get into positions or strengths.
  if constexpr (std::is_floating_point_v<T>)
    if (ec == std::errc() && !std::isfinite(out)) return false;
  return ec == std::errc() && p == s.data() + s.size();
}

// The shortest text that reads back as the same double: a replay must give the game the very
// positions and amounts it had.
std::string real(double v) {
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

// Only for touch and mouse types: whatever is neither down nor up comes out as "move".
const char* type_word(td::InputEvent::Type t) {
  using T = td::InputEvent::Type;
  switch (t) {
    case T::TouchDown: case T::MouseDown: return "down";
    case T::TouchUp: case T::MouseUp: return "up";
    default: return "move";
  }
}

// Accepts exactly name=0 or name=1: for "touch" the word must have 5 + 2 characters with '=' at
// index 5. `out` is left alone on failure.
bool flag(std::string_view tok, std::string_view name, bool& out) {
  if (tok.substr(0, name.size()) != name || tok.size() != name.size() + 2 || tok[name.size()] != '=') return false;
  const char v = tok.back();
  if (v != '0' && v != '1') return false;
  out = v == '1';
  return true;
}

// One body line after its frame number, into `out`; an error text when it does not read.
std::string parse_body(uint64_t frame, const std::vector<std::string_view>& t, int line_no, Replay& out) {
  using T = td::InputEvent::Type;
  // The caller has checked that there are at least two words, so t[1] exists. An empty return
  // means the line was taken.
  const std::string_view kind = t[1];
  ReplayEvent ev;
  ev.frame = frame;
  if (kind == "press" || kind == "release") {
    if (t.size() < 3 || t[2].empty()) return "expected an action after " + std::string(kind);
    double strength = 1.0;
    uint8_t mods = 0;
    // Strength and "alt" are both optional and come in either order; a release takes neither.
    // Without a strength word the press counts as 1.0, which is why event_line leaves that value
    // out.
    for (size_t i = 3; i < t.size(); ++i) {
      if (kind == "press" && t[i] == "alt") mods |= td::InputEvent::MOD_ALT;
      else if (kind == "press" && number(t[i], strength) && strength >= 0.0 && strength <= 1.0) {}
      else return "unexpected '" + td::printable(t[i]) + "' after the action";
    }
    ev.event = td::InputEvent::action_event(std::string(t[2]), kind == "press", strength, mods);
  } else if (kind == "touch" || kind == "mouse") {
    const bool touch = kind == "touch";
    // Index of x: a touch has its finger at 3 and so x at 4, a mouse has x at 3. "7 touch down 0
    // 10 20" is six words, at + 2; with the motion's two values it would be eight, at + 4.
    const size_t at = touch ? 4 : 3;
    if (t.size() < at + 2) return "expected '" + std::string(kind) + (touch ? " down|up|move <finger> <x> <y>'" : " down|up|move <x> <y>'");
    T type{};
    if (t[2] == "down") type = touch ? T::TouchDown : T::MouseDown;
    else if (t[2] == "up") type = touch ? T::TouchUp : T::MouseUp;
    else if (t[2] == "move") type = touch ? T::TouchMove : T::MouseMove;
    else return "expected down, up or move, got '" + td::printable(t[2]) + "'";
    int finger = 0;
    if (touch && (!number(t[3], finger) || finger < 0 || finger > 31)) return "expected a finger index from 0 to 31";
    td::Vec2 p, rel;
    if (!number(t[at], p.x) || !number(t[at + 1], p.y)) return "expected x and y";
    if (t.size() == at + 4) {
      if (!number(t[at + 2], rel.x) || !number(t[at + 3], rel.y)) return "expected the motion's x and y";
    } else if (t.size() != at + 2) {
      return "too many values";
    }
    ev.event = touch ? td::InputEvent::touch(type, finger, p, rel) : td::InputEvent::mouse(type, p);
    // mouse() is given no motion, so it is set here for both kinds; it stays zero when the line
    // has none.
    ev.event.relative = rel;
  } else if (kind == "text") {
    std::string typed;
    if (t.size() != 3 || !unescape_text(t[2], typed)) return "expected '<frame> text <escaped characters>'";
    ev.event = td::InputEvent::text(std::move(typed));
  } else if (kind == "key" || kind == "pad") {
    int code = -1;
    if (t.size() != 3 || !number(t[2], code) || code < 0) return "expected a key or button number";
    ev.event.type = kind == "key" ? T::KeyPress : T::PadPress;
    ev.event.code = code;
  } else if (kind == "focus") {
    if (t.size() != 3 || (t[2] != "lost" && t[2] != "gained")) return "expected 'focus lost|gained'";
    // Focus and pads lines travel in the same event list as input, with `event` left at its
    // default, so they keep their place among the other events of the frame.
    ev.focus = t[2] == "gained";
  } else if (kind == "pads") {
    int n = 0, k = 0;
    if (t.size() != 4 || !number(t[2], n) || !number(t[3], k) || n < 0 || k < 0) return "expected 'pads <count> <kind>'";
    ev.pads = n;
    ev.pad_kind = k;
  } else if (kind == "d") {
    if (t.size() < 3) return "expected a digest";
    ReplayDigest d;
    d.frame = frame;
    d.line = line_no;
    // A digest contains spaces and was split with the rest of the line. Joining with single spaces
    // restores it exactly, because state_digest puts one space between its words.
    for (size_t i = 2; i < t.size(); ++i) d.text += (i > 2 ? " " : "") + std::string(t[i]);
    out.digests.push_back(std::move(d));
    // Digests, runs and the end line have their own places in the replay, so they return before
    // the push into `events` below.
    return "";
  } else if (kind == "run") {
    ReplayRun r;
    r.frame = frame;
    int master = 0;
    if (t.size() != 5 || !unescape_text(t[2], r.character) || !number(t[3], r.level) || !number(t[4], master) ||
        (master != 0 && master != 1))
      return "expected 'run <character> <level> <master mode 0|1>'";
    r.master_mode = master == 1;
    out.runs.push_back(std::move(r));
    return "";
  } else if (kind == "end") {
    if (t.size() != 3) return "expected 'end <reason>'";
    out.end_frame = frame;
    out.end_reason = std::string(t[2]);
    return "";
  } else {
    return "unknown line kind '" + td::printable(kind) + "'";
  }
  out.events.push_back(std::move(ev));
  return "";
}

}  // namespace

// The result is never empty and has no space or control character, so it is one word for split().
// "a b" becomes a\x20b, and a backslash is doubled so that it can't be taken for the start of an
// escape. Bytes from 0x80 up pass unchanged.
std::string escape_text(std::string_view raw) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(raw.size() + raw.size() / 8);
  for (char ch : raw) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the c <= ' ' test
    // below; the cast keeps them out of it.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c <= ' ' || c == 0x7f) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += ch;
    }
  }
  if (out.empty()) out = "\\e";  // nothing at all still takes a place on the line
  return out;
}

// Reverses escape_text and refuses what that never writes, such as an unknown escape or upper-case
// hex digits. On false, `out` may hold the part decoded so far.
bool unescape_text(std::string_view s, std::string& out) {
  out.clear();
  // The mark for empty text counts only as the whole word; inside a longer one it is an unknown
  // escape and fails.
  if (s == "\\e") return true;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i >= s.size()) return false;
    if (s[i] == '\\') out += '\\';
    else if (s[i] == 'n') out += '\n';
    else if (s[i] == 'x') {
      // i is on the 'x' and both digits must still follow, so "\x2" at the end of the word fails.
      // For "\x20" the loop below gives 2 * 16 + 0 = 32, a space.
      if (i + 2 >= s.size()) return false;
      int v = 0;
      for (size_t k = 1; k <= 2; ++k) {
        const char h = s[i + k];
        const int d = h >= '0' && h <= '9' ? h - '0' : (h >= 'a' && h <= 'f' ? h - 'a' + 10 : -1);
        if (d < 0) return false;
        v = v * 16 + d;
      }
      out += static_cast<char>(v);
      // Leaves i on the second digit; the loop's own step moves past it.
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

// The format line has to come first, since parse_replay judges the file by it before reading on.
// The words of the switches line are read by position, so their order is fixed too.
std::string replay_header_text(const Replay& r) {
  std::string out = "trapdoor-replay " + std::to_string(REPLAY_FORMAT) + "\n";
  out += "game " + std::string(GAME_VERSION) + "\n";
  out += "seed " + (r.seed ? std::to_string(*r.seed) : std::string("-")) + "\n";
  out += "entropy " + std::to_string(r.entropy) + "\n";
  out += std::string("switches touch=") + (r.touch ? "1" : "0") + " test-mode=" + (r.test_mode ? "1" : "0") +
         " master-mode=" + (r.master_mode ? "1" : "0") + " continue=" + (r.continue_saved_run ? "1" : "0") +
         " level=" + (r.level ? std::to_string(*r.level) : "-") +
         " character=" + (r.character.empty() ? "-" : escape_text(r.character)) + "\n";
  // A missing file and an empty one stay distinct: the first is a "nofile" line, the second a
  // "file" line whose text is the mark for nothing.
  for (const ReplayFile& f : r.files)
    out += f.text ? "file " + escape_text(f.name) + " " + escape_text(*f.text) + "\n" : "nofile " + escape_text(f.name) + "\n";
  out += "begin\n";
  return out;
}

namespace {
// True exactly when escape_text would return the text unchanged.
bool plain(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || c == 0x7f) return false;
  return true;
}
}  // namespace

// A shortcut for the plain press or release, which skips the temporary strings of event_line. It
// must produce the same line that event_line would. `frame_text` has to be `frame` in decimal; a
// caller with several events on one frame can format it once.
void append_event_line(std::string& out, std::string_view frame_text, uint64_t frame, const td::InputEvent& e) {
  // Strength and modifiers matter only for a press, as in event_line, so a release takes the short
  // way whatever they hold.
  if (e.type == td::InputEvent::Type::Action && (!e.pressed || (e.strength == 1.0 && e.modifiers == 0)) && plain(e.action)) {
    out += frame_text;
    out += e.pressed ? " press " : " release ";
    out += e.action;
    out += '\n';
    return;
  }
  out += event_line(frame, e);
}

void append_event_line(std::string& out, uint64_t frame, const td::InputEvent& e) {
  // The largest 64-bit frame number has 20 digits, so the conversion always fits and its error
  // code needs no check.
  char buf[24];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, frame);
  append_event_line(out, std::string_view(buf, static_cast<size_t>(p - buf)), frame, e);
}

// Leaves out what parse_body fills in by itself: a strength of 1.0 and a motion of zero. A press
// at half strength with alt held on frame 12 gives "12 press jump 0.5 alt".
std::string event_line(uint64_t frame, const td::InputEvent& e) {
  using T = td::InputEvent::Type;
  std::string out = std::to_string(frame);
  switch (e.type) {
    case T::Action:
      out += e.pressed ? " press " : " release ";
      out += escape_text(e.action);
      if (e.pressed && e.strength != 1.0) out += " " + real(e.strength);
      if (e.pressed && (e.modifiers & td::InputEvent::MOD_ALT)) out += " alt";
      break;
    case T::TouchDown: case T::TouchUp: case T::TouchMove:
      out += std::string(" touch ") + type_word(e.type) + " " + std::to_string(e.finger) + " " + real(e.position.x) +
             " " + real(e.position.y);
      if (e.relative.x != 0.0 || e.relative.y != 0.0) out += " " + real(e.relative.x) + " " + real(e.relative.y);
      break;
    case T::MouseMove: case T::MouseDown: case T::MouseUp:
      out += std::string(" mouse ") + type_word(e.type) + " " + real(e.position.x) + " " + real(e.position.y);
      if (e.relative.x != 0.0 || e.relative.y != 0.0) out += " " + real(e.relative.x) + " " + real(e.relative.y);
      break;
    // A text event carries its typed characters in `action`, the field that names the action for
    // other events.
    case T::Text: out += " text " + escape_text(e.action); break;
    case T::KeyPress: out += " key " + std::to_string(e.code); break;
    case T::PadPress: out += " pad " + std::to_string(e.code); break;
  }
  return out + "\n";
}

std::string focus_line(uint64_t frame, bool focused) {
  return std::to_string(frame) + (focused ? " focus gained\n" : " focus lost\n");
}
std::string pads_line(uint64_t frame, int pads, int kind) {
  return std::to_string(frame) + " pads " + std::to_string(pads) + " " + std::to_string(kind) + "\n";
}
// The digest goes in unescaped, spaces included; parse_body joins its words again.
std::string digest_line(uint64_t frame, std::string_view digest) {
  return std::to_string(frame) + " d " + std::string(digest) + "\n";
}
std::string run_line(const ReplayRun& r) {
  return std::to_string(r.frame) + " run " + escape_text(r.character) + " " + std::to_string(r.level) + " " +
         (r.master_mode ? "1" : "0") + "\n";
}
// The reason is written as it is and must be a single word, or parse_body refuses the line.
std::string end_line(uint64_t frame, std::string_view reason) {
  return std::to_string(frame) + " end " + std::string(reason) + "\n";
}

// `out` is cleared first, and on false it holds whatever was read before the bad line, so use it
// only after true. Parsing stops at the first error.
bool parse_replay(std::string_view text, Replay& out, std::string& error) {
  out = Replay{};
  if (text.empty()) {
    error = "the file is empty";
    return false;
  }
  // The game writes whole lines only: a last line without its end was cut off.
  if (text.back() != '\n') {
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    error = "truncated: line " + std::to_string(lines) + " is cut short";
    return false;
  }
  int line_no = 0;
  bool in_body = false, have_game = false, have_seed = false, have_entropy = false, have_switches = false;
  size_t pos = 0;
  while (pos < text.size()) {
    // Always finds a newline, because the text was checked above to end with one.
    const size_t end = text.find('\n', pos);
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(line_no) + ": " + what;
      return false;
    };
    const std::vector<std::string_view> t = split(line);
    if (t.empty()) return fail("empty line");
    if (line_no == 1) {
      int format = 0;
      if (t.size() != 2 || t[0] != "trapdoor-replay" || !number(t[1], format)) return fail("not a trapdoor replay");
      if (format != REPLAY_FORMAT)
        return fail("replay format " + td::printable(t[1]) + ", this game reads format " + std::to_string(REPLAY_FORMAT));
      continue;
    }
    // Header lines may come in any order between the format line and "begin". A repeated seed or
    // entropy line replaces the earlier value, while file lines add up.
    if (!in_body) {
      if (t[0] == "game") {
        if (t.size() != 2) return fail("expected 'game <version>'");
        out.game_version = std::string(t[1]);
        // The versions must be equal, not merely compatible, for the replay to be accepted.
        if (out.game_version != GAME_VERSION)
          return fail("recorded by trapdoor " + td::printable(t[1]) + ", this is trapdoor " + std::string(GAME_VERSION));
        have_game = true;
      } else if (t[0] == "seed") {
        uint64_t seed = 0;
        if (t.size() != 2 || (t[1] != "-" && !number(t[1], seed))) return fail("expected 'seed <whole number or ->'");
        if (t[1] != "-") out.seed = seed;
        have_seed = true;
      } else if (t[0] == "entropy") {
        if (t.size() != 2 || !number(t[1], out.entropy)) return fail("expected 'entropy <whole number>'");
        have_entropy = true;
      } else if (t[0] == "switches") {
        if (t.size() != 7 || !flag(t[1], "touch", out.touch) || !flag(t[2], "test-mode", out.test_mode) ||
            !flag(t[3], "master-mode", out.master_mode) || !flag(t[4], "continue", out.continue_saved_run) ||
            t[5].substr(0, 6) != "level=" || t[6].substr(0, 10) != "character=")
          return fail("expected 'switches touch= test-mode= master-mode= continue= level= character='");
        // The offsets 6 and 10 are the lengths of "level=" and "character=", whose presence was
        // checked just above. A "-" leaves the field at its default.
        if (std::string_view lv = t[5].substr(6); lv != "-") {
          int level = 0;
          if (!number(lv, level)) return fail("expected a level number or '-'");
          out.level = level;
        }
        if (std::string_view ch = t[6].substr(10); ch != "-" && !unescape_text(ch, out.character))
          return fail("the character's name does not read");
        have_switches = true;
      } else if (t[0] == "file" || t[0] == "nofile") {
        ReplayFile f;
        if (t.size() != (t[0] == "file" ? 3u : 2u) || !unescape_text(t[1], f.name)) return fail("expected 'file <name> <text>'");
        if (t[0] == "file") {
          std::string content;
          if (!unescape_text(t[2], content)) return fail("the text of " + td::printable(f.name) + " does not read");
          f.text = std::move(content);
        }
        // Only plain names of the data folder: a replay never writes outside its own folder.
        if (f.name.empty() || f.name.find('/') != std::string::npos || f.name.find('\\') != std::string::npos ||
            f.name == "." || f.name == "..")
          return fail("'" + td::printable(f.name) + "' is not a file name of the data folder");
        out.files.push_back(std::move(f));
      } else if (t[0] == "begin") {
        // File lines are optional, the other four are not: without them a playback would start
        // from defaults instead of the recorded values.
        if (!have_game || !have_seed || !have_entropy || !have_switches)
          return fail("the header lacks its game, seed, entropy or switches line");
        in_body = true;
      } else {
        return fail("unknown header line '" + td::printable(t[0]) + "'");
      }
      continue;
    }
    uint64_t frame = 0;
    if (!number(t[0], frame) || frame == 0) return fail("expected a frame number from 1, got '" + td::printable(t[0]) + "'");
    if (t.size() < 2) return fail("expected what happens on frame " + std::to_string(frame));
    // Nothing may follow the end line, not even on the same frame. A replay without an end line is
    // still accepted and leaves end_frame unset.
    if (out.end_frame) return fail("a line after the end line");
    if (std::string what = parse_body(frame, t, line_no, out); !what.empty()) return fail(what);
    // Lines need not be in frame order, so the highest number counts: frames 5 and then 3 give 5.
    // Digest, run and end lines count as well.
    out.last_frame = std::max(out.last_frame, frame);
  }
  if (!in_body) {
    error = "truncated: the header ends before its 'begin' line";
    return false;
  }
  // The sort has to be stable, so that events of one frame keep their file order: a press and
  // release of the same action must not swap. Digests and runs are left in file order.
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
  return true;
}

// Every failure gives one line that starts with the printable path; a parse error adds its own
// line number after that. The type and size are checked before the file is opened, so a folder or
// a pipe is turned away without being read.
bool read_replay_file(const std::string& path, Replay& out, std::string& error) {
  namespace fs = std::filesystem;
  const std::string shown = "replay " + td::printable(path, 256);
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) {
    error = shown + ": no such file";
    return false;
  }
  if (!fs::is_regular_file(st)) {
    error = shown + ": not a regular file";
    return false;
  }
  const uintmax_t size = fs::file_size(path, ec);
  if (ec || size > MAX_REPLAY_BYTES) {
    error = shown + ": larger than " + std::to_string(MAX_REPLAY_BYTES >> 20) + " MB, not a replay";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  // One byte more than the reported size, so that growth since the size was taken shows: a file
  // reported at exactly MAX_REPLAY_BYTES that has grown fills the extra byte and is refused below.
  std::string text(static_cast<size_t>(size) + 1, '\0');
  if (!in) {
    error = shown + ": cannot be read";
    return false;
  }
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Keeps only the bytes that arrived. The read normally stops one short of the buffer, which sets
  // the stream's fail state, so the count is used rather than the state.
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > MAX_REPLAY_BYTES) {
    error = shown + ": larger than " + std::to_string(MAX_REPLAY_BYTES >> 20) + " MB, not a replay";
    return false;
  }
  std::string why;
  if (!parse_replay(text, out, why)) {
    error = shown + ": " + why;
    return false;
  }
  return true;
}

}  // namespace trapdoor
