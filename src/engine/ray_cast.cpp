/*
 * Registers the probe with the tree's physics world while it is inside the tree, and leaves the
 * casting itself to that world.
 */
#include "engine/ray_cast.hpp"

#include <algorithm>

#include "engine/physics_world.hpp"
#include "engine/scene_tree.hpp"

namespace td {

void RayCast2D::_engine_enter_tree() {
  if (SceneTree* t = get_tree(); t && t->physics) t->physics->add_ray(this);
}

void RayCast2D::_engine_exit_tree() {
  if (SceneTree* t = get_tree(); t && t->physics) t->physics->remove_ray(this);
}

void RayCast2D::add_exception(const Node* node) {
  if (node && std::find(exceptions_.begin(), exceptions_.end(), node->handle()) == exceptions_.end())
    exceptions_.push_back(node->handle());
}

void RayCast2D::force_raycast_update() {
  SceneTree* t = get_tree();
  if (!t || !t->physics) {
    // Outside a tree the probe reports no collider; the last point and normal are kept.
    colliding_ = false;
    return;
  }
  t->physics->update_ray(*this);
}

}  // namespace td
