#pragma once
// A run's replay as a small versioned text file: a header (format, game version, the seeds, the
// command line's run switches and the files the game read at start), then one line per input
// event by frame, a state digest every DIGEST_PERIOD frames, a line where a run begins and one
// where the recording ends. Written as the game goes, so a closed window or a crash keeps what
// was played so far.
//
//   trapdoor-replay 1
//   game 0.32.0
//   seed 1234                     (the command line's --seed, or -)
//   entropy 982734                (the source of the seeds nobody chose: a run without a seed's)
//   switches touch=0 test-mode=0 master-mode=0 continue=0 level=- character=-
//   file save-file.cfg <the file's text, escaped on one line>   (or: nofile save-file.cfg)
//   begin
//   12 press ui_down
//   60 d 9f3a2b1c77e0d4a1 <rng state> <player x,y> <health> <score>
//   131 run RD-001_Alpha 1 0
//   5000 end closed
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.hpp"

namespace trapdoor {

inline constexpr int REPLAY_FORMAT = 1;
inline constexpr uint64_t DIGEST_PERIOD = 60;
// No replay of a run comes near this; a larger file is not one the game wrote.
inline constexpr size_t MAX_REPLAY_BYTES = size_t{16} << 20;

struct ReplayEvent {
  uint64_t frame = 0;
  td::InputEvent event;
  std::optional<bool> focus;        // a focus line: lost (false) or gained (true)
  std::optional<int> pads, pad_kind;  // a pads line: gamepads connected and the kind of the last
};

struct ReplayDigest {
  uint64_t frame = 0;
  int line = 0;
  std::string text;  // what follows "<frame> d "
};

struct ReplayRun {
  uint64_t frame = 0;
  std::string character;
  int level = 0;
  bool master_mode = false;
};

struct ReplayFile {
  std::string name;                 // its name in the data folder
  std::optional<std::string> text;  // its content; nullopt: the game found no such file
};

struct Replay {
  std::string game_version;
  std::optional<uint64_t> seed;  // the command line's --seed
  uint64_t entropy = 0;          // where the session's seeds nobody chose come from (Rng::unchosen_base)
  bool touch = false, test_mode = false, master_mode = false, continue_saved_run = false;
  std::optional<int> level;
  std::string character;
  std::vector<ReplayFile> files;
  std::vector<ReplayEvent> events;  // in frame order, file order within a frame
  std::vector<ReplayDigest> digests;
  std::vector<ReplayRun> runs;
  std::optional<uint64_t> end_frame;  // the last frame recorded, when the recording closed cleanly
  std::string end_reason;
  uint64_t last_frame = 0;  // the largest frame any line names
};

// Header lines, "begin" included.
std::string replay_header_text(const Replay& replay);
// One body line each, newline included.
std::string event_line(uint64_t frame, const td::InputEvent& event);
// The same line appended to `out`: what the recorder calls for every event, without a string of
// its own for the usual press or release of a plain action name.
void append_event_line(std::string& out, uint64_t frame, const td::InputEvent& event);
// With the frame's number already written out, for a frame of many events.
void append_event_line(std::string& out, std::string_view frame_text, uint64_t frame, const td::InputEvent& event);
std::string focus_line(uint64_t frame, bool focused);
std::string pads_line(uint64_t frame, int pads, int pad_kind);
std::string digest_line(uint64_t frame, std::string_view digest);
std::string run_line(const ReplayRun& run);
std::string end_line(uint64_t frame, std::string_view reason);

// A file's text on one line and back: backslash escapes for the backslash, control bytes and
// spaces.
std::string escape_text(std::string_view raw);
bool unescape_text(std::string_view escaped, std::string& out);

// False with one line in `error` ("line N: ..." or what makes the whole file unusable).
bool parse_replay(std::string_view text, Replay& out, std::string& error);
// Reads and parses the file; false with one line naming the file and what is wrong with it.
bool read_replay_file(const std::string& path, Replay& out, std::string& error);

}  // namespace trapdoor
