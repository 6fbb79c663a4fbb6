#include "engine/kinematic_body.hpp"

#include "engine/physics_world.hpp"
#include "engine/scene_tree.hpp"

namespace td {

std::optional<KinematicCollision2D> KinematicBody2D::move_and_collide(Vec2 motion) {
  // A motion that is not a number would carry the body off the map for good.
  if (!motion.is_finite()) return std::nullopt;
  PhysicsWorld* w = get_tree() ? get_tree()->physics.get() : nullptr;
  if (!w) {
    position += motion;  // outside a tree nothing can stop it
    return std::nullopt;
  }
  return w->cast_body(*this, motion, true);
}

bool KinematicBody2D::test_move(Vec2 motion) const {
  PhysicsWorld* w = get_tree() ? get_tree()->physics.get() : nullptr;
  if (!w || !motion.is_finite()) return false;
  return w->cast_body(const_cast<KinematicBody2D&>(*this), motion, false).has_value();
}

Vec2 KinematicBody2D::move_and_slide(Vec2 velocity, int max_slides) {
  slides_.clear();
  if (!velocity.is_finite()) return {};
  Vec2 motion = velocity * SceneTree::PHYSICS_DT;
  Vec2 v = velocity;
  for (int i = 0; i < max_slides; ++i) {
    if (motion.x == 0.0 && motion.y == 0.0) break;
    std::optional<KinematicCollision2D> c = move_and_collide(motion);
    if (!c) break;
    slides_.push_back(*c);
    motion = c->remainder.slide(c->normal);
    v = v.slide(c->normal);
    // A slide turned back against the request (an acute pocket) would only jitter.
    if (motion.dot(velocity) <= 0.0) break;
  }
  return v;
}

}  // namespace td
