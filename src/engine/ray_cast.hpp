#pragma once
// A ray probe from the node's global position to its transform applied to cast_to. Updated after
// every physics tick while enabled; force_raycast_update() casts at once. Areas never block it.
#include <vector>

#include "engine/collision_object.hpp"
#include "engine/node2d.hpp"

namespace td {

class RayCast2D : public Node2D {
 public:
  explicit RayCast2D(std::string name = "RayCast2D") : Node2D(std::move(name)) {}

  bool enabled = true;
  Vec2 cast_to{0, 50};
  uint32_t collision_mask = 1;
  bool exclude_parent = true;

  void add_exception(const Node* node);

  void force_raycast_update();
  bool is_colliding() const { return colliding_; }
  // Null once the collider is gone, even between updates.
  Node* get_collider() const { return colliding_ ? HandleTable::instance().lookup(collider_) : nullptr; }
  Vec2 get_collision_point() const { return point_; }
  Vec2 get_collision_normal() const { return normal_; }

 protected:
  void _engine_enter_tree() override;
  void _engine_exit_tree() override;

 private:
  friend class PhysicsWorld;
  int32_t slot_ = -1;
  std::vector<ObjectId> exceptions_;
  bool colliding_ = false;
  ObjectId collider_;
  Vec2 point_, normal_;
};

}  // namespace td
