#pragma once
// User text (a token from a script, an option's value, a file name) made fit for a one-line
// message: control bytes and broken UTF-8 are shown as \xHH so nothing reaches the terminal raw,
// and a long text is cut so a 50 MB token cannot become 50 MB of stderr.
#include <cstddef>
#include <string>
#include <string_view>

namespace td {

// Enough to recognise what was typed; messages quote at most this many bytes of it.
constexpr size_t PRINTABLE_LIMIT = 64;

// The text with control characters escaped, cut after `limit` bytes of input with "..." and the
// full length in bytes appended.
std::string printable(std::string_view text, size_t limit = PRINTABLE_LIMIT);

}  // namespace td
