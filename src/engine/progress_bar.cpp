/*
 * Draws a bar in two layers, a background and then a part cut to ratio(), each either a texture or
 * a plain rectangle. Textures named by path are loaded on entering the tree, so that _draw only
 * needs their ids.
 */
#include "engine/progress_bar.hpp"

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/scene_tree.hpp"

namespace td {

double ProgressBar::ratio() const {
  // Written as a negation so that a NaN limit also gives 0, along with equal or reversed limits.
  if (!(max_value > min_value)) return 0.0;
  return std::clamp((value - min_value) / (max_value - min_value), 0.0, 1.0);
}

void ProgressBar::_engine_enter_tree() {
  // An id already set is kept, so entering a tree again does not reload it.
  if (under_texture < 0 && !under_texture_path.empty()) under_texture = get_tree()->textures.load(under_texture_path);
  if (progress_texture < 0 && !progress_texture_path.empty())
    progress_texture = get_tree()->textures.load(progress_texture_path);
}

void ProgressBar::_draw(Canvas& canvas) const {
  const double r = ratio();
  Vec2 full = size;
  if (progress_texture >= 0) {
    Vec2i ts = canvas.texture_size(progress_texture);
    full = {double(ts.x), double(ts.y)};
  }
  if (under_texture >= 0) {
    Vec2i us = canvas.texture_size(under_texture);
    Rect2 whole{{0, 0}, {double(us.x), double(us.y)}};
    // With just a progress texture, no background is drawn.
    canvas.draw_texture_region(under_texture, whole, whole);
  } else if (progress_texture < 0) {
    canvas.draw_rect(Rect2{{0, 0}, size}, back_color);
  }
  if (r <= 0.0) return;
  // The filled part, in the bar's own pixels; the picture is cut the same way.
  Rect2 part{{0, 0}, full};
  switch (fill_mode) {
    case FillMode::LeftToRight: part.size.x = full.x * r; break;
    // At ratio 0.25 a bar 100 wide gets a part 25 wide starting at x = 75, so it stays against the
    // right edge.
    case FillMode::RightToLeft: part.size.x = full.x * r; part.position.x = full.x - part.size.x; break;
    case FillMode::TopToBottom: part.size.y = full.y * r; break;
    case FillMode::BottomToTop: part.size.y = full.y * r; part.position.y = full.y - part.size.y; break;
  }
  if (progress_texture >= 0)
    canvas.draw_texture_region(progress_texture, part, part);
  else
    canvas.draw_rect(part, fill_color);
}

}  // namespace td
