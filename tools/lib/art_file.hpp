#pragma once
// `.art` pixel-art sources: a palette of one-character keys and frames of rows, laid out into
// one sheet left to right, wrapping after `columns` frames.
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/lib/asset_text.hpp"

namespace tdtools {

struct ArtSheet {
  int frame_width = 0, frame_height = 0;
  int columns = 0, rows = 0, frame_count = 0;
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, straight alpha
  uint32_t pixel(int x, int y) const {  // 0xRRGGBBAA, for tests
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
  }
};

// Errors and palette warnings go to `diag`; the sheet is only meaningful when diag.ok().
ArtSheet compile_art(std::string_view text, Diagnostics& diag);

}  // namespace tdtools
