/*
 * Ties a collision object's registration in the physics world to its time in the scene tree, and
 * keeps its list of exceptions. Entering caches the parent used for placement before the world
 * adds the object; leaving removes it from the world before that parent is dropped.
 */
#include "engine/collision_object.hpp"

#include <algorithm>

#include "engine/physics_world.hpp"
#include "engine/scene_tree.hpp"

namespace td {

void CollisionObject2D::_engine_enter_tree() {
  parent2d_ = parent_2d();
  if (SceneTree* t = get_tree(); t && t->physics) t->physics->add(this);
}

void CollisionObject2D::_engine_exit_tree() {
  if (world_) world_->remove(this);
  parent2d_ = nullptr;
}

Vec2 CollisionObject2D::physics_position() const {
  if (!world_) return global_position();
  return parent2d_ ? parent2d_->get_global_transform().xform(position) : position;
}

void CollisionObject2D::force_update_transform() {
  if (world_) world_->update_body(this);
}

void CollisionObject2D::add_collision_exception_with(const Node* other) {
  if (!other || has_collision_exception_with(other)) return;
  // Holds a handle, not a pointer, so the list does not own or dereference the other node.
  exceptions_.push_back(other->handle());
  has_exceptions_ = true;
}

void CollisionObject2D::remove_collision_exception_with(const Node* other) {
  if (!other) return;
  std::erase(exceptions_, other->handle());
  has_exceptions_ = !exceptions_.empty();
}

bool CollisionObject2D::has_collision_exception_with(const Node* other) const {
  // The flag mirrors whether the list is non-empty, sparing most calls the search.
  if (!other || !has_exceptions_) return false;
  return std::find(exceptions_.begin(), exceptions_.end(), other->handle()) != exceptions_.end();
}

}  // namespace td
