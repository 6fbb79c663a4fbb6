#include "game/hud/hud_text_plate.hpp"

#include <cmath>

#include "engine/canvas.hpp"
#include "engine/label.hpp"
#include "engine/pixel_font.hpp"

namespace game {

HudTextPlate::HudTextPlate() : td::Node2D("Plate") {
  z_index = -1;  // under its label's glyphs
  pause_mode = td::PauseMode::Process;
}

td::Rect2 HudTextPlate::plate_rect() const {
  const auto* label = dynamic_cast<const td::Label*>(get_parent());
  if (!label || label->text.empty()) return {};
  const int scale = std::max(1, label->font_scale);
  const double w = label->text_width();
  double x = 0.0;
  if (label->align == td::Label::Align::Center) x = std::floor((label->width - w) / 2.0);
  if (label->align == td::Label::Align::Right) x = label->width - w;
  // A closing line break (the saved-data text ends with one) adds no line worth a plate.
  const int lines = label->line_count() - (label->text.back() == '\n' ? 1 : 0);
  const double h = static_cast<double>(lines * td::FONT_LINE_HEIGHT * scale);
  return {{x - MARGIN_X, -MARGIN_TOP}, {w + 2.0 * MARGIN_X, h + MARGIN_TOP + MARGIN_BOTTOM}};
}

void HudTextPlate::_draw(td::Canvas& canvas) const {
  const td::Rect2 r = plate_rect();
  if (r.size.x <= 0.0) return;
  // Corners cut by a pixel: a plate, not a box.
  canvas.draw_rect({{r.position.x + 1, r.position.y}, {r.size.x - 2, r.size.y}}, COLOUR);
  canvas.draw_rect({{r.position.x, r.position.y + 1}, {1, r.size.y - 2}}, COLOUR);
  canvas.draw_rect({{r.position.x + r.size.x - 1, r.position.y + 1}, {1, r.size.y - 2}}, COLOUR);
}

}  // namespace game
