#pragma once
// The game's console: UTF-8 lines to stdout (print) and stderr (printerr). Tests capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace td {

class Console {
 public:
  struct Line {
    bool error;
    std::string text;
  };
  void print(std::string_view text);
  void printerr(std::string_view text);

  // When capturing, lines are kept in `lines` (and still echoed if `echo` is set).
  bool capture = false;
  bool echo = true;
  std::vector<Line> lines;
  // Optional extra listener, e.g. a test that wants to react to a line as it is written.
  std::function<void(const Line&)> listener;

  bool contains(std::string_view text) const;
  size_t count(std::string_view text) const;
  std::vector<std::string> texts() const;
  void clear() { lines.clear(); }

 private:
  void write(bool error, std::string_view text);
};

}  // namespace td
