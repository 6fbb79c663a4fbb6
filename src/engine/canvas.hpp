#pragma once
// Drawing interface handed to Node2D::_draw. Coordinates are the node's local pixels; the
// draw-list builder has already set the node's global transform (through the camera or the
// canvas layer), its inherited tint and its place in the drawing order.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/tile_picture.hpp"

namespace td {

class Console;

// Largest picture side the game loads (its biggest sheet is far smaller). A larger header is
// refused before a pixel is decoded: a small file can claim gigabytes of pixels.
constexpr uint32_t MAX_TEXTURE_SIDE = 4096;

enum class PngCheck { Ok, Missing, NotAFile, NotPng, TooLarge };
// Reads a PNG's size from its header alone; `size` is set for Ok and TooLarge. Only a regular file
// is opened: a FIFO or a device in a picture's place would block the reader for ever.
PngCheck check_png(const std::string& file, Vec2i& size);
// What is wrong, in the console's words ("grande demais (...)"); empty for Ok.
std::string png_problem(PngCheck check, Vec2i size);

// Texture registry: paths under the data folder ("Sprites/Tiles/lab.png") to ids and sizes.
// Sizes come from the PNG header, so headless runs know frame grids without decoding pixels.
class TextureCache {
 public:
  std::string data_dir;  // folder the paths are relative to
  Console* console = nullptr;  // where a missing texture is reported; the tree sets its own
  // Loading a path twice gives the same id. A "res://" prefix is ignored.
  TextureId load(std::string_view path);  // -1 (and one console line per path) when missing or not a PNG
  // Registers a texture that exists only in memory (generated pictures, tests). Same path, same id.
  TextureId add(std::string_view path, Vec2i size);
  TextureId find(std::string_view path) const;  // -1 when not loaded
  Vec2i size(TextureId id) const;               // {0, 0} for an unknown id
  const std::string& path(TextureId id) const;  // empty for an unknown id
  std::string file_path(TextureId id) const;    // data_dir joined with path(id)
  size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    std::string path;
    Vec2i size;
  };
  std::vector<Entry> entries_;
  std::map<std::string, TextureId, std::less<>> by_path_;  // -1 for a path that failed (reported once)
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
  // A tile layer's picture with its origin at this node's origin.
  virtual void draw_tiles(std::shared_ptr<const TilePicture> picture) = 0;
  // The visible region in this node's local coordinates (for culling tile maps and the like).
  virtual Rect2 visible_local_rect() const = 0;
  // Pixel size of a registered texture, so frame grids can be cut while drawing.
  virtual Vec2i texture_size(TextureId /*tex*/) const { return {}; }
  // Id of a picture by data path (loading it on first use); -1 when missing.
  virtual TextureId load_texture(std::string_view /*path*/) { return -1; }
};

}  // namespace td
