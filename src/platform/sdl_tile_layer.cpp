// The tile layer on the SDL renderer. The cave is cut into chunks of cells, each drawn once into
// its own texture the first time it is seen and kept until the picture changes, so a frame shows
// the visible cave as a dozen quads. Unscaled, a chunk lands on whole screen pixels; scaled or
// turned, the visible chunks are put together 1:1 in the world target first, which is then drawn
// as one quad: tiles side by side on whole pixels never let the ground show between them.
#include <algorithm>
#include <cmath>

#include "platform/sdl_render_backend.hpp"

namespace td {

namespace {

constexpr SDL_Color WHITE{255, 255, 255, 255};

}  // namespace

std::vector<bool> SdlRenderBackend::opaque_pieces(SDL_Surface* rgba) {
  const int side = TilePicture::SUBTILE_PIXELS, bw = rgba->w / side, bh = rgba->h / side;
  std::vector<bool> out(static_cast<size_t>(bw) * static_cast<size_t>(bh), true);
  SDL_LockSurface(rgba);
  for (int y = 0; y < bh * side; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < bw * side; ++x)
      if (row[x * 4 + 3] != 255) out[static_cast<size_t>(y / side * bw + x / side)] = false;  // ARGB8888: A last in memory
  }
  SDL_UnlockSurface(rgba);
  return out;
}

void SdlRenderBackend::textured_quad(SDL_Texture* tex, const Vec2 p[4], float u, float v, SDL_Color c) {
  const SDL_Vertex verts[4] = {{{float(p[0].x), float(p[0].y)}, c, {0, 0}},
                               {{float(p[1].x), float(p[1].y)}, c, {u, 0}},
                               {{float(p[2].x), float(p[2].y)}, c, {u, v}},
                               {{float(p[3].x), float(p[3].y)}, c, {0, v}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, tex, verts, 4, idx, 6);
  ++draw_calls_;
}

bool SdlRenderBackend::ensure_world_target(int w, int h) {
  if (world_target_ && world_w_ >= w && world_h_ >= h) return true;
  if (world_target_) SDL_DestroyTexture(world_target_);
  world_w_ = std::max(w, world_w_);
  world_h_ = std::max(h, world_h_);
  world_target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, world_w_, world_h_);
  if (!world_target_) {
    world_w_ = world_h_ = 0;
    return false;
  }
  SDL_SetTextureBlendMode(world_target_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(world_target_, SDL_ScaleModeNearest);
  return true;
}

void SdlRenderBackend::drop_chunks() {
  for (auto& [key, c] : chunks_)
    if (c.texture) SDL_DestroyTexture(c.texture);
  chunks_.clear();
}

const SdlRenderBackend::Chunk& SdlRenderBackend::chunk(const TilePicture& pic, const Slot& sheet, int cx, int cy) {
  auto [it, fresh] = chunks_.try_emplace(int64_t{cy} * pic.width + cx);
  Chunk& c = it->second;
  c.last_used = frames_;
  if (!fresh) return c;

  const int x0 = cx * CHUNK_CELLS, y0 = cy * CHUNK_CELLS;
  const int x1 = std::min(x0 + CHUNK_CELLS, pic.width), y1 = std::min(y0 + CHUNK_CELLS, pic.height);
  const int sheet_columns = sheet.rect.w / TilePicture::SUBTILE_PIXELS;
  bool any = false, opaque = x1 - x0 == CHUNK_CELLS && y1 - y0 == CHUNK_CELLS;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      for (int s = 0; s < TilePicture::SUBTILE_COUNT; ++s) {
        const int id = pic.piece(x, y, s);
        if (id < 0) {
          opaque = false;
          continue;
        }
        any = true;
        const Rect2 src = pic.source(id);
        const auto block = static_cast<size_t>(int(src.position.y) / TilePicture::SUBTILE_PIXELS * sheet_columns +
                                               int(src.position.x) / TilePicture::SUBTILE_PIXELS);
        if (src.position.x + src.size.x > sheet.rect.w || block >= sheet.opaque_pieces.size() || !sheet.opaque_pieces[block])
          opaque = false;
      }
  if (!any) return c;
  const int span = CHUNK_CELLS * pic.cell_size;
  flush();
  c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, span, span);
  if (!c.texture) return c;
  SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeNearest);
  c.opaque = opaque;
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, c.texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Pieces never overlap, so they are copied as they are, alpha included; the blend happens
  // once, when the chunk meets the screen.
  SDL_Texture* page = pages_[static_cast<size_t>(sheet.page)].texture;
  SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
  const double piece = pic.piece_size();
  const Vec2 origin{double(x0) * pic.cell_size, double(y0) * pic.cell_size};
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      for (int s = 0; s < TilePicture::SUBTILE_COUNT; ++s)
        if (const int id = pic.piece(x, y, s); id >= 0) {
          const Vec2 at = pic.piece_corner(x, y, s) - origin;
          sprite_quad(sheet, Transform2D{1, 0, 0, 1, at.x, at.y}, {piece, piece}, pic.source(id), false, false, WHITE);
        }
  flush();
  SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, before);
  return c;
}

void SdlRenderBackend::draw_tiles(const TilePicture& pic, const DrawCommand& cmd, SDL_Color colour) {
  const Slot* sheet = texture_slot(pic.texture);
  if (!sheet || pic.columns <= 0 || pic.cell_size <= 0 || cmd.xform.determinant() == 0.0) return;
  if (pic.serial != chunks_serial_) {
    drop_chunks();
    chunks_serial_ = pic.serial;
  }
  // The cells the screen can see, with a pixel to spare for rounding.
  const Transform2D& t = cmd.xform;
  const Transform2D inv = t.affine_inverse();
  const Vec2 corners[4] = {inv.xform({-1, -1}), inv.xform({SCREEN_WIDTH + 1.0, -1}),
                           inv.xform({-1, SCREEN_HEIGHT + 1.0}), inv.xform({SCREEN_WIDTH + 1.0, SCREEN_HEIGHT + 1.0})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const double cs = pic.cell_size;
  const int x0 = std::max(0, static_cast<int>(std::floor(lo.x / cs))), y0 = std::max(0, static_cast<int>(std::floor(lo.y / cs)));
  const int x1 = std::min(pic.width - 1, static_cast<int>(std::floor(hi.x / cs)));
  const int y1 = std::min(pic.height - 1, static_cast<int>(std::floor(hi.y / cs)));
  if (x0 > x1 || y0 > y1) return;
  const int cx0 = x0 / CHUNK_CELLS, cy0 = y0 / CHUNK_CELLS, cx1 = x1 / CHUNK_CELLS, cy1 = y1 / CHUNK_CELLS;
  const double span = CHUNK_CELLS * cs;

  // Every chunk in view exists before anything is drawn, since making one switches targets.
  for (int cy = cy0; cy <= cy1; ++cy)
    for (int cx = cx0; cx <= cx1; ++cx) chunk(pic, *sheet, cx, cy);
  while (chunks_.size() > MAX_CHUNKS) {
    auto oldest = std::min_element(chunks_.begin(), chunks_.end(),
                                   [](const auto& a, const auto& b) { return a.second.last_used < b.second.last_used; });
    if (oldest->second.last_used == frames_) break;
    if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
    chunks_.erase(oldest);
  }
  flush();
  const bool plain = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
  auto each_chunk = [&](auto&& draw) {
    for (int cy = cy0; cy <= cy1; ++cy)
      for (int cx = cx0; cx <= cx1; ++cx)
        if (const Chunk& c = chunk(pic, *sheet, cx, cy); c.texture) draw(c, Vec2{cx * span, cy * span});
  };

  if (t.a == 1.0 && t.d == 1.0 && t.b == 0.0 && t.c == 0.0) {
    // Unscaled: each chunk lands on whole pixels of the screen by itself. An opaque one is a
    // plain copy, which is what blending it would give, only without the blending.
    each_chunk([&](const Chunk& c, Vec2 corner) {
      const Transform2D at = snapped(t * Transform2D{1, 0, 0, 1, corner.x, corner.y});
      const Vec2 p[4] = {at.xform({0, 0}), at.xform({span, 0}), at.xform({span, span}), at.xform({0, span})};
      SDL_SetTextureBlendMode(c.texture, plain && c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      textured_quad(c.texture, p, 1, 1, colour);
    });
    return;
  }
  // Scaled or turned: the visible cells 1:1 into the world target, then that as one quad.
  const Vec2 origin{x0 * cs, y0 * cs};
  const int w = static_cast<int>(std::ceil((x1 + 1 - x0) * cs)), h = static_cast<int>(std::ceil((y1 + 1 - y0) * cs));
  if (!ensure_world_target(w, h)) return;
  SDL_SetRenderTarget(renderer_, world_target_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  each_chunk([&](const Chunk& c, Vec2 corner) {
    const Vec2 at = corner - origin;
    const Vec2 p[4] = {at, at + Vec2{span, 0}, at + Vec2{span, span}, at + Vec2{0, span}};
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
    textured_quad(c.texture, p, 1, 1, WHITE);
  });
  SDL_SetRenderTarget(renderer_, screen_);
  const Vec2 p[4] = {t.xform(origin), t.xform(origin + Vec2{double(w), 0}), t.xform(origin + Vec2{double(w), double(h)}),
                     t.xform(origin + Vec2{0, double(h)})};
  textured_quad(world_target_, p, static_cast<float>(double(w) / world_w_), static_cast<float>(double(h) / world_h_), colour);
}

}  // namespace td
