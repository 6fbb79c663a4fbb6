/*
 * Checks the built-in pixel font from single glyphs up to measured text. The glyph tests look at
 * which characters have a shape of their own and where its ink may lie; the text tests cover
 * widths, line counts and the decoding of UTF-8, broken input included.
 */
#include <gtest/gtest.h>

#include "engine/pixel_font.hpp"

#include <string>

using namespace td;

// A character without a glyph gets the one for '?', so comparing addresses shows which are
// missing. The ASCII loop compares codes instead, because '?' itself is in that range.
TEST(PixelFont, HasEveryLetterPortugueseNeeds) {
  const char32_t needed[] = {U'á', U'à', U'â', U'ã', U'é', U'ê', U'í', U'ó', U'ô', U'õ', U'ú', U'ç',
                             U'Á', U'À', U'Â', U'Ã', U'É', U'Ê', U'Í', U'Ó', U'Ô', U'Õ', U'Ú', U'Ç',
                             U'º', U'ª'};
  const Glyph& fallback = glyph_for(U'?');
  for (char32_t c : needed) EXPECT_NE(&glyph_for(c), &fallback) << static_cast<uint32_t>(c);
  for (char32_t c = 0x20; c < 0x7f; ++c) EXPECT_EQ(glyph_for(c).code, c) << static_cast<uint32_t>(c);
  EXPECT_EQ(&glyph_for(U'€'), &fallback);
}

TEST(PixelFont, GlyphsFitTheCellAndHaveInk) {
  for (const Glyph& g : font_glyphs()) {
    EXPECT_GE(g.width, 1);
    EXPECT_LE(g.width, 7);
    int ink = 0;
    // Negative rows are the accent rows above the cell. Columns are scanned to 8, past the widest
    // glyph allowed, to catch ink outside the glyph's width.
    for (int y = -FONT_ACCENT_ROWS; y < FONT_CELL_HEIGHT; ++y)
      for (int x = 0; x < 8; ++x)
        if (g.ink(x, y)) {
          ++ink;
          EXPECT_LT(x, g.width) << static_cast<uint32_t>(g.code);
        }
    if (g.code != U' ') {
      EXPECT_GT(ink, 0) << static_cast<uint32_t>(g.code);
    }
  }
  // Accents sit above the letter with a blank row between, and only accented letters use the
  // row above the cell.
  for (char32_t c : std::u32string(U"áàâãéêíóôõúÁÀÂÃÉÊÍÓÔÕÚ")) {
    const Glyph& g = glyph_for(c);
    bool accent = false, gap_ink = false, body = false;
    // Row -1 must hold part of the accent, row 1 is the gap, and the letter has ink in row 2.
    for (int x = 0; x < g.width; ++x) {
      accent = accent || g.ink(x, -1);
      gap_ink = gap_ink || g.ink(x, 1);
      body = body || g.ink(x, 2);
    }
    EXPECT_TRUE(accent && body && !gap_ink) << static_cast<uint32_t>(c);
  }
  for (char32_t c = 0x20; c < 0x7f; ++c)
    for (int x = 0; x < 8; ++x) EXPECT_FALSE(glyph_for(c).ink(x, -1)) << static_cast<uint32_t>(c);
}

// One blank column separates letters and none follows the last: "AB" is 5 + 1 + 5 = 11, or 22 at
// scale 2. With several lines the widest one counts.
TEST(PixelFont, TextWidth) {
  struct Case {
    const char* text;
    int scale, width;
  } cases[] = {
      {"", 1, 0},        {"A", 1, 5},          {"AB", 1, 11},  {"AB", 2, 22}, {"i!", 1, 3},
      {"Ação", 1, 22},   {"ab\nabcd\nc", 1, 22}, {"\n", 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(text_width(c.text, c.scale), c.width) << c.text;
  // A newline at the end opens one more, empty line.
  EXPECT_EQ(text_line_count("a\nb\n"), 3);
}

TEST(PixelFont, Utf8Decoding) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> code_points;
  } cases[] = {
      {"aé", {U'a', U'é'}},
      {"\xE2\x80\x94", {U'—'}},
      {"\xC3", {0xFFFD}},                  // cut short
      {"\xC3(", {0xFFFD, U'('}},            // bad continuation: the next byte is kept
      {"\xC0\xAF", {0xFFFD}},               // overlong '/'
      {"\xED\xA0\x80", {0xFFFD}},           // a surrogate
      {"\xFF" "a", {0xFFFD, U'a'}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
  };
  for (const Case& c : cases) {
    std::vector<char32_t> got;
    // next_code_point moves i forward itself, so it must use up at least one byte even on broken
    // input, or this loop would not end.
    for (size_t i = 0; i < c.bytes.size();) got.push_back(next_code_point(c.bytes, i));
    EXPECT_EQ(got, c.code_points) << c.bytes;
  }
}
