#include "game/map/tile_layer.hpp"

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
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y)
      layer.set_cell(to_layer(x), to_layer(y), grid[static_cast<size_t>(x)][static_cast<size_t>(y)]);
}

void set_tileset(td::TileMap& layer, const std::string& sheet_path) {
  if (layer.tileset_path == sheet_path) return;
  layer.tileset_path = sheet_path;
  layer.tileset_texture = -1;  // resolved again from the path at the next draw
}

void update_edge_tiles(td::TileMap& layer, td::Vec2i from, td::Vec2i end) {
  const int x0 = to_layer(from.x), y0 = to_layer(from.y);
  const int x1 = to_layer(end.x), y1 = to_layer(end.y);
  // One padded copy of "is this cell rock" so the 3 x 3 neighbourhoods need no bounds checks.
  // The void outside the layer, and empty cells, read as rock: the border shows no rim outward.
  const int pw = x1 - x0 + 2, ph = y1 - y0 + 2;
  std::vector<uint8_t> rock(static_cast<size_t>(pw * ph), 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      rock[static_cast<size_t>((y - y0 + 1) * pw + (x - x0 + 1))] = layer.get_cell(x, y) != TILE_FLOOR;
  // Cells just outside the region keep their real state so edges at the region's border agree.
  for (int y = y0 - 1; y <= y1; ++y)
    for (int x = x0 - 1; x <= x1; ++x) {
      if (x >= x0 && x < x1 && y >= y0 && y < y1) continue;
      rock[static_cast<size_t>((y - y0 + 1) * pw + (x - x0 + 1))] = layer.get_cell(x, y) != TILE_FLOOR;
    }

  std::array<int, td::TileMap::SUBTILE_COUNT> pieces{};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const int tile = layer.get_cell(x, y);
      if (tile != TILE_WALL && tile != TILE_FLOOR) continue;  // empty cells draw nothing
      const uint8_t* up = &rock[static_cast<size_t>((y - y0) * pw + (x - x0))];
      const uint8_t* mid = up + pw;
      const uint8_t* down = mid + pw;
      const unsigned mask = unsigned(up[0]) | unsigned(up[1]) << 1 | unsigned(up[2]) << 2 | unsigned(mid[0]) << 3 |
                            unsigned(mid[1]) << 4 | unsigned(mid[2]) << 5 | unsigned(down[0]) << 6 |
                            unsigned(down[1]) << 7 | unsigned(down[2]) << 8;
      const std::array<uint8_t, 16> subtiles = edge_subtiles(mask, x - ORIGIN_CELLS, y - ORIGIN_CELLS);
      for (size_t i = 0; i < pieces.size(); ++i) pieces[i] = subtiles[i];
      layer.set_cell_subtiles(x, y, pieces);
    }
  }
}

}  // namespace game
