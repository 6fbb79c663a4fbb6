#include "engine/printable.hpp"

namespace td {

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], 0 when it is not one.
size_t utf8_length(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t n = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((b(i + k) & 0xc0) != 0x80) return 0;
  // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not text.
  if (n == 3 && c == 0xe0 && b(i + 1) < 0xa0) return 0;
  if (n == 3 && c == 0xed && b(i + 1) >= 0xa0) return 0;
  if (n == 4 && c == 0xf0 && b(i + 1) < 0x90) return 0;
  if (n == 4 && c == 0xf4 && b(i + 1) >= 0x90) return 0;
  // C1 controls (U+0080 to U+009F) steer terminals as ESC does.
  if (n == 2 && c == 0xc2 && b(i + 1) < 0xa0) return 0;
  return n;
}

char32_t decode(std::string_view s, size_t i, size_t n) {
  const auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
  if (n == 2) return ((b(0) & 0x1f) << 6) | (b(1) & 0x3f);
  if (n == 3) return ((b(0) & 0x0f) << 12) | ((b(1) & 0x3f) << 6) | (b(2) & 0x3f);
  return ((b(0) & 0x07) << 18) | ((b(1) & 0x3f) << 12) | ((b(2) & 0x3f) << 6) | (b(3) & 0x3f);
}

// Characters a terminal shows as nothing, or that turn the text around them (a byte-order mark,
// zero-width spaces, direction overrides): a message must show that they are there.
bool invisible(char32_t c) {
  return (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) ||
         c == 0xfeff || (c >= 0xfff9 && c <= 0xfffb);
}

}  // namespace

std::string printable(std::string_view text, size_t limit) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  size_t i = 0;
  while (i < text.size() && i < limit) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (size_t n = c >= 0x80 ? utf8_length(text, i) : 0; n > 0 && i + n <= limit) {
      if (const char32_t cp = decode(text, i, n); invisible(cp)) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += HEX[(cp >> shift) & 0xf];
      } else {
        out.append(text.substr(i, n));
      }
      i += n;
      continue;
    } else if (n > 0) {
      break;  // a character that would straddle the cut is left out whole
    }
    out += "\\x";
    out += HEX[c >> 4];
    out += HEX[c & 0xf];
    ++i;
  }
  if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace td
