#pragma once
// A grid of tiles. Cells whose tile id is marked solid are walls: solid squares of cell_size
// read straight from the grid by the collision world, with the map itself as the collider (so
// game code recognises a wall by the colliding object being its tile layer). For drawing, each
// cell holds 4 × 4 sub-tile indices into the tile set sheet (16 × 16 pixel pieces, row by row);
// the game's automatic-edge code fills them. The map's own `shape` plays no part: its walls are
// its cells. Its layer says which masks see the walls; switching it off (disabled) removes them all.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/collision_object.hpp"
#include "engine/tile_picture.hpp"

namespace td {

class TileMap : public CollisionObject2D {
 public:
  static constexpr int SUBTILES = 4;  // per cell side
  static constexpr int SUBTILE_COUNT = SUBTILES * SUBTILES;
  static constexpr int SUBTILE_PIXELS = 16;

  explicit TileMap(std::string name = "TileMap") : CollisionObject2D(std::move(name), Kind::TileMap) {}

  int cell_size = 64;  // pixels per cell side; sub-tiles are drawn cell_size / 4 big

  // Drawing: the tile set sheet, by id or by path in the data folder (looked up when drawn).
  TextureId tileset_texture = -1;
  std::string tileset_path;
  int tileset_columns = 0;  // sub-tiles per sheet row; 0: from the sheet's width

  // Grid of width × height cells from the node's origin; every cell starts empty (-1).
  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  bool in_bounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Out-of-bounds writes are ignored; out-of-bounds reads give -1. Setting a cell clears its
  // sub-tiles, so a stale edge piece never survives a change of tile.
  void set_cell(int x, int y, int tile_id);
  int get_cell(int x, int y) const { return in_bounds(x, y) ? cells_[index(x, y)] : -1; }
  void clear();  // every cell empty
  const std::vector<int>& cells() const { return cells_; }  // row-major: y * width + x

  void set_tile_solid(int tile_id, bool solid);
  bool is_tile_solid(int tile_id) const;
  bool is_solid(int x, int y) const { return in_bounds(x, y) && solid_[index(x, y)] != 0; }

  void set_subtile(int x, int y, int sx, int sy, int sheet_index);
  int get_subtile(int x, int y, int sx, int sy) const;
  void set_cell_subtiles(int x, int y, const std::array<int, SUBTILE_COUNT>& pieces);

  // Cell containing a local point (floor division, so negative coordinates work), and a cell's
  // local top-left corner and centre.
  Vec2i world_to_map(Vec2 local) const;
  Vec2 map_to_world(Vec2i cell) const { return {double(cell.x) * cell_size, double(cell.y) * cell_size}; }
  Vec2 cell_center(Vec2i cell) const { return map_to_world(cell) + Vec2{cell_size * 0.5, cell_size * 0.5}; }

  // The whole layer as one picture for the renderer, made again only after a change of cells,
  // pieces or sheet; null while there is nothing to draw.
  std::shared_ptr<const TilePicture> picture(Canvas& canvas) const;
  void _draw(Canvas& canvas) const override;

 private:
  size_t index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }
  void refresh_solid();

  int width_ = 0, height_ = 0;
  std::vector<int> cells_;
  std::vector<uint8_t> solid_;      // per cell: its tile is solid
  std::vector<int> solid_ids_;      // sorted
  std::vector<int16_t> subtiles_;   // SUBTILE_COUNT per cell, -1 none
  uint64_t revision_ = 0;           // counts changes of what is drawn
  mutable uint64_t picture_revision_ = 0;
  mutable std::shared_ptr<const TilePicture> picture_;
};

}  // namespace td
