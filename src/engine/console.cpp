/*
 * Sends each line to stdout or stderr, to a listener and to a capture list, any of which can be
 * off; the queries look only at captured lines.
 */
#include "engine/console.hpp"

#include <cstdio>

namespace td {

void Console::print(std::string_view text) { write(false, text); }
void Console::printerr(std::string_view text) { write(true, text); }

void Console::write(bool error, std::string_view text) {
  if (echo) {
    std::FILE* f = error ? stderr : stdout;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fputc('\n', f);
    if (error) std::fflush(f);
  }
  Line line{error, std::string(text)};
  if (listener) listener(line);
  // Moved only after the listener has run, so the listener sees the text intact but cannot yet
  // find it in `lines`.
  if (capture) lines.push_back(std::move(line));
}

bool Console::contains(std::string_view text) const { return count(text) > 0; }

size_t Console::count(std::string_view text) const {
  size_t n = 0;
  for (auto& l : lines)
    if (l.text == text) ++n;
  return n;
}

std::vector<std::string> Console::texts() const {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (auto& l : lines) out.push_back(l.text);
  return out;
}

}  // namespace td
