#pragma once
// Text in the pixel font. Lines split at '\n'; each line is aligned inside `width` pixels
// (with width 0, centre and right alignment hang around the node's origin).
#include <string>

#include "engine/node2d.hpp"

namespace td {

class Label : public Node2D {
 public:
  enum class Align : uint8_t { Left, Center, Right };

  explicit Label(std::string name = "Label", std::string text = {}) : Node2D(std::move(name)), text(std::move(text)) {}

  std::string text;  // UTF-8
  Color color;
  int font_scale = 1;
  Align align = Align::Left;
  double width = 0.0;
  bool shadow = false;  // a 1-pixel ink shadow down and right, for text over busy pictures
  Color shadow_color = Color::hex("#14101e");

  int line_count() const;
  // Widest line in pixels, at font_scale.
  int text_width() const;

  void _draw(Canvas& canvas) const override;
};

}  // namespace td
