#pragma once
// A tile layer's picture as a renderer draws it: which sheet piece lands where in the map's
// local pixels. The map makes a new one only when its cells or its sheet change and every frame
// shares it, so a renderer may keep what it builds from a picture (keyed by `serial`) for as
// long as that picture is drawn.
#include <cstdint>
#include <vector>

#include "engine/math.hpp"

namespace td {

using TextureId = int32_t;

struct TilePicture {
  static constexpr int SUBTILES = 4;  // pieces per cell side
  static constexpr int SUBTILE_COUNT = SUBTILES * SUBTILES;
  static constexpr int SUBTILE_PIXELS = 16;  // a piece's side on the sheet

  uint64_t serial = 0;  // never shared by two pictures in one program run
  TextureId texture = -1;
  int columns = 0;            // pieces per sheet row
  int width = 0, height = 0;  // cells
  int cell_size = 64;         // a cell's side in local pixels
  std::vector<int16_t> pieces;  // SUBTILE_COUNT per cell, cells row by row, pieces row by row; -1 none

  double piece_size() const { return cell_size / static_cast<double>(SUBTILES); }
  int piece(int x, int y, int s) const {
    return pieces[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * SUBTILE_COUNT +
                  static_cast<size_t>(s)];
  }
  Rect2 source(int id) const {
    return {{double(id % columns * SUBTILE_PIXELS), double(id / columns * SUBTILE_PIXELS)},
            {double(SUBTILE_PIXELS), double(SUBTILE_PIXELS)}};
  }
  // Local top-left corner of piece s of cell (x, y).
  Vec2 piece_corner(int x, int y, int s) const {
    const double p = piece_size();
    return Vec2{double(x) * cell_size, double(y) * cell_size} + Vec2{(s % SUBTILES) * p, (s / SUBTILES) * p};
  }
};

}  // namespace td
