/*
 * Keeps a tile grid in parallel row-major arrays: tile ids, a wall flag for each cell, and sixteen
 * sheet pieces for each cell. Changes to ids or pieces raise revision_, and picture() compares
 * that count with the one it last built from, so an unchanged map hands out the same shared
 * picture. A new map is 0 x 0 and drops writes, so resize has to come before the cells are filled.
 */
#include "engine/tile_map.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/collision_grid.hpp"

namespace td {

// Old contents are dropped, but solid_ids_ survives, so ids marked solid earlier still make walls
// in the new grid. A negative side counts as 0.
void TileMap::resize(int w, int h) {
  width_ = std::max(w, 0);
  height_ = std::max(h, 0);
  size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  cells_.assign(n, -1);
  solid_.assign(n, 0);
  subtiles_.assign(n * SUBTILE_COUNT, -1);
  ++revision_;
}

void TileMap::set_cell(int x, int y, int tile_id) {
  if (!in_bounds(x, y)) return;
  size_t i = index(x, y);
  cells_[i] = tile_id;
  solid_[i] = is_tile_solid(tile_id) ? 1 : 0;
  std::fill_n(subtiles_.begin() + static_cast<std::ptrdiff_t>(i * SUBTILE_COUNT), SUBTILE_COUNT, int16_t{-1});
  ++revision_;
}

void TileMap::clear() {
  std::fill(cells_.begin(), cells_.end(), -1);
  std::fill(solid_.begin(), solid_.end(), uint8_t{0});
  std::fill(subtiles_.begin(), subtiles_.end(), int16_t{-1});
  ++revision_;
}

void TileMap::set_tile_solid(int tile_id, bool solid) {
  // The iterator is either the id's own place or the spot where it belongs, so it serves both
  // erase and insert and keeps the list sorted without duplicates: marking 3 in {2, 5} gives {2,
  // 3, 5}.
  auto it = std::lower_bound(solid_ids_.begin(), solid_ids_.end(), tile_id);
  bool present = it != solid_ids_.end() && *it == tile_id;
  if (solid == present) return;
  if (solid)
    solid_ids_.insert(it, tile_id);
  else
    solid_ids_.erase(it);
  // Cells already placed hold a cached flag, which must follow the list. revision_ stays put
  // because solidity is not part of the picture.
  refresh_solid();
}

bool TileMap::is_tile_solid(int tile_id) const {
  return tile_id >= 0 && std::binary_search(solid_ids_.begin(), solid_ids_.end(), tile_id);
}

void TileMap::refresh_solid() {
  for (size_t i = 0; i < cells_.size(); ++i) solid_[i] = is_tile_solid(cells_[i]) ? 1 : 0;
}

void TileMap::set_subtile(int x, int y, int sx, int sy, int sheet_index) {
  if (!in_bounds(x, y) || sx < 0 || sy < 0 || sx >= SUBTILES || sy >= SUBTILES) return;
  // Pieces are stored in 16 bits, so an index that does not fit becomes "none" instead of wrapping
  // to another value.
  if (sheet_index < -1 || sheet_index > INT16_MAX) sheet_index = -1;
  // In a map 3 cells wide, cell (1, 2) has index 7, so its piece (2, 1) lands at 7 * 16 + 6 = 118.
  subtiles_[index(x, y) * SUBTILE_COUNT + static_cast<size_t>(sy * SUBTILES + sx)] = static_cast<int16_t>(sheet_index);
  ++revision_;
}

int TileMap::get_subtile(int x, int y, int sx, int sy) const {
  if (!in_bounds(x, y) || sx < 0 || sy < 0 || sx >= SUBTILES || sy >= SUBTILES) return -1;
  return subtiles_[index(x, y) * SUBTILE_COUNT + static_cast<size_t>(sy * SUBTILES + sx)];
}

void TileMap::set_cell_subtiles(int x, int y, const std::array<int, SUBTILE_COUNT>& pieces) {
  // One bounds check per cell: the edge pass writes every piece of a 44 x 44 map each level.
  if (!in_bounds(x, y)) return;
  int16_t* out = subtiles_.data() + index(x, y) * SUBTILE_COUNT;
  for (int i = 0; i < SUBTILE_COUNT; ++i) {
    const int v = pieces[static_cast<size_t>(i)];
    out[i] = static_cast<int16_t>(v < -1 || v > INT16_MAX ? -1 : v);
  }
  ++revision_;
}

Vec2i TileMap::world_to_map(Vec2 local) const {
  double cs = cell_size > 0 ? cell_size : 1;
  return {cell_floor(local.x / cs), cell_floor(local.y / cs)};
}

std::shared_ptr<const TilePicture> TileMap::picture(Canvas& canvas) const {
  if (width_ == 0 || height_ == 0 || cell_size <= 0) return nullptr;
  TextureId tex = tileset_texture;
  // The registry keeps ids by path, so asking each frame is one lookup; swapping sets is a field write.
  if (tex < 0 && !tileset_path.empty()) tex = canvas.load_texture(tileset_path);
  if (tex < 0) return nullptr;
  int cols = tileset_columns > 0 ? tileset_columns : canvas.texture_size(tex).x / SUBTILE_PIXELS;
  if (cols <= 0) return nullptr;
  const TilePicture* p = picture_.get();
  // Sheet, columns and cell size can change without touching revision_, so they are compared one
  // by one.
  if (p && picture_revision_ == revision_ && p->texture == tex && p->columns == cols && p->cell_size == cell_size)
    return picture_;

  static std::atomic<uint64_t> next_serial{0};  // only ever compared for equality
  // A renderer may still hold the previous picture, so a new one is built and the old is left
  // unaltered.
  auto fresh = std::make_shared<TilePicture>();
  fresh->serial = ++next_serial;
  fresh->texture = tex;
  fresh->columns = cols;
  fresh->width = width_;
  fresh->height = height_;
  fresh->cell_size = cell_size;
  fresh->pieces = subtiles_;
  for (size_t i = 0; i < cells_.size(); ++i)  // an empty cell shows nothing, whatever its pieces say
    if (cells_[i] < 0) std::fill_n(fresh->pieces.begin() + static_cast<std::ptrdiff_t>(i * SUBTILE_COUNT), SUBTILE_COUNT, int16_t{-1});
  picture_ = std::move(fresh);
  picture_revision_ = revision_;
  return picture_;
}

void TileMap::_draw(Canvas& canvas) const {
  if (auto pic = picture(canvas)) canvas.draw_tiles(std::move(pic));
}

}  // namespace td
