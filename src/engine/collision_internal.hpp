#pragma once
// Pieces shared by the collision world's source files (internal).
#include <algorithm>
#include <limits>

#include "engine/collision_grid.hpp"
#include "engine/collision_object.hpp"
#include "engine/physics_world.hpp"
#include "engine/tile_map.hpp"

namespace td::collision {

// Gap kept between a body and what stopped it, so that the next slide starts clear of the surface.
constexpr double CONTACT_MARGIN = 0.05;
// An area that moved farther than this since the last tick was placed, not flown: no sweep (the
// fastest mover covers about 9 pixels a tick; a tile is far beyond that).
constexpr double MAX_SWEEP = 64.0;
// A start inside something blocks only motion that goes deeper by more than rounding.
constexpr double LEAVE_TOLERANCE = 1e-9;

constexpr double INF = std::numeric_limits<double>::infinity();

inline bool alive(const Node* n, ObjectId id) { return n && HandleTable::instance().lookup(id) == n; }

inline Rect2 merge(const Rect2& a, const Rect2& b) {
  Vec2 lo{std::min(a.position.x, b.position.x), std::min(a.position.y, b.position.y)};
  Vec2 hi{std::max(a.end().x, b.end().x), std::max(a.end().y, b.end().y)};
  return {lo, hi - lo};
}

inline Rect2 grow(const Rect2& r, double m) { return {r.position - Vec2{m, m}, r.size + Vec2{2 * m, 2 * m}}; }

inline bool by_serial(const CollisionObject2D* a, const CollisionObject2D* b) {
  return a->physics_serial() < b->physics_serial();
}

// Global placement of many objects in a row: siblings share their parent's transform, which is
// worked out once per parent instead of once per object.
struct ParentMemo {
  const Node2D* parent = nullptr;
  Transform2D xf;
  Vec2 global_of(const Node2D* p, Vec2 local) {
    if (!p) return local;
    if (p != parent) {
      parent = p;
      xf = p->get_global_transform();
    }
    return xf.xform(local);
  }
};

// The wall cells of a map under a box, clamped to the map.
struct WallCells {
  Vec2 origin;
  double cs;
  int x0, y0, x1, y1;
};

inline bool wall_range(const TileMap& m, Vec2 origin, const Rect2& r, WallCells& out) {
  if (m.width() == 0 || m.height() == 0 || m.cell_size <= 0) return false;
  const double cs = m.cell_size, inv = 1.0 / cs;
  const Vec2 a = r.position - origin, b = r.end() - origin;
  out.origin = origin;
  out.cs = cs;
  out.x0 = std::max(0, cell_floor(a.x * inv));
  out.y0 = std::max(0, cell_floor(a.y * inv));
  out.x1 = std::min(m.width() - 1, cell_floor(b.x * inv));
  out.y1 = std::min(m.height() - 1, cell_floor(b.y * inv));
  return out.x0 <= out.x1 && out.y0 <= out.y1;
}

inline Vec2 cell_centre(const WallCells& w, int x, int y) { return w.origin + Vec2{(x + 0.5) * w.cs, (y + 0.5) * w.cs}; }

}  // namespace td::collision

namespace td {

template <class F>
void PhysicsWorld::visit_bodies(const Rect2& box, F&& fn) const {
  CellRange cr = cells_of(box, SparseGrid::INV_CELL);
  double cells = (double(cr.x1) - cr.x0 + 1) * (double(cr.y1) - cr.y0 + 1);
  if (cells > static_cast<double>(bodies_.size())) {
    // A huge box (a very fast or very long probe) would visit more cells than there are bodies.
    for (CollisionObject2D* o : bodies_)
      if (o && o->shape.bounds_at(o->pos_).intersects(collision::grow(box, 1e-9))) fn(o);
    return;
  }
  uint32_t stamp = ++stamp_;
  for (int32_t y = cr.y0; y <= cr.y1; ++y)
    for (int32_t x = cr.x0; x <= cr.x1; ++x) {
      const auto* cell = grids_->bodies.cell(x, y);
      if (!cell) continue;
      for (CollisionObject2D* o : *cell) {
        if (o->stamp_ == stamp) continue;
        o->stamp_ = stamp;
        fn(o);
      }
    }
}

}  // namespace td
