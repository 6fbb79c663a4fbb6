#pragma once
// The game's own bitmap font: glyphs about 5 x 7 in an 8-pixel cell (row 7 holds descenders),
// ASCII plus the accented letters Portuguese needs. Renderers build their glyph texture from
// font_glyphs(); layout code measures with text_width.
#include <cstdint>
#include <string_view>
#include <vector>

namespace td {

constexpr int FONT_LINE_HEIGHT = 8;  // pixels from one line's top to the next, at scale 1
constexpr int FONT_CELL_HEIGHT = 8;  // rows 0-7 of a line: capitals on 0-6, descenders on 7
// Accents sit one row above the cell (row -1) with a blank row under them, so they never touch
// the letter; they only meet the line above where it has a descender.
constexpr int FONT_ACCENT_ROWS = 1;
constexpr int FONT_GLYPH_ROWS = FONT_ACCENT_ROWS + FONT_CELL_HEIGHT;  // rows -1 .. 7
constexpr int FONT_GLYPH_GAP = 1;  // blank columns after each glyph

struct Glyph {
  char32_t code = 0;
  int width = 0;                       // ink columns; the advance adds FONT_GLYPH_GAP
  uint8_t rows[FONT_GLYPH_ROWS] = {};  // rows[0] is row -1; bit x set = ink in column x (x < 8)
  // y from -FONT_ACCENT_ROWS to FONT_CELL_HEIGHT - 1.
  bool ink(int x, int y) const { return (rows[y + FONT_ACCENT_ROWS] >> x) & 1u; }
  int advance() const { return width + FONT_GLYPH_GAP; }
};

// Every glyph of the font, in a fixed order.
const std::vector<Glyph>& font_glyphs();
// The glyph for a code point; one the font lacks is drawn as '?'.
const Glyph& glyph_for(char32_t code);
// Decodes the UTF-8 sequence at s[i] and moves i past it; malformed bytes give U+FFFD.
char32_t next_code_point(std::string_view s, size_t& i);
// Width in pixels of the widest line ('\n' separates lines); no trailing gap is counted.
int text_width(std::string_view utf8, int scale = 1);
// Number of lines ('\n' separated; an empty text is one line).
int text_line_count(std::string_view utf8);

}  // namespace td
