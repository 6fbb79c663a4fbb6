#pragma once
// The GPU renderer: draws a frame's DrawList into a 640 x 360 target with SDL_RenderGeometry,
// then scales it by a whole factor into the window. Every picture, the font and a white block
// for rectangles and rings live in shared atlas pages, so a frame is a handful of draw calls.
// Headless screenshots use the same code on SDL's software renderer.
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/draw_list.hpp"

namespace td {

class SdlRenderBackend : public RenderBackend {
 public:
  // `renderer` stays owned by the caller. `textures` names the pictures the draw lists use.
  SdlRenderBackend(SDL_Renderer* renderer, const TextureCache& textures);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  void render(const DrawList& list) override;
  bool save_screenshot(const std::string& path) override;

  // Copy the last frame into the window, letterboxed, and present it. Off for headless use.
  bool present_to_window = true;
  // Where the logical screen lands in the renderer's output pixels (after the last present).
  SDL_Rect screen_rect() const { return screen_rect_; }
  // Logical pixels from output pixels (mouse and touch).
  Vec2 output_to_logical(Vec2 output_px) const;
  size_t atlas_pages() const { return pages_.size(); }
  int draw_calls_last_frame() const { return draw_calls_; }

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int shelf_y = 0, shelf_h = 0, cursor_x = 0;
  };
  struct Slot {
    int page = -1;  // -1: not packed (yet, or the file failed)
    SDL_Rect rect{};
    bool tried = false;
    std::vector<bool> opaque_pieces;  // per 16 x 16 piece, row by row: no texel lets the ground through
  };
  // Part of a tile picture drawn once: CHUNK_CELLS x CHUNK_CELLS cells, 1:1, in a texture.
  struct Chunk {
    SDL_Texture* texture = nullptr;  // null: no piece in it
    bool opaque = false;             // every texel covered and opaque: drawn as a plain copy
    uint64_t last_used = 0;          // frame, for dropping the longest unused first
  };
  static constexpr int CHUNK_CELLS = 4;
  static constexpr size_t MAX_CHUNKS = 48;  // 12 MB of 256 x 256 chunks; a screen shows 12 to 20
  static std::vector<bool> opaque_pieces(SDL_Surface* rgba);

  static Transform2D snapped(Transform2D t);
  void textured_quad(SDL_Texture* tex, const Vec2 p[4], float u, float v, SDL_Color c);
  bool create_screen();
  int new_page(int min_w, int min_h);
  bool pack(int w, int h, int& page, SDL_Rect& at);
  bool place_surface(SDL_Surface* rgba, int& page, SDL_Rect& at);
  void build_font_and_white();
  const Slot* texture_slot(TextureId id);

  void begin_batch(int page);
  void flush();
  void quad(const Vec2 p[4], const float uv[4][2], SDL_Color c);
  void draw_command(const DrawCommand& cmd);
  void sprite_quad(const Slot& s, const Transform2D& xform, Vec2 size, Rect2 src, bool flip_h, bool flip_v,
                   SDL_Color colour);
  void draw_tiles(const TilePicture& pic, const DrawCommand& cmd, SDL_Color colour);
  bool ensure_world_target(int w, int h);
  const Chunk& chunk(const TilePicture& pic, const Slot& sheet, int cx, int cy);
  void drop_chunks();

  SDL_Renderer* renderer_;
  const TextureCache& textures_;
  std::string error_;
  SDL_Texture* screen_ = nullptr;
  // A turned or scaled tile layer is drawn 1:1 here first, then as one quad: pieces side by side
  // on whole pixels cannot open a seam, whatever the scale.
  SDL_Texture* world_target_ = nullptr;
  int world_w_ = 0, world_h_ = 0;
  const DrawList* list_ = nullptr;  // the list being rendered
  uint64_t chunks_serial_ = 0;      // the tile picture the chunks show
  std::unordered_map<int64_t, Chunk> chunks_;  // by cy * picture width + cx
  uint64_t frames_ = 0;
  int page_size_ = 2048;
  std::vector<Page> pages_;
  std::vector<Slot> slots_;                          // by TextureId
  std::unordered_map<char32_t, Slot> glyphs_;        // font glyphs (white ink)
  Slot white_;                                       // solid white texels for rects and rings
  int batch_page_ = -1;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  int draw_calls_ = 0;
  SDL_Rect screen_rect_{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
  double screen_scale_ = 1.0;
};

}  // namespace td
