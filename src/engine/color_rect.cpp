/*
 * Fills the node's rectangle, drawing nothing unless both sizes are positive.
 */
#include "engine/color_rect.hpp"

#include "engine/canvas.hpp"

namespace td {

void ColorRect::_draw(Canvas& canvas) const {
  if (size.x > 0 && size.y > 0) canvas.draw_rect(Rect2{{0, 0}, size}, color);
}

}  // namespace td
