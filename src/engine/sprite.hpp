#pragma once
// A picture from a texture sheet: a grid of hframes x vframes frames (optionally inside a region),
// drawn centred on the node unless told otherwise.
#include <string>
#include <string_view>

#include "engine/draw_list.hpp"
#include "engine/node2d.hpp"

namespace td {

class Sprite : public Node2D {
 public:
  explicit Sprite(std::string name = "Sprite", std::string texture_path = {})
      : Node2D(std::move(name)), texture_path(std::move(texture_path)) {}

  // The picture. A texture_path that changed since it was last looked up wins over the id
  // (looked up on entering a tree, in set_texture, or when drawn); otherwise the id stands.
  mutable TextureId texture = -1;
  std::string texture_path;  // relative to the data folder
  int hframes = 1, vframes = 1;
  int frame = 0;  // index into the grid, row by row; clamped when drawn
  bool centered = true;
  Vec2 offset;
  bool flip_h = false, flip_v = false;
  bool region_enabled = false;
  Rect2 region;  // pixels of the texture the grid divides, when region_enabled

  // Loads at once when inside a tree, otherwise when the sprite enters one.
  void set_texture(std::string_view path);
  int frame_count() const { return hframes * vframes; }
  // Size of one frame in pixels (0 when the texture is unknown).
  Vec2 frame_size(Vec2i texture_size) const;

  void _draw(Canvas& canvas) const override;

  // Shared with AnimatedSprite: one frame of a sheet, placed as a sprite places it.
  struct Look {
    TextureId texture = -1;
    int hframes = 1, vframes = 1, frame = 0;
    bool centered = true;
    Vec2 offset;
    bool flip_h = false, flip_v = false;
    bool region_enabled = false;
    Rect2 region;
  };
  static void draw_look(Canvas& canvas, const Look& look);
  // The path-over-id rule shared with the other textured nodes.
  static void resolve_path(Canvas& canvas, const std::string& path, std::string& resolved, TextureId& id);

 protected:
  void _engine_enter_tree() override;

 private:
  mutable std::string resolved_path_;
};

}  // namespace td
