// Queries: segments, points and shapes against walls, bodies and areas; ray probes.
#include "engine/physics_world.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/area.hpp"
#include "engine/collision_internal.hpp"
#include "engine/kinematic_body.hpp"
#include "engine/ray_cast.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tile_map.hpp"

namespace td {

using namespace collision;

namespace {

// Where a segment from p moving dv per unit of t first crosses a cell edge along one axis, in a
// grid of cells of size cs; s is the direction of travel on that axis (0: never).
double first_edge_t(int c, int s, double p, double dv, double cs) {
  if (s == 0) return INF;
  double edge = (s > 0 ? (c + 1) : c) * cs;
  return (edge - p) / dv;
}

}  // namespace

// A segment and the nearest hit found on it so far; ties go to the object that entered first.
struct PhysicsWorld::RayProbe {
  RayProbe(Vec2 start, Vec2 motion) : from(start), d(motion) {}
  Vec2 from, d;
  double best_t = INF;
  Vec2 best_n;
  CollisionObject2D* best_o = nullptr;
  const Shape2D point = Shape2D::circle(0.0);

  void offer(const geom::RoundedRect& rr, CollisionObject2D* who) {
    geom::SweepHit h;
    if (!geom::sweep(rr, from, d, h)) return;
    if (h.t < best_t || (h.t == best_t && best_o && by_serial(who, best_o))) {
      best_t = h.t;
      best_n = h.started_inside ? (d.length_squared() > 0 ? -d.normalized() : h.normal) : h.normal;
      best_o = who;
    }
  }
};

std::optional<RayHit> PhysicsWorld::intersect_ray(Vec2 from, Vec2 to, const ExcludeList& exclude, uint32_t mask) const {
  const Vec2 d = to - from;
  // A segment without finite ends (or length) meets nothing it could name a point on.
  if (!from.is_finite() || !to.is_finite() || !d.is_finite()) return std::nullopt;
  refresh_bodies();
  RayProbe ray(from, d);
  for (TileMap* m : tile_maps_) {
    if (!m || m->disabled || !(mask & m->collision_layer) || excluded(m, exclude)) continue;
    if (m->width() == 0 || m->height() == 0 || m->cell_size <= 0) continue;
    ray_through_walls(*m, ray);
  }
  ray_through_bodies(to, exclude, mask, ray);
  if (!ray.best_o) return std::nullopt;
  return RayHit{ray.best_o, ray.best_o->handle(), from + d * ray.best_t, ray.best_n};
}

// Walks the cells the segment crosses, in order, and stops at the first solid one hit.
void PhysicsWorld::ray_through_walls(TileMap& m, RayProbe& ray) {
  const Vec2 from = ray.from, d = ray.d;
  const double cs = m.cell_size;
  const Vec2 origin = m.physics_position();
  const Vec2 half{cs * 0.5, cs * 0.5};
  // Clip to the map so the walk starts inside it.
  double t0 = 0.0, t1 = 1.0;
  const Vec2 lo = origin, hi = origin + Vec2{m.width() * cs, m.height() * cs};
  for (int axis = 0; axis < 2; ++axis) {
    double p = axis ? from.y : from.x, dv = axis ? d.y : d.x;
    double l = axis ? lo.y : lo.x, h = axis ? hi.y : hi.x;
    if (dv == 0.0) {
      if (p < l || p > h) return;
      continue;
    }
    double a = (l - p) / dv, b = (h - p) / dv;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return;
  }
  Vec2 p0 = from + d * t0 - origin;
  int cx = std::clamp(static_cast<int>(std::floor(p0.x / cs)), 0, m.width() - 1);
  int cy = std::clamp(static_cast<int>(std::floor(p0.y / cs)), 0, m.height() - 1);
  int sx = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0), sy = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
  Vec2 lf = from - origin;
  double tx = first_edge_t(cx, sx, lf.x, d.x, cs), ty = first_edge_t(cy, sy, lf.y, d.y, cs);
  double dtx = sx ? cs / std::abs(d.x) : INF, dty = sy ? cs / std::abs(d.y) : INF;
  // A segment crosses at most width + height + 2 cells of the map.
  for (int guard = m.width() + m.height() + 4; guard > 0; --guard) {
    if (m.is_solid(cx, cy)) {
      Vec2 cc = origin + Vec2{(cx + 0.5) * cs, (cy + 0.5) * cs};
      double before = ray.best_t;
      ray.offer(geom::minkowski_box(ray.point, cc, half), &m);
      if (ray.best_t < before && ray.best_o == &m) break;
    }
    if (std::min(tx, ty) > t1) break;
    // Exact diagonal corners: look at both neighbours before moving on, so no corner is skipped.
    if (tx == ty) {
      if (m.is_solid(cx + sx, cy) || m.is_solid(cx, cy + sy)) {
        for (Vec2i n : {Vec2i{cx + sx, cy}, Vec2i{cx, cy + sy}})
          if (m.is_solid(n.x, n.y))
            ray.offer(geom::minkowski_box(ray.point, origin + Vec2{(n.x + 0.5) * cs, (n.y + 0.5) * cs}, half), &m);
      }
      cx += sx, cy += sy, tx += dtx, ty += dty;
    } else if (tx < ty) {
      cx += sx, tx += dtx;
    } else {
      cy += sy, ty += dty;
    }
    if (cx < 0 || cy < 0 || cx >= m.width() || cy >= m.height()) break;
  }
}

// Walks the broad-phase cells along the segment until a hit is nearer than the next cell.
void PhysicsWorld::ray_through_bodies(Vec2 to, const ExcludeList& exclude, uint32_t mask, RayProbe& ray) const {
  const Vec2 from = ray.from, d = ray.d;
  const double cs = SparseGrid::CELL;
  // Cell numbers and the walk's length are worked out in doubles first: far ends (or a long
  // segment) must fall back to testing every body, not overflow an int.
  const double fcx = std::floor(from.x / cs), fcy = std::floor(from.y / cs);
  const double fex = std::floor(to.x / cs), fey = std::floor(to.y / cs);
  const double walk = std::abs(fex - fcx) + std::abs(fey - fcy) + 1.0;
  constexpr double CELL_RANGE = 1 << 30;
  const bool walkable = walk <= static_cast<double>(bodies_.size()) && std::abs(fcx) < CELL_RANGE &&
                        std::abs(fcy) < CELL_RANGE && std::abs(fex) < CELL_RANGE && std::abs(fey) < CELL_RANGE;
  uint32_t stamp = ++stamp_;
  if (!walkable) {
    // A walk longer than the body list: testing every body is cheaper.
    for (CollisionObject2D* o : bodies_)
      if (o && !o->disabled && (mask & o->collision_layer) && !excluded(o, exclude))
        ray.offer(geom::minkowski(ray.point, o->shape, o->pos_ + o->shape.offset), o);
    return;
  }
  int cx = static_cast<int>(fcx), cy = static_cast<int>(fcy);
  const int ex = static_cast<int>(fex), ey = static_cast<int>(fey);
  int sx = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0), sy = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
  double tx = first_edge_t(cx, sx, from.x, d.x, cs), ty = first_edge_t(cy, sy, from.y, d.y, cs);
  double dtx = sx ? cs / std::abs(d.x) : INF, dty = sy ? cs / std::abs(d.y) : INF;
  double cell_entry = 0.0;
  const int cells = static_cast<int>(walk);
  for (int i = 0; i < cells && cell_entry <= ray.best_t; ++i) {
    // A body sits in every cell its box touches, so the first cell holding the hit point is
    // reached before any cell entered after that point.
    if (const auto* cell = grids_->bodies.cell(cx, cy)) {
      for (CollisionObject2D* o : *cell) {
        if (o->stamp_ == stamp) continue;
        o->stamp_ = stamp;
        if (o->disabled || !(mask & o->collision_layer) || excluded(o, exclude)) continue;
        ray.offer(geom::minkowski(ray.point, o->shape, o->pos_ + o->shape.offset), o);
      }
    }
    if (cx == ex && cy == ey) break;
    if (tx < ty) {
      cell_entry = tx;
      cx += sx, tx += dtx;
    } else {
      cell_entry = ty;
      cy += sy, ty += dty;
    }
  }
}

void PhysicsWorld::refresh_areas() const {
  Epoch epoch = now();
  if (epoch == areas_epoch_) return;
  areas_epoch_ = epoch;
  auto& items = grids_->area_items;
  items.clear();
  for (Area2D* a : areas_) {
    if (!a) continue;
    a->pos_ = a->physics_position();
    if (a->disabled) continue;
    items.push_back({a->shape.bounds_at(a->pos_), static_cast<uint32_t>(a->slot_)});
  }
  grids_->areas.build(items);
}

std::vector<Node*> PhysicsWorld::intersect_shape(const Shape2D& shape, Vec2 position, uint32_t mask, bool bodies,
                                                 bool areas, const ExcludeList& exclude, size_t max_results) const {
  std::vector<CollisionObject2D*> found;
  const Vec2 c = position + shape.offset;
  const Rect2 box = shape.bounds_at(position);
  if (bodies) {
    refresh_bodies();
    for (TileMap* m : tile_maps_) {
      if (!m || m->disabled || !(mask & m->collision_layer) || excluded(m, exclude)) continue;
      WallCells w;
      if (!wall_range(*m, m->physics_position(), box, w)) continue;
      Vec2 half{w.cs * 0.5, w.cs * 0.5};
      bool hit = false;
      for (int y = w.y0; y <= w.y1 && !hit; ++y)
        for (int x = w.x0; x <= w.x1 && !hit; ++x)
          hit = m->is_solid(x, y) && geom::contains(geom::minkowski_box(shape, cell_centre(w, x, y), half), c);
      if (hit) found.push_back(m);
    }
    visit_bodies(box, [&](CollisionObject2D* o) {
      if (o->disabled || !(mask & o->collision_layer) || excluded(o, exclude)) return;
      if (geom::contains(geom::minkowski(shape, o->shape, o->pos_ + o->shape.offset), c)) found.push_back(o);
    });
  }
  if (areas) {
    refresh_areas();
    const DenseGrid& g = grids_->areas;
    if (!g.empty()) {
      CellRange cr = g.range(box);
      uint32_t stamp = ++stamp_;
      for (int32_t y = cr.y0; y <= cr.y1; ++y)
        for (int32_t x = cr.x0; x <= cr.x1; ++x)
          for (const uint32_t* it = g.begin(x, y); it != g.end(x, y); ++it) {
            Area2D* a = areas_[*it];
            if (!a || a->stamp_ == stamp) continue;
            a->stamp_ = stamp;
            if (a->disabled || !a->monitorable || !(mask & a->collision_layer) || excluded(a, exclude)) continue;
            if (geom::contains(geom::minkowski(shape, a->shape, a->pos_ + a->shape.offset), c)) found.push_back(a);
          }
    }
  }
  std::sort(found.begin(), found.end(), by_serial);
  if (found.size() > max_results) found.resize(max_results);
  return {found.begin(), found.end()};
}

std::vector<Node*> PhysicsWorld::intersect_point(Vec2 point, uint32_t mask, bool bodies, bool areas,
                                                 const ExcludeList& exclude) const {
  return intersect_shape(Shape2D::circle(0.0), point, mask, bodies, areas, exclude, std::numeric_limits<size_t>::max());
}

void PhysicsWorld::update_ray(RayCast2D& ray) const {
  ExcludeList ex;
  if (ray.exclude_parent && ray.get_parent()) ex.push_back(ray.get_parent());
  for (ObjectId id : ray.exceptions_)
    if (Node* n = HandleTable::instance().lookup(id)) ex.push_back(n);
  Vec2 from = ray.global_position();
  Vec2 to = ray.to_global(ray.cast_to);
  std::optional<RayHit> hit = intersect_ray(from, to, ex, ray.collision_mask);
  ray.colliding_ = hit.has_value();
  ray.collider_ = hit ? hit->collider_id : ObjectId{};
  ray.point_ = hit ? hit->position : Vec2{};
  ray.normal_ = hit ? hit->normal : Vec2{};
}

}  // namespace td
