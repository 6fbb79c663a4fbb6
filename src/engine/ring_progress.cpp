/*
 * Paints two rings of equal radii, fill last so it lies over the back; a ratio at or below zero
 * leaves the back ring alone.
 */
#include "engine/ring_progress.hpp"

#include <algorithm>

#include "engine/canvas.hpp"

namespace td {

void RingProgress::_draw(Canvas& canvas) const {
  canvas.draw_ring({0, 0}, inner_radius, outer_radius, start_angle, 1.0, back_color);
  double r = std::clamp(ratio, 0.0, 1.0);
  if (r > 0.0) canvas.draw_ring({0, 0}, inner_radius, outer_radius, start_angle, r, fill_color);
}

}  // namespace td
