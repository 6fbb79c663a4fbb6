#pragma once
// A filled rectangle from the node's origin (fades, backgrounds, bars without pictures).
#include "engine/node2d.hpp"

namespace td {

class ColorRect : public Node2D {
 public:
  explicit ColorRect(std::string name = "ColorRect", Vec2 size = {}, Color color = {})
      : Node2D(std::move(name)), size(size), color(color) {}

  Vec2 size;
  Color color;

  void _draw(Canvas& canvas) const override;
};

}  // namespace td
