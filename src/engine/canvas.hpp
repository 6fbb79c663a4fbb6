#pragma once
// Drawing interface handed to Node2D::_draw. Coordinates are the node's local pixels; the
// draw-list builder has already set the node's global transform (through the camera or the
// canvas layer), its inherited tint and its place in the drawing order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.hpp"

namespace td {

// Texture registry: paths under the data folder ("Sprites/Tiles/lab.png") to ids and sizes.
// Sizes come from the PNG header, so headless runs know frame grids without decoding pixels.
class TextureCache {
 public:
  std::string data_dir;  // folder the paths are relative to
  TextureId load(std::string_view path);  // -1 (and a console line) when missing or not a PNG
  Vec2i size(TextureId id) const;
  const std::string& path(TextureId id) const;
  size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    std::string path;
    Vec2i size;
  };
  std::vector<Entry> entries_;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void draw_texture_region(TextureId tex, Rect2 src, Rect2 dst, Color tint = {}, bool flip_h = false,
                                   bool flip_v = false) = 0;
  virtual void draw_rect(Rect2 rect, Color color) = 0;
  virtual void draw_text(Vec2 top_left, std::string_view text, Color color, int font_scale = 1) = 0;
  virtual void draw_ring(Vec2 center, double inner_radius, double outer_radius, double start_angle,
                         double ratio, Color color) = 0;
  // The visible region in this node's local coordinates (for culling tile maps and the like).
  virtual Rect2 visible_local_rect() const = 0;
};

}  // namespace td
