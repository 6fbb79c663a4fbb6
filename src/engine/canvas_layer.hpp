#pragma once
// A separate drawing layer in screen space: its Node2D children ignore the camera and draw above
// the world (layer 0) when `layer` is positive, below it when negative. Transforms, tint and z of
// nodes above the layer do not reach into it.
#include "engine/math.hpp"
#include "engine/node.hpp"

namespace td {

class CanvasLayer : public Node {
 public:
  explicit CanvasLayer(std::string name = "CanvasLayer", int layer = 1) : Node(std::move(name)), layer(layer) {
    canvas_role_ = CanvasRole::Layer;
  }

  int layer = 1;
  Vec2 offset;
  double rotation = 0.0;
  Vec2 scale{1.0, 1.0};
  bool visible = true;

  Transform2D get_transform() const { return Transform2D::make(offset, rotation, scale); }
};

}  // namespace td
