/*
 * Keeps the registry of collision objects and rays and brings it up to date once per step.
 * Registered objects sit in slot-indexed vectors; bodies are also filed in a sparse grid by the
 * cells their bounds cover. Removal leaves a null in the slot, and the next step first closes the
 * gaps, then rereads body positions, updates overlaps, stores the positions as the start for the
 * next step and updates the enabled rays last. An object leaving the world also makes the areas
 * that held it emit their exit signals at once.
 */
#include "engine/physics_world.hpp"

#include <algorithm>

#include "engine/area.hpp"
#include "engine/collision_internal.hpp"
#include "engine/ray_cast.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tile_map.hpp"

namespace td {

using namespace collision;

PhysicsWorld::PhysicsWorld() : grids_(std::make_unique<CollisionGrids>()) {}
PhysicsWorld::~PhysicsWorld() = default;

size_t PhysicsWorld::body_count() const {
  // Removed bodies leave null slots until compact runs, so the vector's size could count too many.
  return static_cast<size_t>(std::count_if(bodies_.begin(), bodies_.end(), [](auto* b) { return b; }));
}

// ---------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::add(CollisionObject2D* obj) {
  // An object belongs to at most one world at a time; adding it again changes nothing.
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
      // The cells are remembered so that a later erase names exactly the range that was inserted.
      obj->cell_x0_ = r.x0, obj->cell_y0_ = r.y0, obj->cell_x1_ = r.x1, obj->cell_y1_ = r.y1;
      break;
    }
    case CollisionObject2D::Kind::Area:
      obj->slot_ = static_cast<int32_t>(areas_.size());
      areas_.push_back(static_cast<Area2D*>(obj));
      // One flag per slot of areas_, so both vectors must grow, shrink and shift together.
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
      // Nulled rather than erased, so the other bodies' slot_ values stay right until compact
      // renumbers them.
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
  // Comes last, when obj is already unregistered: a listener that removes it again returns at the
  // first check.
  emit_exits_for(obj);
}

// Works in two passes: first obj is taken out of each area's list and the area's handle is noted,
// then the signals go out. Listeners thus run with the lists already settled, and the loop reads
// its own copy of the holders.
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
    // An earlier listener may have freed or removed a later area; alive is asked first because
    // h.area may no longer be readable.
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
  // The last test compares the slot's content, so a ray registered in another world is not removed
  // here by its number alone.
  if (!ray || ray->slot_ < 0 || static_cast<size_t>(ray->slot_) >= rays_.size() || rays_[static_cast<size_t>(ray->slot_)] != ray)
    return;
  rays_[static_cast<size_t>(ray->slot_)] = nullptr;
  ray->slot_ = -1;
  ++holes_;
}

// Slots change here, so no slot number may be kept across a step. For areas [A, null, C] with
// flags [1, 0, 1], C moves to slot 1 and its flag follows, giving [A, C] and [1, 1].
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

// Takes a global position the caller has already worked out. The grid is touched just when the
// covered cells change, so a small move inside the same cells costs no erase and insert.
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

bool PhysicsWorld::excepted(const CollisionObject2D* a, const CollisionObject2D* b) {
  // The flags skip the lookups for pairs without exceptions; an exception listed on either side is
  // enough.
  return (a->has_exceptions_ || b->has_exceptions_) &&
         (a->has_collision_exception_with(b) || b->has_collision_exception_with(a));
}

bool PhysicsWorld::excluded(const CollisionObject2D* other, const ExcludeList& exclude) const {
  for (const Node* n : exclude)
    if (n == other) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::step(SceneTree& tree, double /*dt*/) {
  tree_ = &tree;
  compact();
  bodies_epoch_ = {};  // positions assigned during the tick are read now
  refresh_bodies();
  update_overlaps();
  // Bodies' sweeps against areas run from here next time.
  for (CollisionObject2D* b : bodies_)
    if (b) {
      b->prev_pos_ = b->pos_;
      b->sweep_from_here_ = false;
    }
  for (size_t i = 0; i < rays_.size(); ++i) {
    RayCast2D* r = rays_[i];
    if (!r) continue;
    // Rays come after refresh_bodies, so they meet this tick's positions; a disabled ray drops its
    // hit instead of keeping an old one.
    if (r->enabled)
      update_ray(*r);
    else
      r->colliding_ = false;
  }
}

}  // namespace td
