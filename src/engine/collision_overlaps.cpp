// The overlap update of areas after each physics tick, and its reports.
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

// The fields the overlap update reads lie in a few cache lines of each area object.
void prefetch_area(const Area2D* a) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(&a->position);
  __builtin_prefetch(&a->shape);
  __builtin_prefetch(&a->collision_mask);  // with the flags and the world's bookkeeping after it
#else
  (void)a;
#endif
}

// Whether an area's path this tick (or its place, when it did not fly) meets a shape grown by it.
bool touches(const geom::RoundedRect& rr, const AreaPass& p) {
  return p.swept ? geom::segment_overlaps(rr, p.c0, p.d) : geom::contains(rr, p.c0);
}

}  // namespace

// What the steps of one overlap update hand to each other.
struct PhysicsWorld::OverlapPass {
  uint32_t id = 0;            // marks the areas that found something in this update
  bool paused = false;
  uint32_t target_layers = 0;  // layers of areas that others may see
  uint32_t wanted = 0;         // union of the masks of running areas
  // The box of body-grid cells that bodies covered since the last update, and whether `body_bits`
  // maps it (else every area in the box looks the bodies up).
  CellRange body_box;
  bool any_body = false;
  int64_t bw = 0, bh = 0;
  bool use_bits = false;
  double reach = 0.0;  // the farthest a body moved on either axis: how far to look around an area
};

void PhysicsWorld::update_overlaps() {
  CollisionGrids& g = *grids_;
  const size_t n = areas_.size();  // compacted: no holes
  g.pass.resize(n);
  g.area_items.clear();
  g.touch_mark.resize(n);
  OverlapPass pass;
  pass.id = ++pass_id_;
  pass.paused = tree_ && tree_->paused;
  collect_tile_maps();
  mark_body_cells(pass);
  place_areas(pass);
  areas_epoch_ = {};  // queries rebuild the area grid from fresh positions when first asked
  if (pass.wanted) {
    find_bodies(pass);
    if (pass.wanted & pass.target_layers) find_areas(pass);
  }
  record_overlap_changes(pass.id);
  report_overlap_changes();
}

Vec2 PhysicsWorld::recent_motion(const CollisionObject2D* b) {
  Vec2 m = b->pos_ - b->prev_pos_;
  return !b->sweep_from_here_ && m.length_squared() <= MAX_SWEEP * MAX_SWEEP ? m : Vec2{};
}

void PhysicsWorld::found_overlap(const OverlapPass& pass, Area2D* a, std::vector<CollisionObject2D*>& into,
                                 CollisionObject2D* o) {
  into.push_back(o);
  grids_->touch_mark[static_cast<size_t>(a->slot_)] = pass.id;
}

void PhysicsWorld::collect_tile_maps() {
  std::vector<CollisionGrids::MapInfo>& maps = grids_->maps;
  maps.clear();
  for (TileMap* m : tile_maps_)
    if (m && !m->disabled && m->width() > 0 && m->height() > 0 && m->cell_size > 0)
      maps.push_back({m, m->physics_position(), double(m->cell_size), 1.0 / m->cell_size, m->width(), m->height(),
                      m->physics_position() == Vec2{} && double(m->cell_size) == SparseGrid::CELL});
}

// Cells of the body grid that a body covered since the last update, as a bitmap over the box
// they span: an area whose cells miss it needs no body lookups at all.
void PhysicsWorld::mark_body_cells(OverlapPass& pass) {
  CollisionGrids& g = *grids_;
  CellRange& body_box = pass.body_box;
  g.body_cells.assign(bodies_.size(), CellRange{});
  for (size_t k = 0; k < bodies_.size(); ++k) {
    const CollisionObject2D* b = bodies_[k];
    if (!b || b->disabled) continue;
    const Vec2 mb = recent_motion(b);
    Rect2 box = b->shape.bounds_at(b->pos_);
    if (mb.x != 0.0 || mb.y != 0.0) box = merge(box, b->shape.bounds_at(b->pos_ - mb));
    pass.reach = std::max(pass.reach, std::max(std::abs(mb.x), std::abs(mb.y)));
    const CellRange c = cells_of(box, SparseGrid::INV_CELL);
    g.body_cells[k] = c;
    if (!pass.any_body) {
      body_box = c;
      pass.any_body = true;
      continue;
    }
    body_box.x0 = std::min(body_box.x0, c.x0);
    body_box.y0 = std::min(body_box.y0, c.y0);
    body_box.x1 = std::max(body_box.x1, c.x1);
    body_box.y1 = std::max(body_box.y1, c.y1);
  }
  pass.bw = pass.any_body ? int64_t(body_box.x1) - body_box.x0 + 1 : 0;
  pass.bh = pass.any_body ? int64_t(body_box.y1) - body_box.y0 + 1 : 0;
  pass.use_bits = pass.any_body && pass.bw * pass.bh <= DenseGrid::MAX_CELLS;
  g.body_bits.assign(pass.use_bits ? static_cast<size_t>(pass.bw * pass.bh) : 0, 0);
  if (pass.use_bits)
    for (const CellRange& c : g.body_cells)
      for (int32_t y = c.y0; y <= c.y1; ++y)
        for (int32_t x = c.x0; x <= c.x1; ++x)
          g.body_bits[static_cast<size_t>((y - body_box.y0) * pass.bw + (x - body_box.x0))] = 1;
  g.near_bodies.clear();
}

// Per area, so kept inline in the visit.
// `cells` are the body grid's cells under the area's box: a map laid on that same grid (at the
// origin, cells of the grid's size, as the levels' are) reads its cells from them instead of
// working them out again.
inline void PhysicsWorld::touch_walls(const OverlapPass& pass, Area2D* a, const AreaPass& p, const CellRange& cells) {
  for (const CollisionGrids::MapInfo& mi : grids_->maps) {
    TileMap* m = mi.map;
    if (!(a->collision_mask & m->collision_layer) || excepted(a, m)) continue;
    CellRange c = cells;
    if (!mi.on_body_grid) {
      const Vec2 lo = p.bounds.position - mi.origin, hi = p.bounds.end() - mi.origin;
      c = {cell_floor(lo.x * mi.inv), cell_floor(lo.y * mi.inv), cell_floor(hi.x * mi.inv), cell_floor(hi.y * mi.inv)};
    }
    const int x0 = std::max(0, c.x0), y0 = std::max(0, c.y0);
    const int x1 = std::min(mi.w - 1, c.x1), y1 = std::min(mi.h - 1, c.y1);
    bool hit = false;
    for (int y = y0; y <= y1 && !hit; ++y)
      for (int x = x0; x <= x1 && !hit; ++x)
        hit = m->is_solid(x, y) &&
              touches(geom::minkowski_box(a->shape, mi.origin + Vec2{(x + 0.5) * mi.cs, (y + 0.5) * mi.cs},
                                          {mi.cs * 0.5, mi.cs * 0.5}),
                      p);
    if (hit) found_overlap(pass, a, a->next_bodies_, m);
  }
}

inline bool PhysicsWorld::near_a_body(const OverlapPass& pass, const CellRange& cr) const {
  const CellRange& body_box = pass.body_box;
  const int32_t x0 = std::max(cr.x0, body_box.x0), y0 = std::max(cr.y0, body_box.y0);
  const int32_t x1 = std::min(cr.x1, body_box.x1), y1 = std::min(cr.y1, body_box.y1);
  bool near = false;
  for (int32_t y = y0; y <= y1 && !near; ++y)
    for (int32_t x = x0; x <= x1 && !near; ++x)
      near = !pass.use_bits || grids_->body_bits[static_cast<size_t>((y - body_box.y0) * pass.bw + (x - body_box.x0))];
  return near;
}

// One visit per area: where it is, how it moved, the walls it meets (read from the grids) and
// whether any body is near enough to look up.
void PhysicsWorld::place_areas(OverlapPass& pass) {
  CollisionGrids& g = *grids_;
  const size_t n = areas_.size();
  ParentMemo memo;
  constexpr size_t AHEAD = 8;  // areas live apart in memory: ask for the next ones early
  for (size_t i = 0; i < n; ++i) {
    if (i + AHEAD < n) prefetch_area(areas_[i + AHEAD]);
    Area2D* a = areas_[i];
    AreaPass& p = g.pass[i];
    const Vec2 cur = memo.global_of(a->parent2d_, a->position);
    p.cur = cur;
    const Vec2 motion = cur - a->prev_pos_;
    p.swept = !a->sweep_from_here_ && (motion.x != 0.0 || motion.y != 0.0) &&
              motion.length_squared() <= MAX_SWEEP * MAX_SWEEP;
    const Vec2 start = p.swept ? a->prev_pos_ : cur;
    p.c0 = start + a->shape.offset;
    p.d = p.swept ? motion : Vec2{};
    p.bounds = a->shape.bounds_at(cur);
    if (p.swept) p.bounds = merge(p.bounds, a->shape.bounds_at(start));
    p.active = a->monitoring && !a->disabled && (!pass.paused || a->can_process());
    a->prev_pos_ = cur;
    a->sweep_from_here_ = false;
    if (a->disabled) continue;
    if (a->monitorable) pass.target_layers |= a->collision_layer;
    if (!p.active) continue;
    pass.wanted |= a->collision_mask;
    const CellRange cells = cells_of(p.bounds, SparseGrid::INV_CELL);
    touch_walls(pass, a, p, cells);
    if (pass.any_body && near_a_body(pass, cells)) g.near_bodies.push_back(static_cast<uint32_t>(i));
  }
}

// Bodies, looked up in the body grid by the few areas that came near one.
void PhysicsWorld::find_bodies(const OverlapPass& pass) {
  CollisionGrids& g = *grids_;
  for (uint32_t i : g.near_bodies) {
    Area2D* a = areas_[i];
    const AreaPass& p = g.pass[i];
    CellRange cr = cells_of(grow(p.bounds, pass.reach), SparseGrid::INV_CELL);
    uint32_t stamp = ++stamp_;
    for (int32_t y = cr.y0; y <= cr.y1; ++y)
      for (int32_t x = cr.x0; x <= cr.x1; ++x) {
        const auto* cell = g.bodies.cell(x, y);
        if (!cell) continue;
        for (CollisionObject2D* b : *cell) {
          if (b->stamp_ == stamp) continue;
          b->stamp_ = stamp;
          if (b->disabled || !(a->collision_mask & b->collision_layer) || excepted(a, b)) continue;
          // Swept in the body's frame: what counts is how the two moved relative to each other,
          // so a fast body crossing a still area is caught as surely as a fast shot.
          const geom::RoundedRect rr = geom::minkowski(a->shape, b->shape, b->pos_ + b->shape.offset);
          const Vec2 mb = recent_motion(b);
          const bool hit = (p.swept || mb.x != 0.0 || mb.y != 0.0) ? geom::segment_overlaps(rr, p.c0 + mb, p.d - mb)
                                                                    : geom::contains(rr, p.c0);
          if (hit) found_overlap(pass, a, a->next_bodies_, b);
        }
      }
  }
}

// Areas seeing areas, for the masks that ask for some area's layer.
void PhysicsWorld::find_areas(const OverlapPass& pass) {
  CollisionGrids& g = *grids_;
  const size_t n = areas_.size();
  for (size_t i = 0; i < n; ++i)
    if (!areas_[i]->disabled) g.area_items.push_back({g.pass[i].bounds, static_cast<uint32_t>(i)});
  g.areas.build(g.area_items);
  if (g.areas.empty()) return;
  for (size_t i = 0; i < n; ++i) {
    Area2D* a = areas_[i];
    if (!g.pass[i].active || !(a->collision_mask & pass.target_layers)) continue;
    const Vec2 ac = g.pass[i].cur + a->shape.offset;
    CellRange cr = g.areas.range(a->shape.bounds_at(g.pass[i].cur));
    uint32_t stamp = ++stamp_;
    for (int32_t y = cr.y0; y <= cr.y1; ++y)
      for (int32_t x = cr.x0; x <= cr.x1; ++x)
        for (const uint32_t* it = g.areas.begin(x, y); it != g.areas.end(x, y); ++it) {
          Area2D* o = areas_[*it];
          if (o == a || o->stamp_ == stamp) continue;
          o->stamp_ = stamp;
          if (o->disabled || !o->monitorable || !(a->collision_mask & o->collision_layer) || excepted(a, o))
            continue;
          if (geom::contains(geom::minkowski(a->shape, o->shape, g.pass[*it].cur + o->shape.offset), ac))
            found_overlap(pass, a, a->next_areas_, o);
        }
  }
}

// Differences, recorded first and reported afterwards, so listeners see every set settled. Only
// areas that held something or found something can change; the rest are not visited.
void PhysicsWorld::record_overlap_changes(uint32_t pass_id) {
  CollisionGrids& g = *grids_;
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
  const size_t n = areas_.size();
  for (size_t i = 0; i < n; ++i) {
    if ((!g.occupied[i] && g.touch_mark[i] != pass_id) || !g.pass[i].active) continue;
    Area2D* a = areas_[i];
    diff(a, a->bodies_in_, a->next_bodies_, OverlapEvent::BodyExited, OverlapEvent::BodyEntered);
    diff(a, a->areas_in_, a->next_areas_, OverlapEvent::AreaExited, OverlapEvent::AreaEntered);
    g.occupied[i] = !a->bodies_in_.empty() || !a->areas_in_.empty();
  }
}

// Listeners may add, move or remove objects; each report checks that both sides still stand.
void PhysicsWorld::report_overlap_changes() {
  CollisionGrids& g = *grids_;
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
