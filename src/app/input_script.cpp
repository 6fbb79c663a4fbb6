#include "app/input_script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/draw_list.hpp"
#include "engine/printable.hpp"
#include "engine/utf8_path.hpp"
#include "game/data/input_bindings.hpp"

namespace trapdoor {

namespace {

std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

template <class T>
bool number(std::string_view s, T& out) {
  if (s.empty() || s[0] == '+') return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(out)) return false;
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace


bool InputScript::parse(std::string_view text, std::string& error) {
  events_.clear();
  next_ = 0;
  // Editors on some systems start UTF-8 files with a byte-order mark; it is no part of line 1.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::map<int, td::Vec2> finger_at;  // for the relative motion of touch moves
  int line_no = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    ++line_no;
    pos = end + 1;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> t = split(line);
    if (t.empty()) {
      if (end == text.size()) break;
      continue;
    }
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(line_no) + ": " + what;
      events_.clear();
      return false;
    };
    Event ev;
    ev.line = line_no;
    if (!number(t[0], ev.frame) || ev.frame == 0)
      return fail("expected a frame number from 1, got '" + td::printable(t[0]) + "'");
    if (t.size() < 2) return fail("expected press, release, touch, mouse, text, key or focus after the frame number");
    if (t[1] == "press" || t[1] == "release") {
      if (t.size() != 3) return fail("expected '<frame> " + std::string(t[1]) + " <action>'");
      if (!game::is_action(t[2])) {
        std::string names;
        for (std::string_view n : game::ACTIONS) names += (names.empty() ? "" : " ") + std::string(n);
        return fail("unknown action '" + td::printable(t[2]) + "' (known: " + names + ")");
      }
      ev.event = td::InputEvent::action_event(std::string(t[2]), t[1] == "press");
    } else if (t[1] == "touch") {
      if (t.size() != 6) return fail("expected '<frame> touch down|up|move <finger> <x> <y>'");
      td::InputEvent::Type type{};
      if (t[2] == "down") type = td::InputEvent::Type::TouchDown;
      else if (t[2] == "up") type = td::InputEvent::Type::TouchUp;
      else if (t[2] == "move") type = td::InputEvent::Type::TouchMove;
      else return fail("expected down, up or move after touch, got '" + td::printable(t[2]) + "'");
      int finger = 0;
      double x = 0, y = 0;
      if (!number(t[3], finger) || finger < 0 || finger > 31)
        return fail("expected a finger index from 0 to 31, got '" + td::printable(t[3]) + "'");
      const std::string where = "'" + td::printable(t[4]) + " " + td::printable(t[5]) + "'";
      if (!number(t[4], x) || !number(t[5], y)) return fail("expected x and y in screen pixels, got " + where);
      // A touch off the screen is no touch a finger can make, and far-off values turn every
      // direction read from them into nonsense.
      if (x < 0 || x > td::SCREEN_WIDTH || y < 0 || y > td::SCREEN_HEIGHT)
        return fail("x and y must lie on the " + std::to_string(td::SCREEN_WIDTH) + " x " +
                    std::to_string(td::SCREEN_HEIGHT) + " screen, got " + where);
      td::Vec2 p{x, y};
      td::Vec2 rel = finger_at.count(finger) ? p - finger_at[finger] : td::Vec2{};
      finger_at[finger] = p;
      ev.event = td::InputEvent::touch(type, finger, p, type == td::InputEvent::Type::TouchMove ? rel : td::Vec2{});
    } else if (t[1] == "text") {
      // Characters typed into a text field; "\b" in the script stands for the backspace key.
      if (t.size() != 3) return fail("expected '<frame> text <characters>'");
      // One pass: replacing in place would cost the square of the length on a long line.
      std::string typed;
      typed.reserve(t[2].size());
      for (size_t i = 0; i < t[2].size(); ++i) {
        if (t[2][i] == '\\' && i + 1 < t[2].size() && t[2][i + 1] == 'b') {
          typed += '\b';
          ++i;
        } else {
          typed += t[2][i];
        }
      }
      ev.event = td::InputEvent::text(std::move(typed));
    } else if (t[1] == "mouse") {
      if (t.size() != 5) return fail("expected '<frame> mouse down|up|move <x> <y>'");
      td::InputEvent::Type type{};
      if (t[2] == "down") type = td::InputEvent::Type::MouseDown;
      else if (t[2] == "up") type = td::InputEvent::Type::MouseUp;
      else if (t[2] == "move") type = td::InputEvent::Type::MouseMove;
      else return fail("expected down, up or move after mouse, got '" + td::printable(t[2]) + "'");
      double x = 0, y = 0;
      const std::string where = "'" + td::printable(t[3]) + " " + td::printable(t[4]) + "'";
      if (!number(t[3], x) || !number(t[4], y)) return fail("expected x and y in screen pixels, got " + where);
      if (x < 0 || x > td::SCREEN_WIDTH || y < 0 || y > td::SCREEN_HEIGHT)
        return fail("x and y must lie on the " + std::to_string(td::SCREEN_WIDTH) + " x " +
                    std::to_string(td::SCREEN_HEIGHT) + " screen, got " + where);
      ev.event = td::InputEvent::mouse(type, {x, y});
    } else if (t[1] == "key") {
      // A key going down by its name, as a screen waiting for "the new key" hears it.
      if (t.size() != 3) return fail("expected '<frame> key <key name>'");
      const std::optional<td::Key> key = td::key_from_name(t[2]);
      if (!key) return fail("unknown key '" + td::printable(t[2]) + "'");
      ev.event = td::InputEvent::key_press(*key);
    } else if (t[1] == "focus") {
      if (t.size() != 3 || (t[2] != "lost" && t[2] != "gained")) return fail("expected '<frame> focus lost|gained'");
      ev.focus = t[2] == "gained";
    } else {
      return fail("expected press, release, touch, mouse, text, key or focus, got '" + td::printable(t[1]) + "'");
    }
    events_.push_back(std::move(ev));
    if (end == text.size()) break;
  }
  // Lines may be written out of frame order; within a frame the file's order holds.
  std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return true;
}

bool read_script_file(const std::string& path, std::string& text, std::string& error) {
  namespace fs = std::filesystem;
  const std::string shown = td::printable(path, 256);
  const std::string too_large = "input script " + shown + " is larger than " + std::to_string(MAX_SCRIPT_BYTES >> 20) + " MB";
  std::error_code ec;
  // The kind of file is asked before opening it: a FIFO would block the open, and a device such
  // as /dev/zero never ends.
  const fs::file_status st = fs::status(td::utf8_path(path), ec);
  if (ec || !fs::exists(st)) {
    error = "cannot read the input script " + shown + ": no such file";
    return false;
  }
  if (fs::is_directory(st)) {
    error = "input script " + shown + " is a folder, not a file";
    return false;
  }
  if (!fs::is_regular_file(st)) {
    error = "input script " + shown + " is not a regular file";
    return false;
  }
  const uintmax_t size = fs::file_size(td::utf8_path(path), ec);
  if (ec || size > MAX_SCRIPT_BYTES) {
    error = too_large;
    return false;
  }
  std::ifstream in(td::utf8_path(path), std::ios::binary);
  if (!in) {
    error = "cannot read the input script " + shown;
    return false;
  }
  // One byte more than measured tells whether the file grew past the limit since.
  text.resize(static_cast<size_t>(size) + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > MAX_SCRIPT_BYTES) {
    error = too_large;
    return false;
  }
  return true;
}

void InputScript::apply(uint64_t frame, td::Input& input) {
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Event& e = events_[next_++];
    if (!e.focus) {
      input.push(e.event);
      continue;
    }
    // As the platform does it: a window that loses its focus lets go of every key first.
    if (!*e.focus) input.release_all();
    input.focus_changed(*e.focus);
  }
}

}  // namespace trapdoor
