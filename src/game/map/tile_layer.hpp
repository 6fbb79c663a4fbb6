#pragma once
// The generator's side of its tile layer: creating it, painting rectangles and the grid into it,
// choosing the world's sheet, and recomputing the automatic edge tiles over a region.
#include <array>
#include <memory>
#include <string>

#include "engine/math.hpp"

namespace td { class TileMap; }

namespace game {

constexpr int TILE_WALL = 0;
constexpr int TILE_FLOOR = 1;

std::unique_ptr<td::TileMap> make_tile_layer();
// Cells from `from` up to but not including `end`.
void paint_rect(td::TileMap& layer, td::Vec2i from, td::Vec2i end, int tile);
void write_grid(td::TileMap& layer, const std::array<std::array<int, 32>, 32>& grid);
void set_tileset(td::TileMap& layer, const std::string& sheet_path);
void update_edge_tiles(td::TileMap& layer, td::Vec2i from, td::Vec2i end);

}  // namespace game
