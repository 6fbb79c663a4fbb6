/*
 * Draws a list of commands in two stages: first into the screen texture at logical size, then from
 * there into the window, or into a PNG when a screenshot is asked for. Pictures are loaded once by
 * texture_slot, packed into shared pages and remembered in slots_, failures included. draw_command
 * turns commands into vertices that pile up in verts_ and indices_ for the page begin_batch chose
 * last, and flush sends the pile as one SDL_RenderGeometry call. Queued quads are drawn with
 * whatever state holds at the flush, so flush before switching the render target or a page's blend
 * mode.
 */
#include "platform/sdl_render_backend.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/pixel_font.hpp"
#include "engine/printable.hpp"
#include "engine/same_math.hpp"

namespace td {

namespace {

constexpr int PAD = 1;  // clear texels around each picture so neighbours never bleed in

// Channels are clamped before scaling, so out-of-range colours saturate instead of wrapping in the
// Uint8: 1.2 gives 255, -0.1 gives 0, and 0.5 gives 127.5, rounded to 128.
SDL_Color to_sdl(Color c) {
  auto ch = [](double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace

// Whole-pixel placement for pictures that are not turned: a sprite at x = 10.5 must not lose or
// double a column when it lands on the 640 x 360 grid.
Transform2D SdlRenderBackend::snapped(Transform2D t) {
  // With b and c zero the axes stay straight, though a scale may remain; only the origin is
  // rounded. floor(x + 0.5) sends halves the same way on both sides of zero (10.5 to 11, -0.5 to
  // 0), so a sprite crossing the edge keeps an even step.
  if (t.b == 0.0 && t.c == 0.0) {
    t.tx = std::floor(t.tx + 0.5);
    t.ty = std::floor(t.ty + 0.5);
  }
  return t;
}

// Pages shrink to the renderer's texture limit if that is below page_size_. When the screen
// texture fails, error_ is set and the font is never built; ok() is then false, and render and
// save_screenshot do nothing but return.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const TextureCache& textures)
    : renderer_(renderer), textures_(textures) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
    page_size_ = std::min({page_size_, info.max_texture_width, info.max_texture_height});
  if (!create_screen()) return;
  build_font_and_white();
}

// The textures belong to this object but were made by the caller's renderer, so the renderer must
// still exist when this runs.
SdlRenderBackend::~SdlRenderBackend() {
  for (Page& p : pages_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  drop_chunks();
  if (screen_) SDL_DestroyTexture(screen_);
  if (world_target_) SDL_DestroyTexture(world_target_);
}

bool SdlRenderBackend::create_screen() {
  screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, SCREEN_WIDTH,
                              SCREEN_HEIGHT);
  if (!screen_) {
    error_ = std::string("cannot create the screen texture: ") + SDL_GetError();
    return false;
  }
  SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);  // the frame is opaque in the window
  return true;
}

// Returns the index of the new page, or -1 with pages_ unchanged. A picture larger than page_size_
// gets a page grown to its own size, which the renderer may refuse. push_back can move the pages,
// so no Page reference may be held across this call.
int SdlRenderBackend::new_page(int min_w, int min_h) {
  Page p;
  p.width = std::max(page_size_, min_w);
  p.height = std::max(page_size_, min_h);
  // Pictures are ARGB8888 while every render target is ABGR8888: SDL's software renderer then blends
  // a translucent picture with its portable code, never with its x86-only MMX blitter, whose
  // rounding differs by a level or two; so the desktop and the browser draw the same frames.
  p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
  if (!p.texture) return -1;
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
  // A new static texture has undefined contents; zeros make the padding and the unused room
  // transparent.
  std::vector<Uint32> clear(static_cast<size_t>(p.width) * p.height, 0);
  SDL_UpdateTexture(p.texture, nullptr, clear.data(), p.width * 4);
  pages_.push_back(p);
  return static_cast<int>(pages_.size()) - 1;
}

// Shelf packing: pictures fill a row left to right; a new row starts under the tallest so far.
bool SdlRenderBackend::pack(int w, int h, int& page, SDL_Rect& at) {
  // Padding counts on both sides, so a 16 x 16 picture takes 18 x 18 texels while `at` covers only
  // the inner 16 x 16.
  int need_w = w + 2 * PAD, need_h = h + 2 * PAD;
  for (size_t i = 0; i < pages_.size(); ++i) {
    Page& p = pages_[i];
    // The row is closed for good once a picture is too wide for what is left. On a 2048 page with
    // cursor_x at 2040, a need of 18 gives 2058, so the next row starts at shelf_y + shelf_h and
    // the last 8 columns stay empty.
    if (p.cursor_x + need_w > p.width) {
      p.shelf_y += p.shelf_h;
      p.shelf_h = 0;
      p.cursor_x = 0;
    }
    if (p.cursor_x + need_w <= p.width && p.shelf_y + need_h <= p.height) {
      at = {p.cursor_x + PAD, p.shelf_y + PAD, w, h};
      p.cursor_x += need_w;
      p.shelf_h = std::max(p.shelf_h, need_h);
      page = static_cast<int>(i);
      return true;
    }
  }
  // Reached when no existing page has room. The reference to the fresh page is taken after
  // new_page returns, since the vector may have moved.
  int fresh = new_page(need_w, need_h);
  if (fresh < 0) return false;
  Page& p = pages_[static_cast<size_t>(fresh)];
  at = {PAD, PAD, w, h};
  p.cursor_x = need_w;
  p.shelf_h = need_h;
  page = fresh;
  return true;
}

// The surface must be ARGB8888 like the pages, because its bytes are uploaded unconverted, and it
// stays the caller's to free. Room is reserved before the upload, so a failed upload still uses it
// up.
bool SdlRenderBackend::place_surface(SDL_Surface* rgba, int& page, SDL_Rect& at) {
  if (!pack(rgba->w, rgba->h, page, at)) return false;
  SDL_LockSurface(rgba);
  int rc = SDL_UpdateTexture(pages_[static_cast<size_t>(page)].texture, &at, rgba->pixels, rgba->pitch);
  SDL_UnlockSurface(rgba);
  return rc == 0;
}

void SdlRenderBackend::build_font_and_white() {
  for (const Glyph& g : font_glyphs()) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, g.width, FONT_GLYPH_ROWS, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) continue;
    auto* px = static_cast<Uint32*>(s->pixels);
    // ink() takes rows relative to the letter's body, so the accent rows come out negative. The
    // pitch is used instead of the width because surface rows may be padded. White ink lets the
    // vertex colour tint the glyph.
    for (int y = 0; y < FONT_GLYPH_ROWS; ++y)
      for (int x = 0; x < g.width; ++x)
        px[y * (s->pitch / 4) + x] = g.ink(x, y - FONT_ACCENT_ROWS) ? 0xffffffffu : 0u;
    Slot slot;
    slot.tried = true;
    // Only glyphs that were placed enter the map; text drawing skips the quad of one that is
    // absent but still moves the pen.
    if (place_surface(s, slot.page, slot.rect)) glyphs_[g.code] = slot;
    SDL_FreeSurface(s);
  }
  // Shapes sample this block at its middle, two texels from each edge, so they read solid white.
  SDL_Surface* w = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  if (w) {
    SDL_FillRect(w, nullptr, 0xffffffffu);
    white_.tried = true;
    if (!place_surface(w, white_.page, white_.rect)) white_.page = -1;
    SDL_FreeSurface(w);
  }
}

// Gives the picture's place in the atlas, loading it on first request, or null if it cannot be
// drawn. The pointer leads into slots_, so a later call with a higher id can invalidate it by
// growing the vector.
const SdlRenderBackend::Slot* SdlRenderBackend::texture_slot(TextureId id) {
  if (id < 0) return nullptr;
  if (static_cast<size_t>(id) >= slots_.size()) slots_.resize(static_cast<size_t>(id) + 1);
  Slot& slot = slots_[static_cast<size_t>(id)];
  if (!slot.tried) {
    // Set before loading, so a broken file is reported once and not again on each frame.
    slot.tried = true;
    std::string file = textures_.file_path(id);
    // The header is read again here: the file may have changed since it was registered, and a
    // picture that claims more pixels than any the game uses is refused before decoding.
    Vec2i claimed;
    if (PngCheck check = check_png(file, claimed); check != PngCheck::Ok) {
      std::fprintf(stderr, "trapdoor: cannot load %s: %s\n", printable(file, 256).c_str(),
                   check == PngCheck::TooLarge ? "larger than 4096 x 4096 pixels"
                   : check == PngCheck::Missing ? "no such file"
                   : check == PngCheck::NotAFile ? "not a regular file"
                                                : "not a PNG picture");
    } else if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      // Both the pages and opaque_pieces depend on this exact format; the latter reads alpha as
      // the fourth byte of a pixel.
      if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0)) {
        slot.opaque_pieces = opaque_pieces(rgba);
        if (!place_surface(rgba, slot.page, slot.rect)) {
          slot.page = -1;
          std::fprintf(stderr, "trapdoor: no room for %s (%d x %d) on the GPU: %s\n", file.c_str(), rgba->w, rgba->h,
                       SDL_GetError());
        }
        SDL_FreeSurface(rgba);
      }
      SDL_FreeSurface(loaded);
    } else {
      std::fprintf(stderr, "trapdoor: cannot load %s: damaged picture (%s)\n", printable(file, 256).c_str(),
                   IMG_GetError());
    }
  }
  return slot.page >= 0 ? &slot : nullptr;
}

// Call this before adding vertices, since quad does not know which page its coordinates belong to.
// One geometry call takes one texture, so a new page sends the old queue first, which also keeps
// the commands in painting order.
void SdlRenderBackend::begin_batch(int page) {
  if (page != batch_page_) {
    flush();
    batch_page_ = page;
  }
}

void SdlRenderBackend::flush() {
  if (!verts_.empty() && batch_page_ >= 0) {
    SDL_RenderGeometry(renderer_, pages_[static_cast<size_t>(batch_page_)].texture, verts_.data(),
                       static_cast<int>(verts_.size()), indices_.data(), static_cast<int>(indices_.size()));
    ++draw_calls_;
  }
  verts_.clear();
  indices_.clear();
}

// Corners run around the quad from the top left. The indices make two triangles sharing the
// diagonal: with 4 vertices already queued, they are 4, 5, 6 and 4, 6, 7.
void SdlRenderBackend::quad(const Vec2 p[4], const float uv[4][2], SDL_Color c) {
  int base = static_cast<int>(verts_.size());
  for (int i = 0; i < 4; ++i)
    verts_.push_back({{static_cast<float>(p[i].x), static_cast<float>(p[i].y)}, c, {uv[i][0], uv[i][1]}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

// `src` is in the picture's own pixels and is shifted by its atlas position. Clamping changes only
// the texture coordinates, not the drawn size, so a source reaching over the edge is stretched
// across the full quad.
void SdlRenderBackend::sprite_quad(const Slot& s, const Transform2D& xform, Vec2 size, Rect2 src, bool flip_h,
                                   bool flip_v, SDL_Color colour) {
  auto page_uv = [&](double x, double y, float out[2]) {
    const Page& p = pages_[static_cast<size_t>(s.page)];
    out[0] = static_cast<float>(x / p.width);
    out[1] = static_cast<float>(y / p.height);
  };
  Transform2D t = snapped(xform);
  Vec2 p[4] = {t.xform({0, 0}), t.xform({size.x, 0}), t.xform({size.x, size.y}), t.xform({0, size.y})};
  double u0 = s.rect.x + src.position.x, v0 = s.rect.y + src.position.y;
  double u1 = u0 + src.size.x, v1 = v0 + src.size.y;
  // Never sample past the picture into its neighbour's padding, whatever src says.
  u0 = std::clamp(u0, double(s.rect.x), double(s.rect.x + s.rect.w));
  u1 = std::clamp(u1, double(s.rect.x), double(s.rect.x + s.rect.w));
  v0 = std::clamp(v0, double(s.rect.y), double(s.rect.y + s.rect.h));
  v1 = std::clamp(v1, double(s.rect.y), double(s.rect.y + s.rect.h));
  // Swapping texture edges mirrors the picture while its corners on the screen stay where they
  // are.
  if (flip_h) std::swap(u0, u1);
  if (flip_v) std::swap(v0, v1);
  float uv[4][2];
  page_uv(u0, v0, uv[0]);
  page_uv(u1, v0, uv[1]);
  page_uv(u1, v1, uv[2]);
  page_uv(u0, v1, uv[3]);
  begin_batch(s.page);
  quad(p, uv, colour);
}

void SdlRenderBackend::draw_command(const DrawCommand& cmd) {
  auto page_uv = [&](int page, double x, double y, float out[2]) {
    const Page& p = pages_[static_cast<size_t>(page)];
    out[0] = static_cast<float>(x / p.width);
    out[1] = static_cast<float>(y / p.height);
  };
  SDL_Color colour = to_sdl(cmd.color);
  if (colour.a == 0) return;
  switch (cmd.kind) {
    case DrawKind::Sprite: {
      if (const Slot* s = texture_slot(cmd.texture)) sprite_quad(*s, cmd.xform, cmd.size, cmd.src, cmd.flip_h, cmd.flip_v, colour);
      break;
    }
    case DrawKind::Tiles: {
      // An index outside the list, or an empty entry, draws nothing.
      if (list_ && cmd.tiles >= 0 && static_cast<size_t>(cmd.tiles) < list_->tile_pictures.size())
        if (const TilePicture* pic = list_->tile_pictures[static_cast<size_t>(cmd.tiles)].get()) draw_tiles(*pic, cmd, colour);
      break;
    }
    case DrawKind::Rect: {
      if (white_.page < 0) return;
      Transform2D t = snapped(cmd.xform);
      Vec2 p[4] = {t.xform({0, 0}), t.xform({cmd.size.x, 0}), t.xform({cmd.size.x, cmd.size.y}),
                   t.xform({0, cmd.size.y})};
      float uv[4][2];
      // All four corners share one texel position, so the fill is even at any size.
      for (auto& u : uv) page_uv(white_.page, white_.rect.x + 2.0, white_.rect.y + 2.0, u);
      begin_batch(white_.page);
      quad(p, uv, colour);
      break;
    }
    case DrawKind::Text: {
      Transform2D t = snapped(cmd.xform);
      const double scale = std::max(1, int{cmd.font_scale});
      double pen_x = 0, pen_y = 0;
      const std::string_view text = list_->text(cmd);
      // next_code_point moves i forward itself, hence no increment in the loop header.
      for (size_t i = 0; i < text.size();) {
        char32_t cp = next_code_point(text, i);
        if (cp == U'\n') {
          pen_x = 0;
          pen_y += FONT_LINE_HEIGHT * scale;
          continue;
        }
        const Glyph& g = glyph_for(cp);
        // The lookup uses the code of the glyph actually returned, not cp, so the two may differ.
        auto it = glyphs_.find(g.code);
        if (it != glyphs_.end() && g.code != U' ') {
          const Slot& s = it->second;
          double w = g.width * scale, h = FONT_GLYPH_ROWS * scale;
          double top = pen_y - FONT_ACCENT_ROWS * scale;  // the accent row sits above the line
          Vec2 p[4] = {t.xform({pen_x, top}), t.xform({pen_x + w, top}), t.xform({pen_x + w, top + h}),
                       t.xform({pen_x, top + h})};
          float uv[4][2];
          page_uv(s.page, s.rect.x, s.rect.y, uv[0]);
          page_uv(s.page, s.rect.x + s.rect.w, s.rect.y, uv[1]);
          page_uv(s.page, s.rect.x + s.rect.w, s.rect.y + s.rect.h, uv[2]);
          page_uv(s.page, s.rect.x, s.rect.y + s.rect.h, uv[3]);
          begin_batch(s.page);
          quad(p, uv, colour);
        }
        pen_x += g.advance() * scale;
      }
      break;
    }
    case DrawKind::Ring: {
      if (white_.page < 0 || cmd.ratio <= 0 || cmd.outer_radius <= 0) return;
      double ratio = std::min(cmd.ratio, 1.0);
      double sweep = ratio * TAU;
      // Segments about 3 pixels long on the outer edge: round at every size.
      int segments = std::clamp(static_cast<int>(std::ceil(sweep * cmd.outer_radius / 3.0)), 3, 256);
      float uv[2];
      page_uv(white_.page, white_.rect.x + 2.0, white_.rect.y + 2.0, uv);
      begin_batch(white_.page);
      int base = static_cast<int>(verts_.size());
      // One more pair than there are segments: inner points sit at base + 2i and outer ones right
      // after. A full ring repeats its first pair at the end to close.
      for (int i = 0; i <= segments; ++i) {
        double a = cmd.start_angle + sweep * i / segments;
        Vec2 dir{td::cos(a), td::sin(a)};
        Vec2 in = cmd.xform.xform(dir * cmd.inner_radius), out = cmd.xform.xform(dir * cmd.outer_radius);
        verts_.push_back({{float(in.x), float(in.y)}, colour, {uv[0], uv[1]}});
        verts_.push_back({{float(out.x), float(out.y)}, colour, {uv[0], uv[1]}});
      }
      for (int i = 0; i < segments; ++i) {
        int a = base + 2 * i;
        // Two triangles span pair i and pair i + 1; for a = 0 they are 0, 1, 3 and 0, 3, 2.
        for (int k : {a, a + 1, a + 3, a, a + 3, a + 2}) indices_.push_back(k);
      }
      break;
    }
  }
}

void SdlRenderBackend::render(const DrawList& list) {
  if (!ok()) return;
  draw_calls_ = 0;
  // Everything registered so far joins the atlas now, in registration order, so a level's
  // pictures are packed together when it loads rather than one by one as they first appear.
  for (size_t id = slots_.size(); id < textures_.count(); ++id) texture_slot(static_cast<TextureId>(id));
  SDL_SetRenderTarget(renderer_, screen_);
  SDL_Color clear = to_sdl(list.clear_color);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  batch_page_ = -1;
  // Chunks of tiles are stamped with this number when used, and draw_tiles does not evict those
  // carrying the current one, so it must advance before any command is drawn.
  ++frames_;
  list_ = &list;
  for (const DrawCommand& cmd : list.commands) draw_command(cmd);
  // The last batch has no page change after it to send it, and it must go out while screen_ is
  // still the target.
  flush();
  list_ = nullptr;
  SDL_SetRenderTarget(renderer_, nullptr);
  // Without a window the finished frame simply stays in screen_, where save_screenshot reads it.
  if (!present_to_window) return;

  int out_w = SCREEN_WIDTH, out_h = SCREEN_HEIGHT;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  // The largest whole factor that fits keeps pixels square and sharp; a window smaller than
  // the logical screen gets a fractional shrink rather than a cropped picture.
  double fit = std::min(double(out_w) / SCREEN_WIDTH, double(out_h) / SCREEN_HEIGHT);
  // An output of 1500 x 900 allows 2.34, floored to 2: the picture is 1280 x 720 at (110, 90). An
  // output of 320 x 180 keeps its 0.5.
  screen_scale_ = fit >= 1.0 ? std::floor(fit) : fit;
  int w = static_cast<int>(std::lround(SCREEN_WIDTH * screen_scale_));
  int h = static_cast<int>(std::lround(SCREEN_HEIGHT * screen_scale_));
  screen_rect_ = {(out_w - w) / 2, (out_h - h) / 2, w, h};
  // Clearing the whole output paints the bars around the picture black.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, screen_, nullptr, &screen_rect_);
  SDL_RenderPresent(renderer_);
}

// Reverses the placement made by the last present: with scale 2 and origin (110, 90), output (750,
// 450) becomes (320, 180). Points on the bars are not clamped and fall outside the logical screen.
// A zero scale, from an output of no size, returns the input rather than dividing by it.
Vec2 SdlRenderBackend::output_to_logical(Vec2 px) const {
  if (screen_scale_ <= 0) return px;
  return {(px.x - screen_rect_.x) / screen_scale_, (px.y - screen_rect_.y) / screen_scale_};
}

bool SdlRenderBackend::save_screenshot(const std::string& path) {
  if (!ok()) {
    std::fprintf(stderr, "trapdoor: no screenshot: %s\n", error_.c_str());
    return false;
  }
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!shot) {
    std::fprintf(stderr, "trapdoor: no screenshot: %s\n", SDL_GetError());
    return false;
  }
  // Reading from screen_ and not the window gives the logical size without bars. The target goes
  // back to the window whether or not the read worked.
  SDL_SetRenderTarget(renderer_, screen_);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch);
  SDL_SetRenderTarget(renderer_, nullptr);
  bool saved = false;
  if (rc != 0) {
    std::fprintf(stderr, "trapdoor: cannot read the frame back: %s\n", SDL_GetError());
  } else {
    // The frame is opaque; the alpha the blending left behind must not make the PNG see-through.
    auto* px = static_cast<Uint32*>(shot->pixels);
    // In ABGR8888 the alpha is the top byte of the 32-bit value. The flat index relies on rows of
    // this surface following each other without padding.
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i) px[i] |= 0xff000000u;
    saved = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!saved) std::fprintf(stderr, "trapdoor: cannot write %s: %s\n", path.c_str(), IMG_GetError());
  }
  SDL_FreeSurface(shot);
  return saved;
}

}  // namespace td
