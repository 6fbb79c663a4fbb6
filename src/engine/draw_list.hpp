#pragma once
// What the engine hands a renderer each frame: primitives already in logical screen space
// (640 x 360) and already in drawing order. Backends only draw; they make no decisions.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.hpp"
#include "engine/tile_picture.hpp"

namespace td {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 360;

using TextureId = int32_t;  // index into the texture registry (TextureCache); -1 none

enum class DrawKind : uint8_t {
  Sprite,  // texture region `src` drawn into the local quad [0, size], then `xform`
  Rect,    // filled quad [0, size] in `color`, then `xform`
  Text,    // the list's text of the command in the pixel font, top-left at local (0, 0), glyphs `font_scale` big, then `xform`
  Ring,    // annulus around local (0, 0), radii inner/outer, filled clockwise from
           // `start_angle` over `ratio` of a turn, then `xform`
  Tiles,   // the list's tile picture `tiles`, its local pixels through `xform`, tinted by `color`;
           // neighbouring pieces share their edges exactly at any scale
};

// A plain record: no strings or pointers of its own, so lists are filled, ordered and kept by
// copying bytes.
struct DrawCommand {
  DrawKind kind = DrawKind::Rect;
  bool flip_h = false, flip_v = false;  // Sprite
  int16_t font_scale = 1;               // Text
  TextureId texture = -1;               // Sprite
  int32_t tiles = -1;                   // Tiles: index into DrawList::tile_pictures
  uint32_t text_begin = 0, text_size = 0;  // Text: its bytes in DrawList::text_pool
  Rect2 src;          // Sprite: source pixels
  Vec2 size;          // Sprite, Rect: local size in pixels
  Transform2D xform;  // local to logical screen
  Color color;        // Sprite: tint; Rect, Text, Ring: colour
  double inner_radius = 0, outer_radius = 0, start_angle = 0, ratio = 1;  // Ring
};
static_assert(std::is_trivially_copyable_v<DrawCommand>);

struct DrawList {
  Color clear_color{0.078, 0.063, 0.118, 1.0};  // ink #14101e
  std::vector<DrawCommand> commands;
  std::vector<std::shared_ptr<const TilePicture>> tile_pictures;  // what Tiles commands draw
  std::string text_pool;  // the Text commands' UTF-8, end to end
  void clear() {
    commands.clear();
    tile_pictures.clear();
    text_pool.clear();
  }
  std::string_view text(const DrawCommand& c) const { return std::string_view(text_pool).substr(c.text_begin, c.text_size); }
  void set_text(DrawCommand& c, std::string_view s) {
    c.text_begin = static_cast<uint32_t>(text_pool.size());
    c.text_size = static_cast<uint32_t>(s.size());
    text_pool.append(s);
  }
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void render(const DrawList& list) = 0;
  // The last rendered frame as a 640 x 360 PNG. False (and the reason on stderr) on failure.
  virtual bool save_screenshot(const std::string& path) = 0;
};

}  // namespace td
