#include "engine/physics_world.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/area.hpp"
#include "engine/collision_grid.hpp"
#include "engine/kinematic_body.hpp"
#include "engine/ray_cast.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tile_map.hpp"

namespace td {

namespace {

// Gap kept between a body and what stopped it, so that the next slide starts clear of the surface.
constexpr double CONTACT_MARGIN = 0.05;
// An area that moved farther than this since the last tick was placed, not flown: no sweep (the
// fastest mover covers about 9 pixels a tick; a tile is far beyond that).
constexpr double MAX_SWEEP = 64.0;
// A start inside something blocks only motion that goes deeper by more than rounding.
constexpr double LEAVE_TOLERANCE = 1e-9;

constexpr double INF = std::numeric_limits<double>::infinity();

bool alive(const Node* n, ObjectId id) { return n && HandleTable::instance().lookup(id) == n; }

Rect2 merge(const Rect2& a, const Rect2& b) {
  Vec2 lo{std::min(a.position.x, b.position.x), std::min(a.position.y, b.position.y)};
  Vec2 hi{std::max(a.end().x, b.end().x), std::max(a.end().y, b.end().y)};
  return {lo, hi - lo};
}

Rect2 grow(const Rect2& r, double m) { return {r.position - Vec2{m, m}, r.size + Vec2{2 * m, 2 * m}}; }

// The fields the overlap update reads lie in a few cache lines of each area object.
void prefetch_area(const Area2D* a) {
#if defined(__GNUC__) || defined(__clang__)
  const char* mask = reinterpret_cast<const char*>(&a->collision_mask);
  __builtin_prefetch(&a->position);
  __builtin_prefetch(&a->shape);
  __builtin_prefetch(mask);
  __builtin_prefetch(mask + 64);  // the world's own bookkeeping that follows the public fields
  __builtin_prefetch(&a->monitoring);
#else
  (void)a;
#endif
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

bool by_serial(const CollisionObject2D* a, const CollisionObject2D* b) {
  return a->physics_serial() < b->physics_serial();
}

}  // namespace

PhysicsWorld::PhysicsWorld() : grids_(std::make_unique<CollisionGrids>()) {}
PhysicsWorld::~PhysicsWorld() = default;

size_t PhysicsWorld::body_count() const {
  return static_cast<size_t>(std::count_if(bodies_.begin(), bodies_.end(), [](auto* b) { return b; }));
}
size_t PhysicsWorld::area_count() const {
  return static_cast<size_t>(std::count_if(areas_.begin(), areas_.end(), [](auto* a) { return a; }));
}

// ---------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::add(CollisionObject2D* obj) {
  if (!obj || obj->world_) return;
  if (!tree_) tree_ = obj->get_tree();
  obj->world_ = this;
  obj->serial_ = next_serial_++;
  obj->pos_ = obj->physics_position();
  obj->prev_pos_ = obj->pos_;
  obj->sweep_from_here_ = true;
  switch (obj->kind_) {
    case CollisionObject2D::Kind::Static:
    case CollisionObject2D::Kind::Kinematic: {
      obj->slot_ = static_cast<int32_t>(bodies_.size());
      bodies_.push_back(obj);
      CellRange r = cells_of(obj->shape.bounds_at(obj->pos_), SparseGrid::INV_CELL);
      grids_->bodies.insert(obj, r);
      obj->cell_x0_ = r.x0, obj->cell_y0_ = r.y0, obj->cell_x1_ = r.x1, obj->cell_y1_ = r.y1;
      break;
    }
    case CollisionObject2D::Kind::Area:
      obj->slot_ = static_cast<int32_t>(areas_.size());
      areas_.push_back(static_cast<Area2D*>(obj));
      grids_->occupied.push_back(0);
      break;
    case CollisionObject2D::Kind::TileMap:
      obj->slot_ = static_cast<int32_t>(tile_maps_.size());
      tile_maps_.push_back(static_cast<TileMap*>(obj));
      break;
  }
}

void PhysicsWorld::remove(CollisionObject2D* obj) {
  if (!obj || obj->world_ != this) return;
  size_t slot = static_cast<size_t>(obj->slot_);
  switch (obj->kind_) {
    case CollisionObject2D::Kind::Static:
    case CollisionObject2D::Kind::Kinematic:
      grids_->bodies.erase(obj, {obj->cell_x0_, obj->cell_y0_, obj->cell_x1_, obj->cell_y1_});
      obj->cell_x1_ = obj->cell_x0_ - 1;
      bodies_[slot] = nullptr;
      break;
    case CollisionObject2D::Kind::Area: {
      auto* a = static_cast<Area2D*>(obj);
      // An area that leaves reports nothing itself; it only stops being counted by the others.
      for (auto* o : a->bodies_in_)
        if (o->kind_ != CollisionObject2D::Kind::TileMap) std::erase(o->inside_areas_, a);
      for (auto* o : a->areas_in_) std::erase(o->inside_areas_, a);
      a->bodies_in_.clear();
      a->areas_in_.clear();
      a->next_bodies_.clear();
      a->next_areas_.clear();
      areas_[slot] = nullptr;
      grids_->occupied[slot] = 0;
      break;
    }
    case CollisionObject2D::Kind::TileMap:
      tile_maps_[slot] = nullptr;
      // Walls are in too many areas to track per area; a map leaving is rare, so look everywhere.
      for (Area2D* a : areas_)
        if (a && std::find(a->bodies_in_.begin(), a->bodies_in_.end(), obj) != a->bodies_in_.end())
          obj->inside_areas_.push_back(a);
      break;
  }
  ++holes_;
  obj->world_ = nullptr;
  obj->slot_ = -1;
  emit_exits_for(obj);
}

void PhysicsWorld::emit_exits_for(CollisionObject2D* obj) {
  if (obj->inside_areas_.empty()) return;
  struct Holder {
    Area2D* area;
    ObjectId id;
  };
  std::vector<Holder> holders;
  holders.reserve(obj->inside_areas_.size());
  bool is_area = obj->kind_ == CollisionObject2D::Kind::Area;
  for (Area2D* a : obj->inside_areas_) {
    std::erase(is_area ? a->areas_in_ : a->bodies_in_, obj);
    holders.push_back({a, a->handle()});
  }
  obj->inside_areas_.clear();
  std::sort(holders.begin(), holders.end(), [](const Holder& x, const Holder& y) { return by_serial(x.area, y.area); });
  // The leaver is still whole here: listeners may look at it before it goes.
  for (const Holder& h : holders) {
    if (!alive(h.area, h.id) || h.area->world_ != this) continue;
    if (is_area)
      h.area->area_exited.emit(obj);
    else
      h.area->body_exited.emit(obj);
  }
}

void PhysicsWorld::add_ray(RayCast2D* ray) {
  if (!ray || ray->slot_ >= 0) return;
  if (!tree_) tree_ = ray->get_tree();
  ray->slot_ = static_cast<int32_t>(rays_.size());
  rays_.push_back(ray);
}

void PhysicsWorld::remove_ray(RayCast2D* ray) {
  if (!ray || ray->slot_ < 0 || static_cast<size_t>(ray->slot_) >= rays_.size() || rays_[static_cast<size_t>(ray->slot_)] != ray)
    return;
  rays_[static_cast<size_t>(ray->slot_)] = nullptr;
  ray->slot_ = -1;
  ++holes_;
}

void PhysicsWorld::compact() {
  if (holes_ == 0) return;
  auto squeeze = [](auto& v) {
    std::erase(v, nullptr);
    for (size_t i = 0; i < v.size(); ++i) v[i]->slot_ = static_cast<int32_t>(i);
  };
  squeeze(bodies_);
  squeeze(tile_maps_);
  squeeze(rays_);
  // Areas carry a parallel flag per slot.
  std::vector<uint8_t>& occ = grids_->occupied;
  size_t out = 0;
  for (size_t i = 0; i < areas_.size(); ++i) {
    if (!areas_[i]) continue;
    areas_[out] = areas_[i];
    occ[out] = occ[i];
    areas_[out]->slot_ = static_cast<int32_t>(out);
    ++out;
  }
  areas_.resize(out);
  occ.resize(out);
  holes_ = 0;
}

void PhysicsWorld::update_body(CollisionObject2D* obj) {
  if (obj && obj->world_ == this) update_body(obj, obj->physics_position());
}

void PhysicsWorld::update_body(CollisionObject2D* obj, Vec2 global) {
  obj->pos_ = global;
  if (obj->kind_ != CollisionObject2D::Kind::Static && obj->kind_ != CollisionObject2D::Kind::Kinematic) return;
  CellRange now = cells_of(obj->shape.bounds_at(obj->pos_), SparseGrid::INV_CELL);
  CellRange held{obj->cell_x0_, obj->cell_y0_, obj->cell_x1_, obj->cell_y1_};
  if (now == held) return;
  grids_->bodies.erase(obj, held);
  grids_->bodies.insert(obj, now);
  obj->cell_x0_ = now.x0, obj->cell_y0_ = now.y0, obj->cell_x1_ = now.x1, obj->cell_y1_ = now.y1;
}

PhysicsWorld::Epoch PhysicsWorld::now() const {
  return tree_ ? Epoch{tree_->frame_count, tree_->physics_tick_count, true} : Epoch{0, 0, true};
}

void PhysicsWorld::refresh_bodies() const {
  // Once per tick and once per frame: positions assigned by hand are read here; moves made
  // with move_and_* keep the grid current themselves.
  Epoch epoch = now();
  if (epoch == bodies_epoch_) return;
  bodies_epoch_ = epoch;
  auto* self = const_cast<PhysicsWorld*>(this);
  ParentMemo memo;
  for (CollisionObject2D* b : bodies_)
    if (b) self->update_body(b, memo.global_of(b->parent2d_, b->position));
}

// ---------------------------------------------------------------------------------------------
// Shared walkers

namespace {

struct WallCells {
  Vec2 origin;
  double cs;
  int x0, y0, x1, y1;
};

bool wall_range(const TileMap& m, Vec2 origin, const Rect2& r, WallCells& out) {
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

Vec2 cell_centre(const WallCells& w, int x, int y) {
  return w.origin + Vec2{(x + 0.5) * w.cs, (y + 0.5) * w.cs};
}

bool excepted_slow(const CollisionObject2D* a, const CollisionObject2D* b) {
  return a->has_collision_exception_with(b) || b->has_collision_exception_with(a);
}

}  // namespace

bool PhysicsWorld::excepted(const CollisionObject2D* a, const CollisionObject2D* b) {
  return (!a->exceptions_.empty() || !b->exceptions_.empty()) && excepted_slow(a, b);
}

bool PhysicsWorld::excluded(const CollisionObject2D* other, const ExcludeList& exclude) const {
  for (const Node* n : exclude)
    if (n == other) return true;
  return false;
}

template <class F>
void PhysicsWorld::visit_bodies(const Rect2& box, F&& fn) const {
  CellRange cr = cells_of(box, SparseGrid::INV_CELL);
  double cells = (double(cr.x1) - cr.x0 + 1) * (double(cr.y1) - cr.y0 + 1);
  if (cells > static_cast<double>(bodies_.size())) {
    // A huge box (a very fast or very long probe) would visit more cells than there are bodies.
    for (CollisionObject2D* o : bodies_)
      if (o && o->shape.bounds_at(o->pos_).intersects(grow(box, 1e-9))) fn(o);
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

// ---------------------------------------------------------------------------------------------
// Kinematic motion

std::optional<KinematicCollision2D> PhysicsWorld::cast_body(KinematicBody2D& body, Vec2 motion, bool apply) const {
  refresh_bodies();
  auto* self = const_cast<PhysicsWorld*>(this);
  Vec2 start = body.physics_position();
  Vec2 c0 = start + body.shape.offset;
  const double len = motion.length();

  struct Best {
    double t = INF;
    Vec2 normal;
    bool inside = false;
    CollisionObject2D* collider = nullptr;
    Vec2 centre;  // collider shape centre (wall cell centre for maps)
    Vec2 half;
    double radius = 0;
    bool circle = false;
  } best;

  auto consider = [&](const geom::RoundedRect& rr, CollisionObject2D* who, Vec2 centre, Vec2 half, double radius,
                      bool circle) {
    geom::SweepHit h;
    if (!geom::sweep(rr, c0, motion, h)) return;
    // Already overlapping: free to leave or to run along it, never to go deeper.
    if (h.started_inside && motion.dot(h.normal) >= -LEAVE_TOLERANCE * len) return;
    bool better = h.t < best.t || (h.t == best.t && best.collider && by_serial(who, best.collider));
    if (!better) return;
    best = {h.t, h.normal, h.started_inside, who, centre, half, radius, circle};
  };

  if (!body.disabled && len > 0.0) {
    Rect2 swept = grow(merge(body.shape.bounds_at(start), body.shape.bounds_at(start + motion)), CONTACT_MARGIN);
    for (TileMap* m : tile_maps_) {
      if (!m || m->disabled || !(body.collision_mask & m->collision_layer) || excepted(&body, m)) continue;
      WallCells w;
      if (!wall_range(*m, m->physics_position(), swept, w)) continue;
      Vec2 half{w.cs * 0.5, w.cs * 0.5};
      for (int y = w.y0; y <= w.y1; ++y)
        for (int x = w.x0; x <= w.x1; ++x) {
          if (!m->is_solid(x, y)) continue;
          Vec2 cc = cell_centre(w, x, y);
          consider(geom::minkowski_box(body.shape, cc, half), m, cc, half, 0.0, false);
        }
    }
    visit_bodies(swept, [&](CollisionObject2D* o) {
      if (o == &body || o->disabled || !(body.collision_mask & o->collision_layer) || excepted(&body, o)) return;
      Vec2 oc = o->pos_ + o->shape.offset;
      bool circ = o->shape.kind == Shape2D::Kind::Circle;
      consider(geom::minkowski(body.shape, o->shape, oc), o, oc, circ ? Vec2{} : o->shape.half_extents,
               circ ? o->shape.radius : 0.0, circ);
    });
  }

  if (!best.collider) {
    if (apply) {
      if (!body.parent2d_)
        body.position += motion;
      else
        body.set_global_position(body.global_position() + motion);
      self->update_body(&body);
    }
    return std::nullopt;
  }

  double t_safe = best.t;
  if (!best.inside) {
    double approach_speed = -motion.dot(best.normal);  // pixels toward the surface per unit t
    t_safe = approach_speed > 0.0 ? std::max(0.0, best.t - CONTACT_MARGIN / approach_speed) : 0.0;
  }
  KinematicCollision2D c;
  c.collider = best.collider;
  c.collider_id = best.collider->handle();
  c.normal = best.normal;
  c.travel = motion * t_safe;
  c.remainder = motion - c.travel;

  // Contact point on the collider's surface, with the mover at the moment of touching.
  Vec2 hit = c0 + motion * best.t;
  if (best.circle) {
    c.position = best.centre + best.normal * best.radius;
  } else if (body.shape.kind == Shape2D::Kind::Circle) {
    c.position = {std::clamp(hit.x, best.centre.x - best.half.x, best.centre.x + best.half.x),
                  std::clamp(hit.y, best.centre.y - best.half.y, best.centre.y + best.half.y)};
  } else {
    // Face against face: the middle of the shared stretch of the collider's face.
    auto mid = [](double a0, double a1, double b0, double b1) {
      double lo = std::max(a0, b0), hi = std::min(a1, b1);
      return lo <= hi ? (lo + hi) * 0.5 : std::clamp((a0 + a1) * 0.5, b0, b1);
    };
    Vec2 h = body.shape.half_extents;
    if (best.normal.x != 0.0 && best.normal.y == 0.0)
      c.position = {best.centre.x + best.normal.x * best.half.x,
                    mid(hit.y - h.y, hit.y + h.y, best.centre.y - best.half.y, best.centre.y + best.half.y)};
    else if (best.normal.y != 0.0 && best.normal.x == 0.0)
      c.position = {mid(hit.x - h.x, hit.x + h.x, best.centre.x - best.half.x, best.centre.x + best.half.x),
                    best.centre.y + best.normal.y * best.half.y};
    else
      c.position = {std::clamp(hit.x, best.centre.x - best.half.x, best.centre.x + best.half.x),
                    std::clamp(hit.y, best.centre.y - best.half.y, best.centre.y + best.half.y)};
  }

  if (apply) {
    if (!body.parent2d_)
      body.position += c.travel;
    else
      body.set_global_position(body.global_position() + c.travel);
    self->update_body(&body);
  }
  return c;
}

// ---------------------------------------------------------------------------------------------
// Queries

std::optional<RayHit> PhysicsWorld::intersect_ray(Vec2 from, Vec2 to, const ExcludeList& exclude, uint32_t mask) const {
  refresh_bodies();
  const Vec2 d = to - from;
  double best_t = INF;
  Vec2 best_n;
  CollisionObject2D* best_o = nullptr;
  const Shape2D point = Shape2D::circle(0.0);

  auto offer = [&](const geom::RoundedRect& rr, CollisionObject2D* who) {
    geom::SweepHit h;
    if (!geom::sweep(rr, from, d, h)) return;
    if (h.t < best_t || (h.t == best_t && best_o && by_serial(who, best_o))) {
      best_t = h.t;
      best_n = h.started_inside ? (d.length_squared() > 0 ? -d.normalized() : h.normal) : h.normal;
      best_o = who;
    }
  };

  // Walls: walk the cells the segment crosses, in order, and stop at the first solid one hit.
  for (TileMap* m : tile_maps_) {
    if (!m || m->disabled || !(mask & m->collision_layer) || excluded(m, exclude)) continue;
    if (m->width() == 0 || m->height() == 0 || m->cell_size <= 0) continue;
    const double cs = m->cell_size;
    const Vec2 origin = m->physics_position();
    const Vec2 half{cs * 0.5, cs * 0.5};
    // Clip to the map so the walk starts inside it.
    double t0 = 0.0, t1 = 1.0;
    const Vec2 lo = origin, hi = origin + Vec2{m->width() * cs, m->height() * cs};
    bool inside = true;
    for (int axis = 0; axis < 2 && inside; ++axis) {
      double p = axis ? from.y : from.x, dv = axis ? d.y : d.x;
      double l = axis ? lo.y : lo.x, h = axis ? hi.y : hi.x;
      if (dv == 0.0) {
        if (p < l || p > h) inside = false;
        continue;
      }
      double a = (l - p) / dv, b = (h - p) / dv;
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
      if (t0 > t1) inside = false;
    }
    if (!inside) continue;
    Vec2 p0 = from + d * t0 - origin;
    int cx = std::clamp(static_cast<int>(std::floor(p0.x / cs)), 0, m->width() - 1);
    int cy = std::clamp(static_cast<int>(std::floor(p0.y / cs)), 0, m->height() - 1);
    int sx = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0), sy = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
    Vec2 lf = from - origin;
    auto next_t = [&](int c, int s, double p, double dv) {
      if (s == 0) return INF;
      double edge = (s > 0 ? (c + 1) : c) * cs;
      return (edge - p) / dv;
    };
    double tx = next_t(cx, sx, lf.x, d.x), ty = next_t(cy, sy, lf.y, d.y);
    double dtx = sx ? cs / std::abs(d.x) : INF, dty = sy ? cs / std::abs(d.y) : INF;
    // A segment crosses at most width + height + 2 cells of the map.
    for (int guard = m->width() + m->height() + 4; guard > 0; --guard) {
      if (m->is_solid(cx, cy)) {
        Vec2 cc = origin + Vec2{(cx + 0.5) * cs, (cy + 0.5) * cs};
        double before = best_t;
        offer(geom::minkowski_box(point, cc, half), m);
        if (best_t < before && best_o == m) break;
      }
      if (std::min(tx, ty) > t1) break;
      // Exact diagonal corners: look at both neighbours before moving on, so no corner is skipped.
      if (tx == ty) {
        if (m->is_solid(cx + sx, cy) || m->is_solid(cx, cy + sy)) {
          for (Vec2i n : {Vec2i{cx + sx, cy}, Vec2i{cx, cy + sy}})
            if (m->is_solid(n.x, n.y))
              offer(geom::minkowski_box(point, origin + Vec2{(n.x + 0.5) * cs, (n.y + 0.5) * cs}, half), m);
        }
        cx += sx, cy += sy, tx += dtx, ty += dty;
      } else if (tx < ty) {
        cx += sx, tx += dtx;
      } else {
        cy += sy, ty += dty;
      }
      if (cx < 0 || cy < 0 || cx >= m->width() || cy >= m->height()) break;
    }
  }

  // Bodies: walk the broad-phase cells along the segment until a hit is nearer than the cell.
  {
    const double cs = SparseGrid::CELL;
    int cx = static_cast<int>(std::floor(from.x / cs)), cy = static_cast<int>(std::floor(from.y / cs));
    const int ex = static_cast<int>(std::floor(to.x / cs)), ey = static_cast<int>(std::floor(to.y / cs));
    int sx = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0), sy = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
    auto next_t = [&](int c, int s, double p, double dv) {
      if (s == 0) return INF;
      double edge = (s > 0 ? (c + 1) : c) * cs;
      return (edge - p) / dv;
    };
    double tx = next_t(cx, sx, from.x, d.x), ty = next_t(cy, sy, from.y, d.y);
    double dtx = sx ? cs / std::abs(d.x) : INF, dty = sy ? cs / std::abs(d.y) : INF;
    uint32_t stamp = ++stamp_;
    double cell_entry = 0.0;
    const int cells = std::abs(ex - cx) + std::abs(ey - cy) + 1;
    if (static_cast<size_t>(cells) > bodies_.size()) {
      // A walk longer than the body list: testing every body is cheaper.
      for (CollisionObject2D* o : bodies_)
        if (o && !o->disabled && (mask & o->collision_layer) && !excluded(o, exclude))
          offer(geom::minkowski(point, o->shape, o->pos_ + o->shape.offset), o);
    }
    for (int i = 0; i < cells && cell_entry <= best_t && static_cast<size_t>(cells) <= bodies_.size(); ++i) {
      // A body sits in every cell its box touches, so the first cell holding the hit point is
      // reached before any cell entered after that point.
      if (const auto* cell = grids_->bodies.cell(cx, cy)) {
        for (CollisionObject2D* o : *cell) {
          if (o->stamp_ == stamp) continue;
          o->stamp_ = stamp;
          if (o->disabled || !(mask & o->collision_layer) || excluded(o, exclude)) continue;
          offer(geom::minkowski(point, o->shape, o->pos_ + o->shape.offset), o);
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

  if (!best_o) return std::nullopt;
  return RayHit{best_o, best_o->handle(), from + d * best_t, best_n};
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

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::step(SceneTree& tree, double /*dt*/) {
  tree_ = &tree;
  compact();
  bodies_epoch_ = {};  // positions assigned during the tick are read now
  refresh_bodies();
  update_overlaps();
  for (size_t i = 0; i < rays_.size(); ++i) {
    RayCast2D* r = rays_[i];
    if (!r) continue;
    if (r->enabled)
      update_ray(*r);
    else
      r->colliding_ = false;
  }
}

}  // namespace td

namespace td {

void PhysicsWorld::update_overlaps() {
  CollisionGrids& g = *grids_;
  const size_t n = areas_.size();  // compacted: no holes
  g.pass.resize(n);
  g.area_items.clear();
  g.touch_mark.resize(n);
  const uint32_t pass_id = ++pass_id_;
  const bool paused = tree_ && tree_->paused;
  uint32_t target_layers = 0;  // layers of areas that others may see
  uint32_t wanted = 0;         // union of the masks of running areas

  std::vector<CollisionGrids::MapInfo>& maps = g.maps;
  maps.clear();
  for (TileMap* m : tile_maps_)
    if (m && !m->disabled && m->width() > 0 && m->height() > 0 && m->cell_size > 0)
      maps.push_back({m, m->physics_position(), double(m->cell_size), 1.0 / m->cell_size, m->width(), m->height()});

  // Cells of the body grid that hold a body, as a bitmap over the box they span: an area whose
  // cells miss it needs no body lookups at all.
  CellRange body_box;
  bool any_body = false;
  for (CollisionObject2D* b : bodies_) {
    if (!b || b->disabled || b->cell_x1_ < b->cell_x0_) continue;
    if (!any_body) {
      body_box = {b->cell_x0_, b->cell_y0_, b->cell_x1_, b->cell_y1_};
      any_body = true;
      continue;
    }
    body_box.x0 = std::min(body_box.x0, b->cell_x0_);
    body_box.y0 = std::min(body_box.y0, b->cell_y0_);
    body_box.x1 = std::max(body_box.x1, b->cell_x1_);
    body_box.y1 = std::max(body_box.y1, b->cell_y1_);
  }
  const int64_t bw = any_body ? int64_t(body_box.x1) - body_box.x0 + 1 : 0;
  const int64_t bh = any_body ? int64_t(body_box.y1) - body_box.y0 + 1 : 0;
  const bool use_bits = any_body && bw * bh <= DenseGrid::MAX_CELLS;  // else every area in the box asks
  g.body_bits.assign(use_bits ? static_cast<size_t>(bw * bh) : 0, 0);
  if (use_bits)
    for (CollisionObject2D* b : bodies_) {
      if (!b || b->disabled || b->cell_x1_ < b->cell_x0_) continue;
      for (int32_t y = b->cell_y0_; y <= b->cell_y1_; ++y)
        for (int32_t x = b->cell_x0_; x <= b->cell_x1_; ++x)
          g.body_bits[static_cast<size_t>((y - body_box.y0) * bw + (x - body_box.x0))] = 1;
    }
  g.near_bodies.clear();

  auto found = [&](Area2D* a, std::vector<CollisionObject2D*>& into, CollisionObject2D* o) {
    into.push_back(o);
    g.touch_mark[static_cast<size_t>(a->slot_)] = pass_id;
  };
  auto touches = [](const geom::RoundedRect& rr, const AreaPass& p) {
    return p.swept ? geom::segment_overlaps(rr, p.c0, p.d) : geom::contains(rr, p.c0);
  };

  // One visit per area: where it is, how it moved, the walls it meets (read from the grids) and
  // whether any body is near enough to look up.
  ParentMemo memo;
  constexpr size_t AHEAD = 8;  // areas live apart in memory: ask for the next ones early
  for (size_t i = 0; i < n; ++i) {
    if (i + AHEAD < n) prefetch_area(areas_[i + AHEAD]);
    Area2D* a = areas_[i];
    AreaPass& p = g.pass[i];
    const Vec2 cur = memo.global_of(a->parent2d_, a->position);
    a->pos_ = cur;
    const Vec2 motion = cur - a->prev_pos_;
    p.swept = !a->sweep_from_here_ && (motion.x != 0.0 || motion.y != 0.0) &&
              motion.length_squared() <= MAX_SWEEP * MAX_SWEEP;
    const Vec2 start = p.swept ? a->prev_pos_ : cur;
    p.c0 = start + a->shape.offset;
    p.d = p.swept ? motion : Vec2{};
    p.bounds = a->shape.bounds_at(cur);
    if (p.swept) p.bounds = merge(p.bounds, a->shape.bounds_at(start));
    p.active = a->monitoring && !a->disabled && (!paused || a->can_process());
    a->prev_pos_ = cur;
    a->sweep_from_here_ = false;
    if (a->disabled) continue;
    if (a->monitorable) target_layers |= a->collision_layer;
    if (!p.active) continue;
    wanted |= a->collision_mask;
    for (const CollisionGrids::MapInfo& mi : maps) {
      TileMap* m = mi.map;
      if (!(a->collision_mask & m->collision_layer) || excepted(a, m)) continue;
      const Vec2 lo = p.bounds.position - mi.origin, hi = p.bounds.end() - mi.origin;
      const int x0 = std::max(0, cell_floor(lo.x * mi.inv)), y0 = std::max(0, cell_floor(lo.y * mi.inv));
      const int x1 = std::min(mi.w - 1, cell_floor(hi.x * mi.inv)), y1 = std::min(mi.h - 1, cell_floor(hi.y * mi.inv));
      bool hit = false;
      for (int y = y0; y <= y1 && !hit; ++y)
        for (int x = x0; x <= x1 && !hit; ++x)
          hit = m->is_solid(x, y) &&
                touches(geom::minkowski_box(a->shape, mi.origin + Vec2{(x + 0.5) * mi.cs, (y + 0.5) * mi.cs},
                                            {mi.cs * 0.5, mi.cs * 0.5}),
                        p);
      if (hit) found(a, a->next_bodies_, m);
    }
    if (any_body) {
      CellRange cr = cells_of(p.bounds, SparseGrid::INV_CELL);
      const int32_t x0 = std::max(cr.x0, body_box.x0), y0 = std::max(cr.y0, body_box.y0);
      const int32_t x1 = std::min(cr.x1, body_box.x1), y1 = std::min(cr.y1, body_box.y1);
      bool near = false;
      for (int32_t y = y0; y <= y1 && !near; ++y)
        for (int32_t x = x0; x <= x1 && !near; ++x)
          near = !use_bits || g.body_bits[static_cast<size_t>((y - body_box.y0) * bw + (x - body_box.x0))];
      if (near) g.near_bodies.push_back(static_cast<uint32_t>(i));
    }
  }
  areas_epoch_ = {};  // the area grid is rebuilt for queries when first asked

  if (wanted) {
    // Bodies, looked up in the body grid by the few areas that came near one.
    for (uint32_t i : g.near_bodies) {
      Area2D* a = areas_[i];
      const AreaPass& p = g.pass[i];
      CellRange cr = cells_of(p.bounds, SparseGrid::INV_CELL);
      uint32_t stamp = ++stamp_;
      for (int32_t y = cr.y0; y <= cr.y1; ++y)
        for (int32_t x = cr.x0; x <= cr.x1; ++x) {
          const auto* cell = grids_->bodies.cell(x, y);
          if (!cell) continue;
          for (CollisionObject2D* b : *cell) {
            if (b->stamp_ == stamp) continue;
            b->stamp_ = stamp;
            if (b->disabled || !(a->collision_mask & b->collision_layer) || excepted(a, b)) continue;
            if (touches(geom::minkowski(a->shape, b->shape, b->pos_ + b->shape.offset), p))
              found(a, a->next_bodies_, b);
          }
        }
    }
    if (wanted & target_layers) {
      for (size_t i = 0; i < n; ++i)
        if (!areas_[i]->disabled) g.area_items.push_back({g.pass[i].bounds, static_cast<uint32_t>(i)});
      g.areas.build(g.area_items);
      areas_epoch_ = now();
    }
    // Areas seeing areas, where some mask asks for it.
    if ((wanted & target_layers) && !g.areas.empty()) {
      for (size_t i = 0; i < n; ++i) {
        Area2D* a = areas_[i];
        if (!g.pass[i].active || !(a->collision_mask & target_layers)) continue;
        const Vec2 ac = a->pos_ + a->shape.offset;
        CellRange cr = g.areas.range(a->shape.bounds_at(a->pos_));
        uint32_t stamp = ++stamp_;
        for (int32_t y = cr.y0; y <= cr.y1; ++y)
          for (int32_t x = cr.x0; x <= cr.x1; ++x)
            for (const uint32_t* it = g.areas.begin(x, y); it != g.areas.end(x, y); ++it) {
              Area2D* o = areas_[*it];
              if (o == a || o->stamp_ == stamp) continue;
              o->stamp_ = stamp;
              if (o->disabled || !o->monitorable || !(a->collision_mask & o->collision_layer) || excepted(a, o))
                continue;
              if (geom::contains(geom::minkowski(a->shape, o->shape, o->pos_ + o->shape.offset), ac))
                found(a, a->next_areas_, o);
            }
      }
    }
  }

  // Differences, recorded first and reported afterwards, so listeners see every set settled.
  g.events.clear();
  auto has = [](const std::vector<CollisionObject2D*>& v, CollisionObject2D* o) {
    return std::binary_search(v.begin(), v.end(), o, by_serial);
  };
  auto diff = [&](Area2D* a, std::vector<CollisionObject2D*>& old_set, std::vector<CollisionObject2D*>& new_set,
                  OverlapEvent::Kind exit_kind, OverlapEvent::Kind enter_kind) {
    if (old_set.empty() && new_set.empty()) return;
    if (new_set.size() > 1) std::sort(new_set.begin(), new_set.end(), by_serial);
    for (CollisionObject2D* o : old_set)
      if (!has(new_set, o)) {
        if (o->kind_ != CollisionObject2D::Kind::TileMap) std::erase(o->inside_areas_, a);
        g.events.push_back({a, a->handle(), o, o->handle(), exit_kind});
      }
    for (CollisionObject2D* o : new_set)
      if (!has(old_set, o)) {
        if (o->kind_ != CollisionObject2D::Kind::TileMap) o->inside_areas_.push_back(a);
        g.events.push_back({a, a->handle(), o, o->handle(), enter_kind});
      }
    old_set.swap(new_set);
    new_set.clear();
  };
  // Only areas that held something or found something can change; the rest are not visited.
  for (size_t i = 0; i < n; ++i) {
    if ((!g.occupied[i] && g.touch_mark[i] != pass_id) || !g.pass[i].active) continue;
    Area2D* a = areas_[i];
    diff(a, a->bodies_in_, a->next_bodies_, OverlapEvent::BodyExited, OverlapEvent::BodyEntered);
    diff(a, a->areas_in_, a->next_areas_, OverlapEvent::AreaExited, OverlapEvent::AreaEntered);
    g.occupied[i] = !a->bodies_in_.empty() || !a->areas_in_.empty();
  }

  // Listeners may add, move or remove objects; each report checks that both sides still stand.
  std::vector<OverlapEvent> events;
  events.swap(g.events);
  for (const OverlapEvent& e : events) {
    if (!alive(e.area, e.area_id) || e.area->world_ != this || !alive(e.other, e.other_id)) continue;
    switch (e.kind) {
      case OverlapEvent::BodyExited:
        e.area->body_exited.emit(e.other);
        break;
      case OverlapEvent::BodyEntered:
        if (e.area->overlaps_body(e.other)) e.area->body_entered.emit(e.other);
        break;
      case OverlapEvent::AreaExited:
        e.area->area_exited.emit(e.other);
        break;
      case OverlapEvent::AreaEntered:
        if (e.area->overlaps_area(e.other)) e.area->area_entered.emit(e.other);
        break;
    }
  }
  events.clear();
  if (g.events.empty()) g.events.swap(events);  // keep the buffer for the next tick
}

}  // namespace td
