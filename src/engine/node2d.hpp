#pragma once
// A node with a place on the canvas. Transforms chain through Node2D ancestors; a Node2D whose
// parent is not a Node2D (a CanvasLayer, a plain Node) is placed relative to its canvas.
#include "engine/math.hpp"
#include "engine/node.hpp"

namespace td { class Canvas; }

namespace td {

class Node2D : public Node {
 public:
  explicit Node2D(std::string name = "Node2D") : Node(std::move(name)) { canvas_role_ = CanvasRole::Item; }

  Vec2 position;
  double rotation = 0.0;  // radians, clockwise on screen (y grows downward)
  Vec2 scale{1.0, 1.0};
  int z_index = 0;
  bool z_as_relative = true;
  bool visible = true;
  Color modulate;       // tint, multiplied down the tree
  Color self_modulate;  // tint of this node's own picture only, not its children's

  Transform2D get_transform() const { return Transform2D::make(position, rotation, scale); }
  Transform2D get_global_transform() const;
  Vec2 global_position() const;
  void set_global_position(Vec2 p);
  double global_rotation() const;
  Vec2 to_global(Vec2 local) const { return get_global_transform().xform(local); }
  Vec2 to_local(Vec2 global) const { return get_global_transform().affine_inverse().xform(global); }
  void look_at(Vec2 global_point);

  bool is_visible_in_tree() const;
  Color global_modulate() const;
  int global_z_index() const;

  // Draws this node's own picture (not its children's) in local coordinates.
  virtual void _draw(Canvas& /*canvas*/) const {}

  // Nearest Node2D ancestor, null when this node is placed on its canvas directly.
  Node2D* parent_2d() const {
    Node* p = get_parent();
    return p && p->is_node2d() ? static_cast<Node2D*>(p) : nullptr;
  }
};

}  // namespace td
