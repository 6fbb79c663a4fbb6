/*
 * Packs a table of glyphs drawn as text into one bitmap per character, and decodes and measures
 * UTF-8 text against it. The table is checked while compiling, then turned into a single shared
 * Font the first time font_glyphs or glyph_for is called. Both hand out references into that Font,
 * which is not modified after it is built. text_width takes text through next_code_point, then
 * glyph_for, and adds up the advances, so unknown characters and malformed bytes are measured as
 * the '?' that stands in for them.
 */
#include "engine/pixel_font.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace td {

namespace {

// Rows top to bottom separated by spaces, '#' ink, from row 0; a leading '^' starts at row -1
// instead. Capitals and digits stand on rows 0-6; lower case has its x-height on rows 2-6 and
// descenders on row 7. Accents take rows -1 and 0 over a blank row 1, so accented capitals are
// drawn five rows tall (rows 2-6) to keep the shared baseline.
struct GlyphSource {
  char32_t code;
  std::string_view rows;
};

// Table order is the order font_glyphs() returns; glyph_for goes through the index and does not
// depend on it. Rows left out at the bottom stay blank, so the apostrophe needs just two. The '?'
// entry must stay, as Font uses it for characters that have none.
constexpr GlyphSource GLYPHS[] = {
    {U' ', "... ... ... ... ... ... ... ..."},
    {U'!', "# # # # # . #"},
    {U'"', "#.# #.#"},
    {U'#', ".#.#. .#.#. ##### .#.#. ##### .#.#. .#.#."},
    {U'$', "..#.. .#### #.#.. .###. ..#.# ####. ..#.."},
    {U'%', "##..# ##..# ...#. ..#.. .#... #..## #..##"},
    {U'&', ".##.. #..#. #.#.. .#... #.#.# #..#. .##.#"},
    {U'\'', "# #"},
    {U'(', ".# #. #. #. #. #. .#"},
    {U')', "#. .# .# .# .# .# #."},
    {U'*', "..... ..#.. #.#.# .###. #.#.# ..#.. ....."},
    {U'+', "..... ..#.. ..#.. ##### ..#.. ..#.. ....."},
    {U',', ".. .. .. .. .. .# .# #."},
    {U'-', ".... .... .... #### .... .... ...."},
    {U'.', ". . . . . . #"},
    {U'/', "....# ...#. ...#. ..#.. .#... .#... #...."},
    {U'0', ".###. #...# #..## #.#.# ##..# #...# .###."},
    {U'1', "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###."},
    {U'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    {U'3', "##### ...#. ..#.. ...#. ....# #...# .###."},
    {U'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    {U'5', "##### #.... ####. ....# ....# #...# .###."},
    {U'6', "..##. .#... #.... ####. #...# #...# .###."},
    {U'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    {U'8', ".###. #...# #...# .###. #...# #...# .###."},
    {U'9', ".###. #...# #...# .#### ....# ...#. .##.."},
    {U':', ". . # . . # ."},
    {U';', ".. .. .# .. .. .# .# #."},
    {U'<', "...# ..#. .#.. #... .#.. ..#. ...#"},
    {U'=', "..... ..... ##### ..... ##### ..... ....."},
    {U'>', "#... .#.. ..#. ...# ..#. .#.. #..."},
    {U'?', ".###. #...# ....# ...#. ..#.. ..... ..#.."},
    {U'@', ".###. #...# #.### #.#.# #.##. #.... .####"},
    {U'A', ".###. #...# #...# ##### #...# #...# #...#"},
    {U'B', "####. #...# #...# ####. #...# #...# ####."},
    {U'C', ".###. #...# #.... #.... #.... #...# .###."},
    {U'D', "####. #...# #...# #...# #...# #...# ####."},
    {U'E', "##### #.... #.... ####. #.... #.... #####"},
    {U'F', "##### #.... #.... ####. #.... #.... #...."},
    {U'G', ".###. #...# #.... #.### #...# #...# .####"},
    {U'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {U'I', "### .#. .#. .#. .#. .#. ###"},
    {U'J', "..### ...#. ...#. ...#. ...#. #..#. .##.."},
    {U'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"},
    {U'L', "#.... #.... #.... #.... #.... #.... #####"},
    {U'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"},
    {U'N', "#...# ##..# #.#.# #..## #...# #...# #...#"},
    {U'O', ".###. #...# #...# #...# #...# #...# .###."},
    {U'P', "####. #...# #...# ####. #.... #.... #...."},
    {U'Q', ".###. #...# #...# #...# #.#.# #..#. .##.#"},
    {U'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {U'S', ".###. #...# #.... .###. ....# #...# .###."},
    {U'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {U'U', "#...# #...# #...# #...# #...# #...# .###."},
    {U'V', "#...# #...# #...# #...# #...# .#.#. ..#.."},
    {U'W', "#...# #...# #...# #.#.# #.#.# ##.## #...#"},
    {U'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {U'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.."},
    {U'Z', "##### ....# ...#. ..#.. .#... #.... #####"},
    {U'[', "## #. #. #. #. #. ##"},
    {U'\\', "#.... .#... .#... ..#.. ...#. ...#. ....#"},
    {U']', "## .# .# .# .# .# ##"},
    {U'^', "..#.. .#.#. #...#"},
    {U'_', "..... ..... ..... ..... ..... ..... ..... #####"},
    {U'`', "#. .#"},
    {U'a', "..... ..... .###. ....# .#### #...# .####"},
    {U'b', "#.... #.... ####. #...# #...# #...# ####."},
    {U'c', ".... .... .### #... #... #... .###"},
    {U'd', "....# ....# .#### #...# #...# #...# .####"},
    {U'e', "..... ..... .###. #...# ##### #.... .###."},
    {U'f', "..## .#.. ###. .#.. .#.. .#.. .#.."},
    {U'g', "..... ..... .#### #...# #...# .#### ....# .###."},
    {U'h', "#.... #.... ####. #...# #...# #...# #...#"},
    {U'i', "# . # # # # #"},
    {U'j', "..# ... .## ..# ..# ..# ..# ##."},
    {U'k', "#... #... #..# #.#. ##.. #.#. #..#"},
    {U'l', "#. #. #. #. #. #. .#"},
    {U'm', "..... ..... ####. #.#.# #.#.# #.#.# #.#.#"},
    {U'n', "..... ..... ####. #...# #...# #...# #...#"},
    {U'o', "..... ..... .###. #...# #...# #...# .###."},
    {U'p', "..... ..... ####. #...# #...# ####. #.... #...."},
    {U'q', "..... ..... .#### #...# #...# .#### ....# ....#"},
    {U'r', ".... .... #.## ##.. #... #... #..."},
    {U's', "..... ..... .#### #.... .###. ....# ####."},
    {U't', ".#.. .#.. ###. .#.. .#.. .#.. ..##"},
    {U'u', "..... ..... #...# #...# #...# #...# .####"},
    {U'v', "..... ..... #...# #...# #...# .#.#. ..#.."},
    {U'w', "..... ..... #...# #...# #.#.# #.#.# .#.#."},
    {U'x', "..... ..... #...# .#.#. ..#.. .#.#. #...#"},
    {U'y', "..... ..... #...# #...# #...# .#### ....# .###."},
    {U'z', "..... ..... ##### ...#. ..#.. .#... #####"},
    {U'{', "..# .#. .#. #.. .#. .#. ..#"},
    {U'|', "# # # # # # #"},
    {U'}', "#.. .#. .#. ..# .#. .#. #.."},
    {U'~', "..... ..... .##.# #..#. ..... ..... ....."},
    // Portuguese lower case: acute, grave, circumflex and tilde on rows -1 and 0.
    {U'á', "^...#. ..#.. ..... .###. ....# .#### #...# .####"},
    {U'à', "^.#... ..#.. ..... .###. ....# .#### #...# .####"},
    {U'â', "^..#.. .#.#. ..... .###. ....# .#### #...# .####"},
    {U'ã', "^.##.# #..#. ..... .###. ....# .#### #...# .####"},
    {U'é', "^...#. ..#.. ..... .###. #...# ##### #.... .###."},
    {U'ê', "^..#.. .#.#. ..... .###. #...# ##### #.... .###."},
    {U'í', "^.# #. .. #. #. #. #. #."},
    {U'ó', "^...#. ..#.. ..... .###. #...# #...# #...# .###."},
    {U'ô', "^..#.. .#.#. ..... .###. #...# #...# #...# .###."},
    {U'õ', "^.##.# #..#. ..... .###. #...# #...# #...# .###."},
    {U'ú', "^...#. ..#.. ..... #...# #...# #...# #...# .####"},
    {U'ç', ".... .... .### #... #... #... .### ..#."},
    // Capitals under an accent are five rows tall so that the accent fits above them.
    {U'Á', "^...#. ..#.. ..... .###. #...# ##### #...# #...#"},
    {U'À', "^.#... ..#.. ..... .###. #...# ##### #...# #...#"},
    {U'Â', "^..#.. .#.#. ..... .###. #...# ##### #...# #...#"},
    {U'Ã', "^.##.# #..#. ..... .###. #...# ##### #...# #...#"},
    {U'É', "^...#. ..#.. ..... ##### #.... ####. #.... #####"},
    {U'Ê', "^..#.. .#.#. ..... ##### #.... ####. #.... #####"},
    {U'Í', "^..# .#. ... ### .#. .#. .#. ###"},
    {U'Ó', "^...#. ..#.. ..... .###. #...# #...# #...# .###."},
    {U'Ô', "^..#.. .#.#. ..... .###. #...# #...# #...# .###."},
    {U'Õ', "^.##.# #..#. ..... .###. #...# #...# #...# .###."},
    {U'Ú', "^...#. ..#.. ..... #...# #...# #...# #...# .###."},
    {U'Ç', ".###. #...# #.... #.... #.... #...# .###. ..#.."},
    {U'º', ".#. #.# .#. ... ###"},
    {U'ª', ".## #.# .## ... ###"},
    {U'°', ".#. #.# .#."},
    {U'—', "..... ..... ..... ##### ..... ..... ....."},
    {U'–', "..... ..... ..... ##### ..... ..... ....."},
    {U'…', "..... ..... ..... ..... ..... ..... #.#.#"},
};

// A mistyped row would shift every later column of its glyph; catch it when compiling.
constexpr bool well_formed(const GlyphSource& g) {
  // The first row sets the width and each later row must match it. An empty row, from a doubled or
  // trailing space or an empty string, is refused too.
  size_t width = 0, row_len = 0, rows = 0;
  const bool raised = !g.rows.empty() && g.rows[0] == '^';
  // Runs one step past the end so that the last row, which has no space after it, is closed by the
  // same branch as the others.
  for (size_t i = raised ? 1 : 0; i <= g.rows.size(); ++i) {
    if (i == g.rows.size() || g.rows[i] == ' ') {
      if (rows == 0) width = row_len;
      if (row_len != width || row_len == 0) return false;
      ++rows;
      row_len = 0;
    } else if (g.rows[i] == '#' || g.rows[i] == '.') {
      ++row_len;
    } else {
      return false;
    }
  }
  // A raised glyph has one row more to use, 9 against 8, because it starts at row -1. The width
  // limit keeps each column within the 8 bits of a Glyph row.
  return width <= 7 && rows <= static_cast<size_t>(raised ? FONT_GLYPH_ROWS : FONT_CELL_HEIGHT);
}

constexpr bool all_well_formed() {
  for (const GlyphSource& g : GLYPHS)
    if (!well_formed(g)) return false;
  return true;
}
static_assert(all_well_formed(), "a glyph has rows of different lengths or too many rows");

struct Font {
  std::vector<Glyph> glyphs;
  std::unordered_map<char32_t, size_t> index;
  // A position in glyphs, like the values of index, so it does not depend on where the vector
  // keeps its elements.
  size_t fallback = 0;

  Font() {
    glyphs.reserve(std::size(GLYPHS));
    for (const GlyphSource& src : GLYPHS) {
      Glyph g;
      g.code = src.code;
      const bool raised = !src.rows.empty() && src.rows[0] == '^';
      // A plain glyph starts at rows[1], leaving the accent row blank; a raised one starts at
      // rows[0], and pos then skips its '^' marker.
      int y = raised ? 0 : FONT_ACCENT_ROWS;  // index into rows[], where 0 is row -1
      size_t pos = raised ? 1 : 0;
      bool first = true;
      while (pos < src.rows.size() && y < FONT_GLYPH_ROWS) {
        size_t end = src.rows.find(' ', pos);
        if (end == std::string_view::npos) end = src.rows.size();
        std::string_view row = src.rows.substr(pos, end - pos);
        if (first) g.width = static_cast<int>(row.size());
        first = false;
        // The leftmost column goes to the lowest bit: "#...#" becomes 0x11 and "##..." becomes
        // 0x03. Glyph::ink reads the bits in the same order.
        for (size_t x = 0; x < row.size() && x < 8; ++x)
          if (row[x] == '#') g.rows[y] = static_cast<uint8_t>(g.rows[y] | (1u << x));
        ++y;
        // Steps over the space. After the last row, end is the string's size, so pos passes it and
        // the loop stops.
        pos = end + 1;
      }
      // Must come before the push_back, while size() is still the position this glyph is about to
      // take. If a code were listed twice, both glyphs would be kept and lookups would find the
      // later one.
      index[g.code] = glyphs.size();
      glyphs.push_back(g);
    }
    // at() throws when '?' is missing, so a table without it fails on first use of the font
    // instead of drawing a wrong glyph.
    fallback = index.at(U'?');
  }
};

const Font& font() {
  // Built on the first call and kept until the program ends, so the references handed out by the
  // functions below stay valid while it runs.
  static const Font f;
  return f;
}

}  // namespace

const std::vector<Glyph>& font_glyphs() { return font().glyphs; }

// Control characters and U+FFFD have no entry either and come back as '?'. Callers must treat '\n'
// themselves before asking, as text_width does.
const Glyph& glyph_for(char32_t code) {
  const Font& f = font();
  auto it = f.index.find(code);
  return f.glyphs[it == f.index.end() ? f.fallback : it->second];
}

// Needs i < s.size(), since the first byte is read unchecked. Each path moves i forward by at
// least one, so a loop over any bytes ends. For example "é" is C3 A9: the lead gives 3, then (3 <<
// 6) | 0x29 = 0xE9, and i moves by 2.
char32_t next_code_point(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    // C0 and C1 also match here although they can only begin overlong forms; the minimum check at
    // the end turns those into U+FFFD.
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    // A continuation byte with no lead, or F8 to FF, which begin no sequence.
    ++i;
    return 0xFFFD;
  }
  // i + extra is the index of the last byte needed. With E2 80 at the end of the text, 0 + 2 >= 2,
  // so E2 gives one U+FFFD and the next call gives another for the stray 80.
  if (i + static_cast<size_t>(extra) >= s.size()) {  // cut short by the end of the text
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    unsigned char b = byte(i + static_cast<size_t>(k));
    if ((b & 0xC0) != 0x80) {
      ++i;  // resynchronise on the next byte, which may start a valid sequence
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Moves past the whole sequence before judging its value, so an overlong form or a surrogate
  // such as ED A0 80 (U+D800) yields a single U+FFFD, not one per byte.
  i += static_cast<size_t>(extra) + 1;
  static constexpr char32_t MIN_FOR_LENGTH[4] = {0, 0x80, 0x800, 0x10000};
  // Indexed by the number of continuation bytes; entry 0 is a filler, as one-byte characters have
  // already returned.
  if (cp < MIN_FOR_LENGTH[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

// Each advance includes the gap after its glyph, and one gap is taken off the widest line at the
// end. "Hi" is (5 + 1) + (1 + 1) - 1 = 7 pixels, or 14 at scale 2.
int text_width(std::string_view utf8, int scale) {
  int widest = 0, line = 0;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = next_code_point(utf8, i);
    // Checked before the glyph lookup, which would otherwise count the line break as a '?'.
    if (cp == U'\n') {
      widest = std::max(widest, line);
      line = 0;
      continue;
    }
    line += glyph_for(cp).advance();
  }
  // The last line has no '\n' to close it, so it is compared here.
  widest = std::max(widest, line);
  // An empty text would give -1 without the max.
  return std::max(0, widest - FONT_GLYPH_GAP) * scale;
}

// Counting bytes is enough: in UTF-8 the byte 0x0A never occurs inside a longer sequence. A
// trailing '\n' counts as starting another line, so "a\n" has 2.
int text_line_count(std::string_view utf8) {
  return 1 + static_cast<int>(std::count(utf8.begin(), utf8.end(), '\n'));
}

}  // namespace td
