#pragma once
// Uniform-grid broad phases of the collision world (internal).
// Bodies are few and move one by one during the tick, so they live in a sparse grid that is
// updated per body. Areas are many and all move before the overlap update, so their grid is
// rebuilt in one counting-sort pass per update over the region they occupy.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/handle.hpp"
#include "engine/math.hpp"

namespace td {

class CollisionObject2D;
class Area2D;
class TileMap;

struct CellRange {
  int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
  bool empty() const { return x1 < x0 || y1 < y0; }
  bool operator==(const CellRange&) const = default;
};

// Floor to a cell index without a library call, clamped far beyond any level so that a stray
// huge coordinate cannot overflow. Not a number counts as far below every level.
inline int32_t cell_floor(double v) {
  constexpr double LIMIT = 1073741824.0;  // 2^30
  v = !(v >= -LIMIT) ? -LIMIT : (v > LIMIT ? LIMIT : v);
  int32_t i = static_cast<int32_t>(v);
  return i - (v < static_cast<double>(i) ? 1 : 0);
}

// Cells a box touches. Scaling by the inverse may land a cell early or late exactly on a cell
// edge; ranges only pick candidates for exact tests, and such a cell is only touched, so either is fine.
inline CellRange cells_of(const Rect2& r, double inv_cell) {
  Vec2 e = r.end();
  return {cell_floor(r.position.x * inv_cell), cell_floor(r.position.y * inv_cell), cell_floor(e.x * inv_cell),
          cell_floor(e.y * inv_cell)};
}

class SparseGrid {
 public:
  static constexpr double CELL = 64.0;  // one tile: bodies are at most a few tiles wide
  static constexpr double INV_CELL = 1.0 / CELL;

  void insert(CollisionObject2D* o, const CellRange& r);
  void erase(CollisionObject2D* o, const CellRange& r);
  const std::vector<CollisionObject2D*>* cell(int32_t x, int32_t y) const {
    auto it = cells_.find(key(x, y));
    return it == cells_.end() || it->second.empty() ? nullptr : &it->second;
  }
  bool empty() const { return count_ == 0; }

 private:
  static uint64_t key(int32_t x, int32_t y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
  }
  std::unordered_map<uint64_t, std::vector<CollisionObject2D*>> cells_;
  size_t count_ = 0;
};

class DenseGrid {
 public:
  static constexpr double BASE_CELL = 64.0;
  static constexpr int MAX_CELLS = 1 << 16;  // past this the cells grow instead, keeping memory flat

  struct Item {
    Rect2 bounds;
    uint32_t index;  // caller's index
  };
  // Rebuilds from scratch: linear in items and in covered cells.
  void build(const std::vector<Item>& items);
  CellRange range(const Rect2& r) const;  // clamped to the grid: strays fall in border cells
  // Items of cell (x, y) as [begin, end) into `entries`.
  const uint32_t* begin(int32_t x, int32_t y) const { return entries_.data() + starts_[slot(x, y)]; }
  const uint32_t* end(int32_t x, int32_t y) const { return entries_.data() + starts_[slot(x, y) + 1]; }
  bool empty() const { return w_ == 0; }

 private:
  size_t slot(int32_t x, int32_t y) const { return static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x); }
  double cell_ = BASE_CELL;
  double inv_cell_ = 1.0 / BASE_CELL;
  Vec2 origin_;
  int32_t w_ = 0, h_ = 0;
  std::vector<uint32_t> starts_;
  std::vector<uint32_t> entries_;
  std::vector<CellRange> ranges_;
  std::vector<uint32_t> fill_;
  std::vector<double> scratch_x_, scratch_y_;
};

// Per-area facts of the running overlap update, by slot.
struct AreaPass {
  Vec2 cur;      // owner's position now
  Vec2 c0;       // shape centre where the sweep starts (the current centre when not swept)
  Vec2 d;        // sweep (zero when not swept)
  Rect2 bounds;  // box around the whole sweep
  bool swept = false;
  bool active = false;  // monitoring, switched on and running: its sets are recomputed
};

struct OverlapEvent {
  enum Kind : uint8_t { BodyExited, BodyEntered, AreaExited, AreaEntered };
  Area2D* area;
  ObjectId area_id;
  CollisionObject2D* other;
  ObjectId other_id;
  Kind kind;
};

struct CollisionGrids {
  SparseGrid bodies;
  DenseGrid areas;
  std::vector<DenseGrid::Item> area_items;
  std::vector<AreaPass> pass;
  std::vector<uint8_t> occupied;     // by area slot: its sets held something after the last update
  std::vector<uint32_t> touch_mark;  // by area slot: last update that found something for it
  struct MapInfo {
    TileMap* map;
    Vec2 origin;
    double cs, inv;  // cell size and its inverse
    int w, h;
    bool on_body_grid;  // at the origin with the body grid's cell size: the same cells
  };
  std::vector<MapInfo> maps;
  std::vector<CellRange> body_cells;  // by body slot: cells covered since the last update
  std::vector<uint8_t> body_bits;     // body grid cells holding a body, over the box they span
  std::vector<uint32_t> near_bodies;  // slots of running areas whose cells hold a body
  std::vector<OverlapEvent> events;
};

}  // namespace td
