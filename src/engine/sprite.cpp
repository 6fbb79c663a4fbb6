/*
 * Turns a texture path into an id and draws one frame of the sheet. The path is looked up in
 * set_texture, on entering a tree or when drawn, and resolved_path_ records the last one tried, so
 * drawing does not retry a failed load. Drawing settles the id first, then hands the fields to the
 * static draw_look.
 */
#include "engine/sprite.hpp"

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/scene_tree.hpp"

namespace td {

void Sprite::set_texture(std::string_view path) {
  texture_path = std::string(path);
  texture = -1;
  if (SceneTree* t = get_tree()) {
    texture = path.empty() ? -1 : t->textures.load(path);
    resolved_path_ = texture_path;
  }
}

void Sprite::_engine_enter_tree() {
  // The second test catches set_texture called outside a tree with the path already resolved: the
  // paths match, but the id was reset to -1.
  if (texture_path != resolved_path_ || (texture < 0 && !texture_path.empty())) {
    if (!texture_path.empty()) texture = get_tree()->textures.load(texture_path);
    resolved_path_ = texture_path;
  }
}

void Sprite::resolve_path(Canvas& canvas, const std::string& path, std::string& resolved, TextureId& id) {
  if (path == resolved) return;
  resolved = path;
  if (!path.empty()) id = canvas.load_texture(path);
}

Vec2 Sprite::frame_size(Vec2i ts) const {
  Vec2 base = region_enabled ? region.size : Vec2{double(ts.x), double(ts.y)};
  return {base.x / std::max(1, hframes), base.y / std::max(1, vframes)};
}

void Sprite::_draw(Canvas& canvas) const {
  resolve_path(canvas, texture_path, resolved_path_, texture);
  draw_look(canvas, {texture, hframes, vframes, frame, centered, offset, flip_h, flip_v, region_enabled, region});
}

void Sprite::draw_look(Canvas& canvas, const Look& l) {
  if (l.texture < 0) return;
  Vec2i ts = canvas.texture_size(l.texture);
  Rect2 base = l.region_enabled ? l.region : Rect2{{0, 0}, {double(ts.x), double(ts.y)}};
  int hf = std::max(1, l.hframes), vf = std::max(1, l.vframes);
  Vec2 fs{base.size.x / hf, base.size.y / vf};
  if (fs.x <= 0 || fs.y <= 0) return;
  int f = std::clamp(l.frame, 0, hf * vf - 1);
  // With 4 x 2 frames of 16 x 16, frame 5 is column 1, row 1, so src starts (16, 16) past the
  // base.
  Rect2 src{{base.position.x + (f % hf) * fs.x, base.position.y + (f / hf) * fs.y}, fs};
  // Flipping mirrors the picture inside the same rectangle, so a centred sprite stays centred.
  Vec2 pos = l.offset - (l.centered ? fs * 0.5 : Vec2{});
  canvas.draw_texture_region(l.texture, src, Rect2{pos, fs}, Color{}, l.flip_h, l.flip_v);
}

}  // namespace td
