#pragma once
// A holder of scenery pieces 64 pixels wide set side by side: every physics tick each piece moves
// left by scrolling_speed, and one that has gone past the left end comes back at the right end, so
// twelve pieces over 768 pixels make an endless band running faster than the far scenery.
#include "engine/node2d.hpp"

namespace game {

class ScrollingWallParent : public td::Node2D {
 public:
  static constexpr double PIECE_WIDTH = 64.0;
  static constexpr double BAND_WIDTH = 768.0;  // 704 on show plus one piece out of sight
  static constexpr double WRAP_BELOW_X = -PIECE_WIDTH;

  ScrollingWallParent() : td::Node2D("ScrollingWallParent") {}

  double scrolling_speed = 2.2;  // pixels per tick, whatever the frame rate

  void _physics_process(double dt) override;
};

}  // namespace game
