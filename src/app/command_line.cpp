/*
 * Turns the argument list into a CommandLine and writes the usage text, both from one table whose
 * rows hold an option's name, its help and the function that checks and stores its value. Parsing
 * looks for --help first, then walks the arguments from left to right, and last checks which
 * options may stand together. The first problem found ends it with one error text. A new row is
 * therefore parsed and listed in the help without further code, but a rule that ties two options
 * together belongs after the walk.
 */
#include "app/command_line.hpp"

#include <charconv>
#include <functional>
#include <string_view>

#include "engine/printable.hpp"
#include "game/data/roster.hpp"

namespace trapdoor {

namespace {

// Levels a run can start on: the twelve story levels and the two bonus levels.
constexpr bool is_startable_level(long n) { return (n >= 1 && n <= 12) || n == 50 || n == 60; }

// Accepts plain decimal digits and nothing else: no sign, no spaces, no empty text. The result
// counts only when true is returned.
bool parse_u64(std::string_view s, uint64_t& out) {
  if (s.empty() || s[0] == '-' || s[0] == '+') return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars reports a number too big for 64 bits through ec, but stops quietly at the first
  // character that is no digit. "12x" reads as 12 with p left on the x, so p must also have
  // reached the end.
  return ec == std::errc() && p == s.data() + s.size();
}

// Folds only A to Z, whatever the locale; other bytes must be equal as they stand. Comparing the
// sizes first keeps b[i] in range.
bool same_letters_any_case(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// One row of the table. The text apply returns is only the tail of a message, such as "needs a
// file name": the parser puts the option's name before it and the refused value after it.
struct OptionInfo {
  std::string_view name;
  bool takes_value;
  std::string_view value_name;
  std::string_view help;
  // Stores the option; returns an error text, empty on success.
  std::function<std::string(GameOptions&, std::string_view)> apply;
};

// Built on the first call and kept for the program's life, so pointers to its rows stay valid. The
// --help row has no apply function: a plain --help is answered before the walk, and "--help=x" is
// refused for its value before apply would be called.
const std::vector<OptionInfo>& option_table() {
  static const std::vector<OptionInfo> all = {
      {"--help", false, "", "show this help and exit", nullptr},
      {"--touch", false, "", "phone build: touch controls on screen, the mouse acts as a finger",
       [](GameOptions& o, std::string_view) { o.touch = true; return std::string(); }},
      {"--test-mode", false, "", "test mode: Tab, F9 and F10 shortcuts and test-only actions",
       [](GameOptions& o, std::string_view) { o.test_mode = true; return std::string(); }},
      {"--data-dir", true, "DIR", "folder of save-file.cfg (default: the per-user data folder)",
       [](GameOptions& o, std::string_view v) {
         // The literal is wrapped in std::string because a lambda's return type is deduced, and
         // all its returns must agree.
         if (v.empty()) return std::string("needs a folder");
         o.data_dir = v;
         return std::string();
       }},
      {"--asset-dir", true, "DIR", "folder the art and sound load from (default: data beside the program, or ../share/games/trapdoor from it)",
       [](GameOptions& o, std::string_view v) {
         if (v.empty()) return std::string("needs a folder");
         o.asset_dir = v;
         return std::string();
       }},
      {"--seed", true, "N", "fixed seed for the game's random generator (a whole number >= 0)",
       [](GameOptions& o, std::string_view v) {
         uint64_t n = 0;
         if (!parse_u64(v, n)) return std::string("needs a whole number >= 0");
         o.seed = n;
         return std::string();
       }},
      {"--headless", false, "", "no window and no sound; fixed 1/60 s frames, as fast as possible",
       [](GameOptions& o, std::string_view) { o.headless = true; return std::string(); }},
      {"--frames", true, "N", "quit after N frames (N >= 1)",
       [](GameOptions& o, std::string_view v) {
         uint64_t n = 0;
         // Zero parses as a number, so it needs its own test here, while --seed takes it.
         if (!parse_u64(v, n) || n == 0) return std::string("needs a whole number >= 1");
         o.frames = n;
         return std::string();
       }},
      {"--screenshot", true, "FILE", "save the last frame as a 640x360 PNG (also with --headless)",
       [](GameOptions& o, std::string_view v) {
         if (v.empty()) return std::string("needs a file name");
         o.screenshot_path = v;
         return std::string();
       }},
      {"--input-script", true, "FILE", "play timed actions and touches from FILE",
       [](GameOptions& o, std::string_view v) {
         if (v.empty()) return std::string("needs a file name");
         o.input_script_path = v;
         return std::string();
       }},
      {"--level", true, "N", "start a run on level N at once (1-12, 50 Desert, 60 Depths)",
       [](GameOptions& o, std::string_view v) {
         uint64_t n = 0;
         if (!parse_u64(v, n) || !is_startable_level(static_cast<long>(n)))
           return std::string("needs a level: 1 to 12, 50 or 60");
         o.level = static_cast<int>(n);
         return std::string();
       }},
      {"--character", true, "NAME", "start the run as this roster character (e.g. RD-001_Alpha)",
       [](GameOptions& o, std::string_view v) {
         // People type "fish" for Fish: the roster's spelling is kept, the letter case is not asked.
         for (const auto& e : game::ROSTER)
           if (same_letters_any_case(e.char_name, v)) {
             o.character = e.char_name;
             return std::string();
           }
         std::string names;
         for (const auto& e : game::ROSTER) names += (names.empty() ? "" : ", ") + std::string(e.char_name);
         return "needs a roster character (one of: " + names + ")";
       }},
      {"--master-mode", false, "", "the run started from the command line is in master mode",
       [](GameOptions& o, std::string_view) { o.master_mode = true; return std::string(); }},
      {"--dump-map", false, "", "print every generated level",
       [](GameOptions& o, std::string_view) { o.dump_map = true; return std::string(); }},
      {"--replay", true, "FILE", "play the replay FILE (Space pause, Left/Right speed x1 x2 x4, Esc menu)",
       [](GameOptions& o, std::string_view v) {
         if (v.empty()) return std::string("needs a file name");
         o.replay_path = v;
         return std::string();
       }},
      {"--verify", false, "", "with --replay: play it headless; exit 0 if every digest matches, 1 at the first that differs",
       [](GameOptions& o, std::string_view) { o.verify = true; return std::string(); }},
      {"--continue", false, "", "continue the run saved in the data folder (none saved: start as usual)",
       [](GameOptions& o, std::string_view) { o.continue_saved_run = true; return std::string(); }},
  };
  return all;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine cl;
  // Marks the result as an error and hands back a copy, so that a caller can write "return
  // fail(...)". Options applied before the error stay set in that copy.
  auto fail = [&](std::string msg) {
    cl.outcome = CommandLine::Outcome::Error;
    cl.error = std::move(msg);
    return cl;
  };
  // Asking for help is answered whatever else the line holds, so that it can be tacked on to
  // any command that was refused.
  for (const std::string& arg : args)
    if (arg == "--help") {
      // The raw arguments are compared, so a --help standing where a value would, as in
      // "--data-dir --help", also ends here, with no option applied yet.
      cl.outcome = CommandLine::Outcome::Help;
      return cl;
    }
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg, value;
    bool inline_value = false;
    // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b". The flag is kept apart
    // from the value because "--seed=" has an empty one: it must be refused as empty, not filled
    // from the next argument.
    if (size_t eq = arg.find('='); arg.substr(0, 2) == "--" && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      inline_value = true;
    }
    const OptionInfo* option = nullptr;
    for (const OptionInfo& s : option_table())
      if (s.name == name) option = &s;
    if (!option) {
      if (arg.substr(0, 1) == "-") return fail("unknown option '" + td::printable(arg) + "'");
      return fail("unexpected argument '" + td::printable(arg) + "'");
    }
    if (option->takes_value && !inline_value) {
      if (i + 1 >= args.size()) return fail(std::string(option->name) + " needs a value (" + std::string(option->value_name) + ")");
      // Moves i past the value, so the loop won't read it as an option. The value is taken even if
      // it begins with a dash: "--seed -5" fails in the number check, with -5 named in the
      // message.
      value = args[++i];
    } else if (!option->takes_value && inline_value) {
      return fail(std::string(option->name) + " takes no value");
    }
    // Options apply in the order given, so with "--seed 1 --seed 2" the later 2 stays.
    std::string err = option->apply(cl.options, value);
    if (!err.empty()) return fail(std::string(option->name) + " " + err + ", got '" + td::printable(value) + "'");
  }
  // A replay brings its own run: its seed, its switches and its input.
  if (!cl.options.replay_path.empty()) {
    // Checked after the walk, so the order on the line makes no difference. Options that leave the
    // run itself alone, such as --data-dir, --headless, --frames and --screenshot, may still go
    // with a replay.
    const GameOptions& o = cl.options;
    if (o.seed || o.level || !o.character.empty() || o.master_mode || o.continue_saved_run || o.touch ||
        o.test_mode || !o.input_script_path.empty() || o.dump_map)
      return fail("--replay takes its run from the file: no --seed, --level, --character, --master-mode, "
                  "--continue, --touch, --test-mode, --input-script or --dump-map with it");
  } else if (cl.options.verify) {
    return fail("--verify needs --replay FILE");
  }
  return cl;
}

std::string usage_text(const std::string& program) {
  std::string out = "usage: " + program + " [options]\n\nTrapdoor, a top-down action roguelike.\n\noptions:\n";
  for (const OptionInfo& s : option_table()) {
    std::string left = "  " + std::string(s.name);
    if (s.takes_value) left += " " + std::string(s.value_name);
    // Help texts start at column 22. "  --input-script FILE" has 21 characters and gets one space;
    // a left side of 22 or more would get two spaces and push its own help text to the right.
    if (left.size() < 22) left.resize(22, ' ');
    else left += "  ";
    out += left + std::string(s.help) + "\n";
  }
  out += "\nAn input script has one event a line ('#' starts a comment), frames counted from 1:\n"
         "  <frame> press <action>      <frame> release <action>\n"
         "  <frame> touch down|up|move <finger> <x> <y>   (logical screen pixels, 640x360)\n";
  return out;
}

}  // namespace trapdoor
