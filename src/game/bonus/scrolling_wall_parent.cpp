/*
 * Shifts the direct children that have a 2D position and skips the others.
 */
#include "game/bonus/scrolling_wall_parent.hpp"

namespace game {

void ScrollingWallParent::_physics_process(double /*dt*/) {
  for (const auto& child : get_children()) {
    auto* piece = dynamic_cast<td::Node2D*>(child.get());
    if (!piece) continue;
    piece->position.x -= scrolling_speed;
    // Adding the band width keeps the overshoot, and so the spacing: -65 becomes 703.
    if (piece->position.x < WRAP_BELOW_X) piece->position.x += BAND_WIDTH;
  }
}

}  // namespace game
