/*
 * Walks the scene tree depth first and turns what the nodes draw into one flat list of commands in
 * screen space. The visit carries transform, tint, layer and z down from parent to child and sets
 * them on the canvas before a node draws; the canvas drops what cannot be seen and appends the
 * rest, each command with its sort key. When the walk is done, the keys decide the final order.
 */
#include "engine/draw_list_builder.hpp"

#include <algorithm>

#include "engine/camera2d.hpp"
#include "engine/canvas.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/scene_tree.hpp"
#include "engine/y_sort.hpp"

namespace td {

namespace {
constexpr Transform2D translated(const Transform2D& t, Vec2 p) { return t * Transform2D{1, 0, 0, 1, p.x, p.y}; }
}  // namespace

// The Canvas handed to _draw: appends commands placed by the node being drawn.
class BuilderCanvas final : public Canvas {
 public:
  BuilderCanvas(DrawList& out, std::vector<DrawListBuilder::Key>& keys, TextureCache& tex)
      : out_(out), keys_(keys), textures_(tex) {}

  void set_node(const Transform2D& xform, Color tint, int z, int layer) {
    xform_ = xform;
    tint_ = tint;
    key_ = {layer, z};
  }

  void draw_texture_region(TextureId tex, Rect2 src, Rect2 dst, Color tint, bool flip_h, bool flip_v) override {
    if (tex < 0 || off_screen(dst)) return;
    DrawCommand* c = push(DrawKind::Sprite, tint, dst.position);
    if (!c) return;
    c->texture = tex;
    c->src = src;
    c->size = dst.size;
    c->flip_h = flip_h;
    c->flip_v = flip_v;
  }
  void draw_rect(Rect2 rect, Color color) override {
    if (off_screen(rect)) return;
    if (DrawCommand* c = push(DrawKind::Rect, color, rect.position)) c->size = rect.size;
  }
  void draw_text(Vec2 top_left, std::string_view text, Color color, int font_scale) override {
    // No extent is known for text here, so it is not tested against the screen. Its bytes enter
    // the pool only once a command exists, so fully transparent text leaves none behind.
    if (text.empty()) return;
    if (DrawCommand* c = push(DrawKind::Text, color, top_left)) {
      out_.set_text(*c, text);
      // Keeps the narrowing to 16 bits from wrapping: 0 becomes 1 and 40000 becomes 32767.
      c->font_scale = static_cast<int16_t>(std::clamp(font_scale, 1, int{INT16_MAX}));
    }
  }
  void draw_ring(Vec2 center, double inner, double outer, double start, double ratio, Color color) override {
    if (off_screen({center - Vec2{outer, outer}, Vec2{outer, outer} * 2.0})) return;
    if (DrawCommand* c = push(DrawKind::Ring, color, center)) {
      c->inner_radius = inner;
      c->outer_radius = outer;
      c->start_angle = start;
      c->ratio = ratio;
    }
  }
  void draw_tiles(std::shared_ptr<const TilePicture> pic) override {
    if (!pic) return;
    const Vec2 extent{double(pic->width) * pic->cell_size, double(pic->height) * pic->cell_size};
    if (off_screen({{0, 0}, extent})) return;
    if (DrawCommand* c = push(DrawKind::Tiles, Color{}, {0, 0})) {
      c->tiles = static_cast<int32_t>(out_.tile_pictures.size());
      out_.tile_pictures.push_back(std::move(pic));
    }
  }
  Rect2 visible_local_rect() const override {
    if (xform_.determinant() == 0.0) return {};
    Transform2D inv = xform_.affine_inverse();
    // Under rotation the screen maps to a slanted shape, so the result is the box around its four
    // corners and may cover more than is visible.
    Vec2 corners[4] = {inv.xform({0, 0}), inv.xform({double(SCREEN_WIDTH), 0}),
                       inv.xform({0, double(SCREEN_HEIGHT)}), inv.xform({double(SCREEN_WIDTH), double(SCREEN_HEIGHT)})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& p : corners) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
  }
  Vec2i texture_size(TextureId tex) const override { return textures_.size(tex); }
  TextureId load_texture(std::string_view path) override { return textures_.load(path); }

 private:
  // Whether a local rectangle lands wholly outside the screen (with a pixel to spare for
  // rounding): most of a level is off screen, and the renderer need not hear of it.
  bool off_screen(const Rect2& r) const {
    // Taking the extremes over all four mapped corners makes the test hold under rotation and
    // flips. It errs towards drawing: a slanted rectangle whose bounding box touches the screen is
    // kept even if the shape itself misses it.
    const Vec2 p[4] = {xform_.xform(r.position), xform_.xform({r.position.x + r.size.x, r.position.y}),
                       xform_.xform({r.position.x, r.position.y + r.size.y}), xform_.xform(r.end())};
    double lx = p[0].x, hx = p[0].x, ly = p[0].y, hy = p[0].y;
    for (const Vec2& q : p) {
      lx = std::min(lx, q.x);
      hx = std::max(hx, q.x);
      ly = std::min(ly, q.y);
      hy = std::max(hy, q.y);
    }
    return hx < -1.0 || hy < -1.0 || lx > SCREEN_WIDTH + 1.0 || ly > SCREEN_HEIGHT + 1.0;
  }

  // Returns null when the combined colour leaves nothing to see. Otherwise the pointer is good
  // only until the next push, which may reallocate the commands. Command and key are appended as a
  // pair, so equal indices belong together.
  DrawCommand* push(DrawKind kind, Color color, Vec2 at) {
    Color c = tint_ * color;
    if (c.a <= 0.0) return nullptr;  // fully transparent: nothing to show
    DrawCommand& cmd = out_.commands.emplace_back();
    cmd.kind = kind;
    cmd.color = c;
    cmd.xform = translated(xform_, at);
    keys_.push_back(key_);
    return &cmd;
  }

  DrawList& out_;
  std::vector<DrawListBuilder::Key>& keys_;
  TextureCache& textures_;
  Transform2D xform_;
  Color tint_;
  DrawListBuilder::Key key_{0, 0};
};

void DrawListBuilder::build(SceneTree& tree, DrawList& out) {
  out.clear();
  keys_.clear();
  BuilderCanvas canvas(out, keys_, tree.textures);
  canvas_ = &canvas;
  Ctx world;
  if (const Camera2D* cam = current_camera(tree)) world.base = cam->screen_transform();
  world.xform = world.base;
  visit(tree.root(), world);
  canvas_ = nullptr;

  // Commands come in tree order; the drawing order is layer, then z, then tree order. A frame
  // has only a few distinct (layer, z) pairs, so one counting pass over them places every
  // command without a sort.
  if (std::is_sorted(keys_.begin(), keys_.end())) return;
  buckets_.clear();
  for (const Key& k : keys_) {
    auto at = std::lower_bound(buckets_.begin(), buckets_.end(), k);
    if (at == buckets_.end() || k < *at) buckets_.insert(at, k);
  }
  // Counts go one slot to the right so that the running sum turns them into start positions. For
  // commands in buckets 1, 0, 1 the counts are 0, 1, 2 and the starts 0, 1, 3, which sends the
  // commands to slots 1, 0 and 2.
  starts_.assign(buckets_.size() + 1, 0);
  bucket_of_.resize(keys_.size());
  for (size_t i = 0; i < keys_.size(); ++i) {
    const auto b = static_cast<uint32_t>(std::lower_bound(buckets_.begin(), buckets_.end(), keys_[i]) - buckets_.begin());
    bucket_of_[i] = b;
    ++starts_[b + 1];
  }
  for (size_t b = 1; b < starts_.size(); ++b) starts_[b] += starts_[b - 1];
  sorted_.resize(out.commands.size());
  // Each write advances its bucket's start, so commands with equal keys stay in tree order.
  for (size_t i = 0; i < out.commands.size(); ++i) sorted_[starts_[bucket_of_[i]]++] = out.commands[i];
  out.commands.swap(sorted_);
}

void DrawListBuilder::visit(const Node* n, const Ctx& parent) {
  const CanvasRole role = n->canvas_role();
  if (role == CanvasRole::Item || role == CanvasRole::YSort) {
    const auto* n2 = static_cast<const Node2D*>(n);
    // Skips the whole subtree, not just this node.
    if (!n2->visible) return;
    Ctx c;
    c.base = parent.base;
    c.layer = parent.layer;
    c.xform = parent.xform * n2->get_transform();
    c.tint = parent.tint * n2->modulate;
    // With a parent at z 2, an index of 3 gives 5 when relative and 3 when not.
    c.z = n2->z_as_relative ? parent.z + n2->z_index : n2->z_index;
    // `self_modulate` tints this node's own drawing alone, as the children get `c` without it.
    // Drawing before the children puts the parent beneath them where keys are equal.
    canvas_->set_node(c.xform, c.tint * n2->self_modulate, c.z, c.layer);
    n2->_draw(*canvas_);
    visit_children(n, c, role == CanvasRole::YSort && static_cast<const YSort*>(n2)->sort_enabled);
    return;
  }
  if (role == CanvasRole::Layer) {
    const auto* cl = static_cast<const CanvasLayer*>(n);
    if (!cl->visible) return;
    Ctx c;
    // Starting from a fresh context drops the camera as well as the parent's transform, tint and
    // z.
    c.base = c.xform = cl->get_transform();
    c.layer = cl->layer;
    visit_children(n, c, false);
    return;
  }
  // A plain node places its 2D children on the canvas again, untinted, at z 0.
  Ctx c;
  c.base = c.xform = parent.base;
  c.layer = parent.layer;
  visit_children(n, c, false);
}

void DrawListBuilder::visit_children(const Node* n, const Ctx& ctx, bool y_sorted) {
  const auto& ch = n->get_children();
  if (!y_sorted) {
    for (const auto& c : ch) visit(c.get(), ctx);
    return;
  }
  // Nested sorts each take their own stretch at the end of the shared scratch.
  const size_t from = y_items_.size();
  // Children without a 2D position count as y 0, and the stable sort keeps ties in child order.
  for (const auto& c : ch)
    y_items_.push_back({c->is_node2d() ? static_cast<const Node2D*>(c.get())->position.y : 0.0, c.get()});
  std::stable_sort(y_items_.begin() + static_cast<std::ptrdiff_t>(from), y_items_.end(),
                   [](const YItem& a, const YItem& b) { return a.y < b.y; });
  // Indexed, because a nested sort inside `visit` may grow the vector and invalidate iterators; it
  // shrinks back to its own start before returning.
  for (size_t i = from; i < y_items_.size(); ++i) visit(y_items_[i].node, ctx);
  y_items_.resize(from);
}

DrawList build_draw_list(SceneTree& tree) {
  DrawList list;
  DrawListBuilder().build(tree, list);
  return list;
}

}  // namespace td
