#include "engine/collision_object.hpp"

#include <algorithm>

#include "engine/physics_world.hpp"
#include "engine/scene_tree.hpp"

namespace td {

void CollisionObject2D::_engine_enter_tree() {
  ancestors_.clear();
  for (const Node2D* p = parent_2d(); p; p = p->parent_2d()) ancestors_.push_back(p);
  if (SceneTree* t = get_tree(); t && t->physics) t->physics->add(this);
}

void CollisionObject2D::_engine_exit_tree() {
  if (world_) world_->remove(this);
  ancestors_.clear();
}

Vec2 CollisionObject2D::physics_position() const {
  if (!world_) return global_position();
  Vec2 p = position;
  for (const Node2D* a : ancestors_) {
    if (a->rotation != 0.0 || a->scale.x != 1.0 || a->scale.y != 1.0) return global_position();
    p += a->position;
  }
  return p;
}

void CollisionObject2D::force_update_transform() {
  if (world_) world_->update_body(this);
}

void CollisionObject2D::add_collision_exception_with(const Node* other) {
  if (!other || has_collision_exception_with(other)) return;
  exceptions_.push_back(other->handle());
}

void CollisionObject2D::remove_collision_exception_with(const Node* other) {
  if (!other) return;
  std::erase(exceptions_, other->handle());
}

bool CollisionObject2D::has_collision_exception_with(const Node* other) const {
  if (!other) return false;
  return std::find(exceptions_.begin(), exceptions_.end(), other->handle()) != exceptions_.end();
}

}  // namespace td
