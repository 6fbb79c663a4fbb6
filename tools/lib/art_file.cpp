/*
 * Turns the text of a pixel-art source into one RGBA sheet. compile_art makes a single pass over
 * the tokenised lines, reading each as a palette entry, a frame row or a keyword according to two
 * state flags and the current frame's row count. Mistakes go to diag and parsing carries on where
 * it can, so one run may report several. Pixels are laid out after the pass, once no error is
 * recorded; colours are looked up then, so a later entry for the same character recolours earlier
 * rows too.
 */
#include "tools/lib/art_file.hpp"

#include <array>
#include <cstdio>
#include <set>
#include <string>

#include "tools/lib/palette.hpp"

namespace tdtools {

namespace {

constexpr int MAX_FRAME_SIDE = 1024;  // anything larger is a typo, not a sprite
constexpr int MAX_FRAMES = 4096;
constexpr int MAX_SHEET_SIDE = 8192;  // what GPUs can hold as one texture

struct Entry {
  bool defined = false;
  std::array<uint8_t, 4> rgba{};
};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "transparent", "#rrggbb" or "#rrggbbaa".
bool parse_colour(std::string_view s, std::array<uint8_t, 4>& out) {
  if (s == "transparent") {
    out = {0, 0, 0, 0};
    return true;
  }
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  // Alpha starts at 255, so the six-digit form is opaque.
  uint8_t v[4] = {0, 0, 0, 255};
  // Steps over digit pairs after the '#'. For "#ff8000" i is 0, 2 and 4, filling v[0] to v[2] with
  // 255, 128 and 0; with nine characters i also reaches 6 and fills the alpha.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    int hi = hex_digit(s[i + 1]), lo = hex_digit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool is_keyword(const std::string& s) {
  return s == "size" || s == "columns" || s == "palette" || s == "frame" || s == "repeat";
}

// Uses the same tests as the row branch of compile_art but reports nothing, so it can settle
// whether a keyword-like line is really a row.
bool is_valid_row(const std::vector<std::string>& t, int width, const std::array<Entry, 256>& palette) {
  if (t.size() != 1 || static_cast<int>(t[0].size()) != width) return false;
  for (char ch : t[0])
    if (!palette[static_cast<unsigned char>(ch)].defined) return false;
  return true;
}

// line is where the 'frame' keyword stood, kept for the message about a wrong row count.
struct Frame {
  int line = 0;
  std::vector<std::string> rows;
};

}  // namespace

ArtSheet compile_art(std::string_view text, Diagnostics& diag) {
  ArtSheet sheet;
  std::array<Entry, 256> palette{};
  int width = 0, height = 0, columns = 0;
  std::vector<Frame> frames;
  // Colours already warned about, keyed without alpha, so one colour used at several opacities
  // warns once.
  std::set<uint32_t> warned;
  bool in_palette_block = false;
  bool in_frame = false;
  int palette_line = 0;

  // Checks the row count of the open frame. With no frame open it does nothing, so it can be
  // called at each point where a frame may end.
  auto close_frame = [&](int at_line) {
    if (!in_frame) return;
    Frame& f = frames.back();
    if (static_cast<int>(f.rows.size()) != height)
      diag.fail(at_line, "frame starting on line " + std::to_string(f.line) + " has " +
                             std::to_string(f.rows.size()) + " rows, expected " + std::to_string(height));
    in_frame = false;
  };

  // Index 1 is where a palette entry has its colour, so a '#' there survives tokenising.
  for (SourceLine& line : tokenize_lines(text, 1)) {
    std::vector<std::string>& t = line.tokens;
    // Only a palette entry's colour may start with '#'; elsewhere that token opens a comment.
    if (!in_palette_block && t.size() > 1 && t[1][0] == '#') t.resize(1);
    if (in_palette_block) {
      if (t[0] == "end" && t.size() == 1) {
        in_palette_block = false;
        continue;
      }
      if (t[0].size() != 1 || t.size() != 2) {
        diag.fail(line.number, "palette entry must be one character and a colour, got '" + t[0] + "'");
        continue;
      }
      std::array<uint8_t, 4> c{};
      if (!parse_colour(t[1], c)) {
        diag.fail(line.number, "bad colour '" + t[1] + "' (use #rrggbb, #rrggbbaa or transparent)");
        continue;
      }
      auto key = static_cast<unsigned char>(t[0][0]);
      palette[key].defined = true;
      palette[key].rgba = c;
      uint32_t rgb = (uint32_t{c[0]} << 16) | (uint32_t{c[1]} << 8) | c[2];
      // A fully transparent entry shows no colour, so it is not checked against the palette.
      if (c[3] != 0 && !in_palette(rgb) && warned.insert(rgb).second) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(rgb));
        diag.warn(line.number, std::string("colour ") + buf + " is not in the Trapdoor 32 palette");
      }
      continue;
    }
    // With width 5, the single token "frame" is a row if all its letters are palette characters;
    // otherwise it starts the next frame. Once the frame has its full height, lines are read as
    // keywords again.
    if (in_frame && static_cast<int>(frames.back().rows.size()) < height &&
        !(is_keyword(t[0]) && !is_valid_row(t, width, palette))) {
      // Inside a frame a line is a row, even one that spells a keyword, unless it cannot be one:
      // then the frame was cut short and the keyword is read as such.
      std::string row = t[0];
      if (t.size() != 1) {
        diag.fail(line.number, "row contains spaces");
        // The faulty row is still stored, so the frame's row count stays right and close_frame
        // does not add a second error for the same line.
        frames.back().rows.push_back(row);
        continue;
      }
      if (static_cast<int>(row.size()) != width) {
        diag.fail(line.number, "row has " + std::to_string(row.size()) + " characters, expected " +
                                   std::to_string(width));
      } else {
        for (char ch : row)
          if (!palette[static_cast<unsigned char>(ch)].defined) {
            diag.fail(line.number, std::string("unknown palette character '") + ch + "'");
            break;
          }
      }
      frames.back().rows.push_back(row);
      continue;
    }
    const std::string& key = t[0];
    if (key == "size") {
      std::optional<long> w = t.size() == 3 ? parse_whole(t[1]) : std::nullopt;
      std::optional<long> h = t.size() == 3 ? parse_whole(t[2]) : std::nullopt;
      if (!w || !h || *w < 1 || *h < 1 || *w > MAX_FRAME_SIDE || *h > MAX_FRAME_SIDE) {
        diag.fail(line.number, "size needs a width and a height from 1 to 1024");
        continue;
      }
      // Rows are checked against width and height as they are read, so the size must not change
      // once a frame exists.
      if (!frames.empty()) {
        diag.fail(line.number, "size must come before the first frame");
        continue;
      }
      width = static_cast<int>(*w);
      height = static_cast<int>(*h);
    } else if (key == "columns") {
      std::optional<long> c = t.size() == 2 ? parse_whole(t[1]) : std::nullopt;
      if (!c || *c < 1 || *c > MAX_FRAMES) {
        diag.fail(line.number, "columns needs a whole number from 1");
        continue;
      }
      columns = static_cast<int>(*c);
    } else if (key == "palette") {
      if (t.size() != 1) diag.fail(line.number, "palette takes no value; entries follow on their own lines");
      in_palette_block = true;
      palette_line = line.number;
    } else if (key == "frame") {
      close_frame(line.number);
      // width and height are set together, so this covers both. Parsing stops here because rows
      // could not be checked without a size.
      if (width == 0) {
        diag.fail(line.number, "frame before size");
        return sheet;
      }
      if (static_cast<int>(frames.size()) >= MAX_FRAMES) {
        diag.fail(line.number, "too many frames");
        return sheet;
      }
      frames.push_back({line.number, {}});
      in_frame = true;
    } else if (key == "repeat") {
      std::optional<long> n = t.size() == 2 ? parse_whole(t[1]) : std::nullopt;
      if (!n || *n < 0 || *n > MAX_FRAMES) {
        diag.fail(line.number, "repeat needs a whole number of extra copies");
        continue;
      }
      if (frames.empty()) {
        diag.fail(line.number, "repeat before any frame");
        continue;
      }
      // Closing first checks the frame about to be copied and ends row reading, so the next line
      // is taken as a keyword.
      close_frame(line.number);
      if (static_cast<long>(frames.size()) + *n > MAX_FRAMES) {
        diag.fail(line.number, "too many frames");
        return sheet;
      }
      Frame copy = frames.back();
      // n counts extra copies: "repeat 2" after a single frame gives three frames, and "repeat 0"
      // adds none.
      for (long i = 0; i < *n; ++i) frames.push_back(copy);
    } else {
      diag.fail(line.number, "unknown keyword '" + key + "'");
    }
  }
  if (in_palette_block) diag.fail(palette_line, "palette block has no 'end'");
  close_frame(frames.empty() ? 1 : frames.back().line);
  if (width == 0) diag.fail(1, "missing 'size W H'");
  if (frames.empty()) diag.fail(1, "no frames");
  // Past this point each frame has exactly height rows of width defined characters, which the
  // unchecked indexing below relies on.
  if (!diag.ok()) return sheet;

  int count = static_cast<int>(frames.size());
  int cols = columns > 0 ? columns : count;
  // Rounds up so a part-filled last row is counted: 10 frames in 4 columns give (10 + 3) / 4 = 3
  // rows. Without 'columns' the frames form a single row.
  int rows = (count + cols - 1) / cols;
  if (static_cast<long>(cols) * width > MAX_SHEET_SIDE || static_cast<long>(rows) * height > MAX_SHEET_SIDE) {
    diag.fail(1, "the sheet would be " + std::to_string(static_cast<long>(cols) * width) + " x " +
                     std::to_string(static_cast<long>(rows) * height) + " pixels, more than " +
                     std::to_string(MAX_SHEET_SIDE) + " on a side: set 'columns' to wrap the frames");
    return sheet;
  }
  sheet.frame_width = width;
  sheet.frame_height = height;
  sheet.columns = cols;
  sheet.rows = rows;
  sheet.frame_count = count;
  sheet.width = cols * width;
  sheet.height = rows * height;
  // Zero fill leaves cells after the last frame transparent, as when 10 frames share a 4 by 3
  // grid.
  sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
  for (int f = 0; f < count; ++f) {
    // Top left corner of the frame's cell: with 4 columns, frame 6 goes to column 2 of row 1, both
    // counted from 0.
    int ox = (f % cols) * width, oy = (f / cols) * height;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // The cast keeps the index within 0 to 255 where char is signed.
        const auto& c = palette[static_cast<unsigned char>(frames[f].rows[y][x])].rgba;
        uint8_t* p = &sheet.rgba[(static_cast<size_t>(oy + y) * sheet.width + (ox + x)) * 4];
        for (int k = 0; k < 4; ++k) p[k] = c[k];
      }
  }
  return sheet;
}

}  // namespace tdtools
