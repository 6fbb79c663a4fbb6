#pragma once
// Draws its children in order of their y position (lower on screen in front), ties in tree order.
// Only the drawing order changes: updates still run in tree order.
#include "engine/node2d.hpp"

namespace td {

class YSort : public Node2D {
 public:
  explicit YSort(std::string name = "YSort") : Node2D(std::move(name)) { canvas_role_ = CanvasRole::YSort; }
  bool sort_enabled = true;
};

}  // namespace td
