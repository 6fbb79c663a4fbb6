#include "engine/pixel_font.hpp"

namespace td {

// Provisional metrics until the glyph table lands: every code point is 6 pixels wide.
int text_width(std::string_view utf8, int scale) {
  int glyphs = 0;
  for (unsigned char ch : utf8)
    if ((ch & 0xC0u) != 0x80u && ch != '\n') ++glyphs;  // count lead bytes only
  return glyphs * 6 * scale;
}

}  // namespace td
