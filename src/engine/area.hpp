#pragma once
// An overlap region. After each physics tick it compares what it overlaps now with what it
// overlapped after the previous tick and reports the difference, area by area in the order they
// entered the tree, leavers before newcomers, each group in the others' order of entry.
// A paused or switched-off area (disabled, or monitoring false) reports nothing and keeps its
// last sets; when it runs again it catches up. An object leaving the tree while inside an area is
// reported as exited at once, while it is still whole. A tile map counts as a body.
// An area that moves by having its position set sweeps its shape from its previous place to the
// new one against walls, and against bodies along their motion relative to it, so neither a fast
// shot nor a fast body can skip a thin target within one tick.
#include <vector>

#include "engine/collision_object.hpp"
#include "engine/signal.hpp"

namespace td {

class Area2D : public CollisionObject2D {
 public:
  explicit Area2D(std::string name = "Area2D") : CollisionObject2D(std::move(name), Kind::Area) {}

  using CollisionObject2D::monitoring;   // reports what enters and leaves it
  using CollisionObject2D::monitorable;  // other areas can see it

  Signal<Node*> body_entered;
  Signal<Node*> body_exited;
  Signal<Node*> area_entered;
  Signal<Node*> area_exited;

  // As of the last update, in order of entry into the tree. Pointers are valid this frame only.
  std::vector<Node*> get_overlapping_bodies() const;
  std::vector<Node*> get_overlapping_areas() const;
  bool overlaps_body(const Node* body) const;
  bool overlaps_area(const Node* area) const;

 private:
  friend class PhysicsWorld;
  std::vector<CollisionObject2D*> bodies_in_;  // sorted by registration serial
  std::vector<CollisionObject2D*> areas_in_;
  std::vector<CollisionObject2D*> next_bodies_;  // scratch of the running update
  std::vector<CollisionObject2D*> next_areas_;
};

}  // namespace td
