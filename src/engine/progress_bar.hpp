#pragma once
// A bar filled by (value - min) / (max - min), from the node's origin. With textures it draws the
// under picture whole and the progress picture cut to the ratio; otherwise two rectangles.
#include <string>

#include "engine/draw_list.hpp"
#include "engine/node2d.hpp"

namespace td {

class ProgressBar : public Node2D {
 public:
  enum class FillMode : uint8_t { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

  explicit ProgressBar(std::string name = "ProgressBar") : Node2D(std::move(name)) {}

  double min_value = 0.0, max_value = 100.0, value = 0.0;
  Vec2 size{100, 8};  // used when there is no texture
  Color fill_color = Color::hex("#a8453d");
  Color back_color = Color::hex("#14101e");
  FillMode fill_mode = FillMode::LeftToRight;
  TextureId under_texture = -1, progress_texture = -1;
  std::string under_texture_path, progress_texture_path;  // loaded on entering a tree

  double ratio() const;  // in [0, 1]; 0 when max <= min
  void _draw(Canvas& canvas) const override;

 protected:
  void _engine_enter_tree() override;
};

}  // namespace td
