#pragma once
// A see-through ink plate under a display text, sized to the text every frame, so the text reads
// on the white tiles of the Laboratory as well as on the dark stone of the catacombs. A child of
// its label, drawn just below it.
#include "engine/node2d.hpp"

namespace game {

class HudTextPlate : public td::Node2D {
 public:
  static constexpr double MARGIN_X = 2.0;
  static constexpr double MARGIN_TOP = 1.0;
  static constexpr double MARGIN_BOTTOM = 1.0;  // the font's eighth row and the shadow fill the rest
  static constexpr td::Color COLOUR{0x14 / 255.0, 0x10 / 255.0, 0x1e / 255.0, 0.55};

  HudTextPlate();

  // The plate's rectangle in the label's own pixels (empty for an empty text).
  td::Rect2 plate_rect() const;

  void _draw(td::Canvas& canvas) const override;
};

}  // namespace game
