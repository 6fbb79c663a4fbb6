#include "game/map/tile_layer.hpp"

#include <algorithm>
#include <vector>

#include "engine/tile_map.hpp"
#include "game/map/auto_edge.hpp"

namespace game {

namespace {
// The engine's grid starts at its node's origin, while the painted area starts six cells before
// the generator's grid: the layer is shifted so that its cell (0, 0) is the game's cell (-6, -6)
// and game cells keep their world centres (x * 64 + 32, y * 64 + 32).
constexpr int ORIGIN_CELLS = 6;
constexpr int LAYER_CELLS = 32 + 2 * ORIGIN_CELLS;
constexpr int CELL_PIXELS = 64;

int to_layer(int game_coordinate) { return game_coordinate + ORIGIN_CELLS; }
}  // namespace

std::unique_ptr<td::TileMap> make_tile_layer() {
  auto layer = std::make_unique<td::TileMap>("TileLayer");
  layer->cell_size = CELL_PIXELS;
  layer->resize(LAYER_CELLS, LAYER_CELLS);
  layer->position = {-ORIGIN_CELLS * double(CELL_PIXELS), -ORIGIN_CELLS * double(CELL_PIXELS)};
  layer->set_tile_solid(TILE_WALL, true);
  layer->tileset_columns = SHEET_COLUMNS;
  // Walls and floor lie under everything that moves.
  layer->z_index = -10;
  return layer;
}

void paint_rect(td::TileMap& layer, td::Vec2i from, td::Vec2i end, int tile) {
  for (int y = from.y; y < end.y; ++y)
    for (int x = from.x; x < end.x; ++x) layer.set_cell(to_layer(x), to_layer(y), tile);
}

void write_grid(td::TileMap& layer, const std::array<std::array<int, 32>, 32>& grid) {
  // Cells already holding their tile are left alone (the edge pass recomputes their pieces).
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) {
      const int tile = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
      if (layer.get_cell(to_layer(x), to_layer(y)) != tile) layer.set_cell(to_layer(x), to_layer(y), tile);
    }
}

void set_tileset(td::TileMap& layer, const std::string& sheet_path) {
  if (layer.tileset_path == sheet_path) return;
  layer.tileset_path = sheet_path;
  layer.tileset_texture = -1;  // resolved again from the path at the next draw
}

void update_edge_tiles(td::TileMap& layer, td::Vec2i from, td::Vec2i end) {
  const int x0 = std::max(to_layer(from.x), 0), y0 = std::max(to_layer(from.y), 0);
  const int x1 = std::min(to_layer(end.x), layer.width()), y1 = std::min(to_layer(end.y), layer.height());
  if (x0 >= x1 || y0 >= y1) return;
  // One padded copy of "is this cell rock" around the region (its ring read from the layer, so
  // edges at the region's border agree with what lies beyond), letting every 3 x 3 neighbourhood
  // be read without bounds checks. The void past the layer, and empty cells, read as rock: the
  // border shows no rim outward.
  const int pw = x1 - x0 + 2, ph = y1 - y0 + 2;
  std::vector<uint8_t> rock(static_cast<size_t>(pw * ph));
  const std::vector<int>& cells = layer.cells();
  const int w = layer.width();
  for (int y = y0 - 1; y <= y1; ++y) {
    uint8_t* row = &rock[static_cast<size_t>((y - y0 + 1) * pw)];
    const bool y_in = y >= 0 && y < layer.height();
    for (int x = x0 - 1; x <= x1; ++x) {
      const bool in = y_in && x >= 0 && x < w;
      row[x - x0 + 1] = !in || cells[static_cast<size_t>(y * w + x)] != TILE_FLOOR;
    }
  }

  std::array<int, td::TileMap::SUBTILE_COUNT> pieces{};
  for (int y = y0; y < y1; ++y) {
    const uint8_t* up = &rock[static_cast<size_t>((y - y0) * pw)];
    const uint8_t* mid = up + pw;
    const uint8_t* down = mid + pw;
    for (int x = x0; x < x1; ++x, ++up, ++mid, ++down) {
      const int tile = cells[static_cast<size_t>(y * w + x)];
      if (tile != TILE_WALL && tile != TILE_FLOOR) continue;  // empty cells draw nothing
      const unsigned mask = unsigned(up[0]) | unsigned(up[1]) << 1 | unsigned(up[2]) << 2 | unsigned(mid[0]) << 3 |
                            unsigned(mid[1]) << 4 | unsigned(mid[2]) << 5 | unsigned(down[0]) << 6 |
                            unsigned(down[1]) << 7 | unsigned(down[2]) << 8;
      if (mask == 511u) {
        if (const std::array<int, td::TileMap::SUBTILE_COUNT>* rock_pieces =
                deep_rock_subtiles(x - ORIGIN_CELLS, y - ORIGIN_CELLS)) {
          layer.set_cell_subtiles(x, y, *rock_pieces);
          continue;
        }
      }
      edge_subtiles_into(mask, x - ORIGIN_CELLS, y - ORIGIN_CELLS, pieces);
      layer.set_cell_subtiles(x, y, pieces);
    }
  }
}

}  // namespace game
