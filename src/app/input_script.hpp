#pragma once
// Timed input for replays and end-to-end tests. One event a line, '#' starts a comment:
//   <frame> press <action> | <frame> release <action> | <frame> touch down|up|move <finger> <x> <y>
//   | <frame> mouse down|up|move <x> <y> | <frame> focus lost|gained (the window's focus)
// Frames count from 1; a frame's events are applied before that frame's update, in file order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.hpp"

namespace trapdoor {

class InputScript {
 public:
  struct Event {
    uint64_t frame = 0;
    int line = 0;
    td::InputEvent event;
    // A "focus" line: the window losing (false) or getting back (true) its focus; no event then.
    std::optional<bool> focus;
  };

  // False with "line N: <what is wrong>" in `error` on the first malformed line.
  bool parse(std::string_view text, std::string& error);
  // Pushes the events of `frame` (and any earlier ones not yet pushed) into `input`.
  void apply(uint64_t frame, td::Input& input);
  const std::vector<Event>& events() const { return events_; }
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<Event> events_;  // in frame order, file order within a frame
  size_t next_ = 0;
};

// A script longer than this is not one a person or a recorder wrote: refused unread.
constexpr size_t MAX_SCRIPT_BYTES = size_t{16} << 20;
// The script's text from a regular file of at most MAX_SCRIPT_BYTES; false with a one-line
// reason naming the file otherwise.
bool read_script_file(const std::string& path, std::string& text, std::string& error);

}  // namespace trapdoor
