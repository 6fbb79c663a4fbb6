#pragma once
// The round meter: a full ring in the back colour, then the filled arc clockwise from the top.
#include "engine/node2d.hpp"

namespace td {

class RingProgress : public Node2D {
 public:
  explicit RingProgress(std::string name = "RingProgress") : Node2D(std::move(name)) {}

  double ratio = 0.0;  // clamped to [0, 1] when drawn
  double inner_radius = 10.0, outer_radius = 14.0;
  double start_angle = -PI / 2;  // top of the ring
  Color fill_color = Color::hex("#7cd3f2");
  Color back_color = Color::hex("#2a2a3a");

  void _draw(Canvas& canvas) const override;
};

}  // namespace td
