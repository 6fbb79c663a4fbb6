#pragma once
// A body that never moves by itself: crates, merchants' counters, pillars.
#include "engine/collision_object.hpp"

namespace td {

class StaticBody2D : public CollisionObject2D {
 public:
  explicit StaticBody2D(std::string name = "StaticBody2D") : CollisionObject2D(std::move(name), Kind::Static) {}
};

}  // namespace td
