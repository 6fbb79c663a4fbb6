/*
 * Composes transform, tint, z and visibility from a node and its ancestors, recomputed on each
 * call with nothing cached. All but visibility climb no further than the first parent that is not
 * a Node2D.
 */
#include "engine/node2d.hpp"

#include "engine/canvas_layer.hpp"

namespace td {

Transform2D Node2D::get_global_transform() const {
  Transform2D t = get_transform();
  for (const Node2D* p = parent_2d(); p; p = p->parent_2d()) t = p->get_transform() * t;
  return t;
}

Vec2 Node2D::global_position() const {
  const Node2D* p = parent_2d();
  return p ? p->get_global_transform().xform(position) : position;
}

void Node2D::set_global_position(Vec2 g) {
  const Node2D* p = parent_2d();
  // position is relative to the parent, so the wanted point is taken back through the parent's
  // global transform.
  position = p ? p->get_global_transform().affine_inverse().xform(g) : g;
}

double Node2D::global_rotation() const { return get_global_transform().rotation(); }

void Node2D::look_at(Vec2 global_point) {
  double parent_rot = 0.0;
  if (const Node2D* p = parent_2d()) parent_rot = p->global_rotation();
  rotation = (global_point - global_position()).angle() - parent_rot;
}

bool Node2D::is_visible_in_tree() const {
  // Walks plain Nodes too, unlike parent_2d, so a hidden Node2D above a plain Node still hides
  // this one.
  for (const Node* n = this; n; n = n->get_parent()) {
    if (n->is_node2d() && !static_cast<const Node2D*>(n)->visible) return false;
    if (n->canvas_role() == CanvasRole::Layer && !static_cast<const CanvasLayer*>(n)->visible) return false;
  }
  return true;
}

Color Node2D::global_modulate() const {
  Color c = modulate;
  for (const Node2D* p = parent_2d(); p; p = p->parent_2d()) c = p->modulate * c;
  return c;
}

int Node2D::global_z_index() const {
  int z = z_index;
  if (!z_as_relative) return z;
  for (const Node2D* p = parent_2d(); p; p = p->parent_2d()) {
    // With own z 2, a parent at 5 that is not relative and a grandparent at 10, the result is 7.
    z += p->z_index;
    if (!p->z_as_relative) break;
  }
  return z;
}

}  // namespace td
