/*
 * Splits text at newlines with one shared walker, then counts the lines, measures the widest or
 * draws each. Counting, measuring and drawing therefore agree on what a line is.
 */
#include "engine/label.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/canvas.hpp"
#include "engine/pixel_font.hpp"

namespace td {

namespace {
// Passes f the line number and a view into s without the '\n': "a\n" gives "a" and "", and empty
// text still gives one empty line.
template <class F>
void for_each_line(std::string_view s, F&& f) {
  size_t start = 0;
  for (int i = 0;; ++i) {
    size_t nl = s.find('\n', start);
    f(i, s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    if (nl == std::string_view::npos) return;
    start = nl + 1;
  }
}
}  // namespace

int Label::line_count() const {
  int n = 0;
  for_each_line(text, [&](int, std::string_view) { ++n; });
  return n;
}

int Label::text_width() const {
  int w = 0;
  for_each_line(text, [&](int, std::string_view line) { w = std::max(w, td::text_width(line, font_scale)); });
  return w;
}

void Label::_draw(Canvas& canvas) const {
  if (text.empty()) return;
  const int scale = std::max(1, font_scale);
  for_each_line(text, [&](int i, std::string_view line) {
    // A blank line draws nothing, but its number still moves later lines down.
    if (line.empty()) return;
    const double w = td::text_width(line, scale);
    double x = 0.0;
    if (align == Align::Center) x = std::floor((width - w) / 2.0);  // whole pixels keep glyphs crisp
    if (align == Align::Right) x = width - w;
    Vec2 at{x, static_cast<double>(i * FONT_LINE_HEIGHT * scale)};
    if (shadow) canvas.draw_text(at + Vec2{double(scale), double(scale)}, line, shadow_color, scale);
    canvas.draw_text(at, line, color, scale);
  });
}

}  // namespace td
