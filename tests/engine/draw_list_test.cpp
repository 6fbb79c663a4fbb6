/*
 * Pins down how a scene tree becomes a flat, ordered list of draw commands. The tests build small
 * trees, run the builder and compare order, transform, colour or source rectangle with values
 * worked out by hand. Layer decides order first, then z, then tree position. The current camera
 * moves world commands but not those under a canvas layer. Expected positions rest on a 640 by 360
 * view centred on (320, 180).
 */
#include <gtest/gtest.h>

#include "engine/camera2d.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/color_rect.hpp"
#include "engine/draw_list_builder.hpp"
#include "engine/label.hpp"
#include "engine/null_render_backend.hpp"
#include "engine/pixel_font.hpp"
#include "engine/progress_bar.hpp"
#include "engine/ring_progress.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/y_sort.hpp"

using namespace td;

namespace {
// Color{} leaves tints unchanged, so a command's colour is the product of the modulate values
// alone. In the order tests the position passed in identifies the rectangle.
ColorRect* rect(Node* parent, std::string name, Vec2 pos, int z = 0) {
  auto* r = parent->make_child<ColorRect>(std::move(name), Vec2{4, 4}, Color{});
  r->position = pos;
  r->z_index = z;
  return r;
}
// Screen position of each command's local origin, in list order.
std::vector<Vec2> origins(const DrawList& l) {
  std::vector<Vec2> out;
  for (auto& c : l.commands) out.push_back(c.xform.origin());
  return out;
}
}  // namespace

// Expected order is K, B, A, C, C1, H. Layer -1 puts K first in spite of z 100 and of being added
// last; A, C and C1 share z 0 and keep tree order.
TEST(DrawList, TreeOrderThenZThenLayer) {
  SceneTree tree;
  auto* world = tree.root()->make_child<Node2D>("World");
  rect(world, "A", {1, 0});
  rect(world, "B", {2, 0}, /*z=*/-1);
  auto* c = rect(world, "C", {3, 0});
  rect(c, "C1", {1, 0});  // children draw after their parent: (4, 0)
  auto* hud = tree.root()->make_child<CanvasLayer>("Hud", 1);
  rect(hud, "H", {5, 0}, /*z=*/-100);  // a higher layer is above any z of the world
  auto* back = tree.root()->add(std::make_unique<CanvasLayer>("Back", -1));
  rect(back, "K", {6, 0}, 100);
  DrawList l = build_draw_list(tree);
  EXPECT_EQ(origins(l), (std::vector<Vec2>{{6, 0}, {2, 0}, {1, 0}, {3, 0}, {4, 0}, {5, 0}}));
}

// Rel gets 5 - 3 = 2, while Abs keeps its own 3. Sorted with Q at 4 and P at 5, both children draw
// before their parent, so z overrides the parent-first rule.
TEST(DrawList, ZIsRelativeUnlessToldOtherwise) {
  SceneTree tree;
  auto* p = rect(tree.root(), "P", {0, 0}, 5);
  auto* rel = rect(p, "Rel", {1, 0}, -3);  // 2
  auto* abs = rect(p, "Abs", {2, 0}, 3);   // 3
  abs->z_as_relative = false;
  rect(tree.root(), "Q", {10, 0}, 4);
  EXPECT_EQ(rel->global_z_index(), 2);
  EXPECT_EQ(abs->global_z_index(), 3);
  DrawList l = build_draw_list(tree);
  EXPECT_EQ(origins(l), (std::vector<Vec2>{{1, 0}, {2, 0}, {10, 0}, {0, 0}}));
}

// Screen position is (world - camera - offset) / zoom + (320, 180). At zoom 0.5, world (10, 20)
// lies (20, 40) from the centre, hence (340, 220); at zoom 2 it lies (5, 10) away, hence (325,
// 190).
TEST(DrawList, CameraCentresItsViewAndZoomBelowOneMagnifies) {
  struct Case {
    Vec2 cam, offset, zoom, world, screen;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}, {1, 1}, {0, 0}, {320, 180}},
      {{1056, 1056}, {0, 0}, {1, 1}, {1066, 1046}, {330, 170}},
      {{100, 100}, {10, 0}, {1, 1}, {110, 100}, {320, 180}},
      {{0, 0}, {0, 0}, {0.5, 0.5}, {10, 20}, {340, 220}},
      {{0, 0}, {0, 0}, {2, 2}, {10, 20}, {325, 190}},
  };
  for (const Case& c : cases) {
    SceneTree tree;
    auto* cam = tree.root()->make_child<Camera2D>("Cam");
    cam->position = c.cam;
    cam->offset = c.offset;
    cam->zoom = c.zoom;
    cam->make_current();
    rect(tree.root(), "R", c.world);
    auto* hud = tree.root()->make_child<CanvasLayer>("Hud");
    rect(hud, "H", {7, 8});
    DrawList l = build_draw_list(tree);
    ASSERT_EQ(l.commands.size(), 2u);
    EXPECT_NEAR(l.commands[0].xform.tx, c.screen.x, 1e-9);
    EXPECT_NEAR(l.commands[0].xform.ty, c.screen.y, 1e-9);
    EXPECT_EQ(l.commands[1].xform.origin(), (Vec2{7, 8}));  // screen space ignores the camera
  }
}

// make_current on B clears A's flag, and removing B does not give it back: the tree has no current
// camera until A is chosen again.
TEST(DrawList, LastCameraMadeCurrentWinsAndLeavingDropsIt) {
  SceneTree tree;
  auto* a = tree.root()->make_child<Camera2D>("A");
  a->position = {100, 0};
  a->current = true;
  auto* b = tree.root()->make_child<Camera2D>("B");
  b->position = {200, 0};
  EXPECT_EQ(current_camera(tree), a);
  b->make_current();
  EXPECT_EQ(current_camera(tree), b);
  EXPECT_FALSE(a->current);
  // queue_free only schedules the removal; flush_deferred carries it out, so the lookup has to
  // follow the flush.
  b->queue_free();
  tree.flush_deferred();
  EXPECT_EQ(current_camera(tree), nullptr);  // A gave up being current
  a->make_current();
  rect(tree.root(), "R", {100, 0});
  EXPECT_EQ(build_draw_list(tree).commands.at(0).xform.origin(), (Vec2{320, 180}));
}

// modulate passes down the tree, self_modulate stays with its node. P draws with (0.5, 1, 1) times
// (1, 0.5, 1) = (0.5, 0.5, 1); C inherits just the (0.5, 1, 1) and, times its own (1, 1, 0.5),
// ends at (0.5, 1, 0.5).
TEST(DrawList, HiddenSubtreesSkippedAndTintMultipliesDown) {
  SceneTree tree;
  auto* p = rect(tree.root(), "P", {0, 0});
  p->modulate = Color{0.5, 1, 1, 1};
  p->self_modulate = Color{1, 0.5, 1, 1};  // own picture only
  auto* c = rect(p, "C", {1, 0});
  c->modulate = Color{1, 1, 0.5, 1};
  auto* hidden = rect(tree.root(), "Hidden", {2, 0});
  hidden->visible = false;
  rect(hidden, "Under", {3, 0});
  auto* hud = tree.root()->make_child<CanvasLayer>("Hud");
  hud->visible = false;
  rect(hud, "H", {4, 0});
  auto* clear = rect(tree.root(), "Clear", {5, 0});
  clear->modulate.a = 0;  // fully transparent draws nothing
  DrawList l = build_draw_list(tree);
  ASSERT_EQ(l.commands.size(), 2u);
  EXPECT_EQ(l.commands[0].color, (Color{0.5, 0.5, 1, 1}));
  EXPECT_EQ(l.commands[1].color, (Color{0.5, 1, 0.5, 1}));
  EXPECT_FALSE(hidden->get_child(0) && static_cast<Node2D*>(hidden->get_child(0))->is_visible_in_tree());
  EXPECT_FALSE(static_cast<Node2D*>(hud->get_child(0))->is_visible_in_tree());
}

// C lands at x = 100 + 2 * 10 = 120 because the parent's scale applies to the child's offset. D
// hangs under a plain Node, which carries no transform, so P has no effect on it.
TEST(DrawList, TransformChainsAndPlainNodesRestartIt) {
  SceneTree tree;
  auto* p = rect(tree.root(), "P", {100, 50});
  p->scale = {2, 2};
  auto* c = rect(p, "C", {10, 0});
  auto* plain = p->make_child<Node>("Plain");
  rect(plain, "D", {1, 1});
  DrawList l = build_draw_list(tree);
  ASSERT_EQ(l.commands.size(), 3u);
  EXPECT_EQ(l.commands[1].xform.origin(), (Vec2{120, 50}));
  EXPECT_EQ(l.commands[1].xform.a, 2.0);
  EXPECT_EQ(c->global_position(), (Vec2{120, 50}));
  EXPECT_EQ(l.commands[2].xform.origin(), (Vec2{1, 1}));
}

// Siblings sort by y: D -5, B 10, then A and C tied at 30. B1 ends at y 210 yet precedes A and C
// at 130, because it travels with B.
TEST(DrawList, YSortOrdersChildrenByYTiesInTreeOrder) {
  SceneTree tree;
  auto* ys = tree.root()->make_child<YSort>("EntityLayer");
  ys->position = {0, 100};
  rect(ys, "A", {1, 30});
  auto* b = rect(ys, "B", {2, 10});
  rect(b, "B1", {0, 100});  // grandchildren go with their parent, not sorted themselves
  rect(ys, "C", {3, 30});
  rect(ys, "D", {4, -5});
  auto* front = rect(ys, "E", {5, -50}, 1);  // z still wins over y
  (void)front;
  DrawList l = build_draw_list(tree);
  EXPECT_EQ(origins(l), (std::vector<Vec2>{{4, 95}, {2, 110}, {2, 210}, {1, 130}, {3, 130}, {5, 50}}));
}

// Frames count row by row: frame 6 with 4 columns is column 2, row 1, so the source starts at (2 *
// 16, 1 * 16) = (32, 16).
TEST(DrawList, SpriteFramesCentringFlipAndRegion) {
  SceneTree tree;
  TextureId sheet = tree.textures.add("Sprites/Test.png", {64, 32});  // 4 x 2 frames of 16 x 16
  auto* s = tree.root()->make_child<Sprite>("S");
  s->texture = sheet;
  s->hframes = 4;
  s->vframes = 2;
  s->frame = 6;
  s->flip_h = true;
  s->offset = {0, -4};
  auto* corner = tree.root()->make_child<Sprite>("Corner");
  corner->texture = sheet;
  corner->centered = false;
  corner->region_enabled = true;
  // Frames divide the region, not the whole sheet: two columns of a 32 wide region are 16 each,
  // and the last one starts at x = 32 + 16 = 48.
  corner->region = {{32, 0}, {32, 32}};
  corner->hframes = 2;
  corner->frame = 99;  // clamped to the last frame
  auto* none = tree.root()->make_child<Sprite>("None");
  (void)none;  // no texture: draws nothing
  DrawList l = build_draw_list(tree);
  ASSERT_EQ(l.commands.size(), 2u);
  const DrawCommand& a = l.commands[0];
  EXPECT_EQ(a.kind, DrawKind::Sprite);
  EXPECT_EQ(a.src, (Rect2{{32, 16}, {16, 16}}));
  EXPECT_EQ(a.size, (Vec2{16, 16}));
  EXPECT_EQ(a.xform.origin(), (Vec2{-8, -12}));  // centred, then offset; flipping keeps the place
  EXPECT_TRUE(a.flip_h);
  EXPECT_FALSE(a.flip_v);
  EXPECT_EQ(l.commands[1].src, (Rect2{{48, 0}, {16, 32}}));
  EXPECT_EQ(l.commands[1].xform.origin(), (Vec2{0, 0}));
}

// Each line is aligned by its own width inside the label's 100. A shadow comes before its text, so
// commands 1 and 3 are the text of the two lines.
TEST(DrawList, LabelLinesAlignmentAndShadow) {
  SceneTree tree;
  auto* l = tree.root()->make_child<Label>("L", "ab\nabcd");
  l->font_scale = 2;
  l->align = Label::Align::Center;
  l->width = 100;
  l->shadow = true;
  DrawList d = build_draw_list(tree);
  ASSERT_EQ(d.commands.size(), 4u);  // shadow then text, per line
  const int w1 = text_width("ab", 2), w2 = text_width("abcd", 2);
  EXPECT_EQ(d.commands[0].xform.origin(), (Vec2{double((100 - w1) / 2 + 2), 2}));
  EXPECT_EQ(d.commands[1].xform.origin(), (Vec2{double((100 - w1) / 2), 0}));
  EXPECT_EQ(d.text(d.commands[1]), "ab");
  EXPECT_EQ(d.commands[3].xform.origin(), (Vec2{double((100 - w2) / 2), double(FONT_LINE_HEIGHT * 2)}));
  EXPECT_EQ(d.commands[3].font_scale, 2);
  // The label reports the width of its longest line.
  EXPECT_EQ(l->text_width(), w2);
  l->align = Label::Align::Right;
  l->shadow = false;
  l->text = "ab";
  d = build_draw_list(tree);
  ASSERT_EQ(d.commands.size(), 1u);
  EXPECT_EQ(d.commands[0].xform.origin(), (Vec2{double(100 - w1), 0}));
}

// The fill is anchored at the side it grows from. On the default 100 by 8 bar, 25 from the right
// gives x = 75 and width 25, and 50 from the bottom gives y = 4 and height 4.
TEST(DrawList, ProgressBarAndRing) {
  struct Case {
    double value;
    ProgressBar::FillMode mode;
    Rect2 fill;
  };
  const Case cases[] = {
      {50, ProgressBar::FillMode::LeftToRight, {{0, 0}, {50, 8}}},
      {25, ProgressBar::FillMode::RightToLeft, {{75, 0}, {25, 8}}},
      {150, ProgressBar::FillMode::LeftToRight, {{0, 0}, {100, 8}}},  // clamped
      {50, ProgressBar::FillMode::BottomToTop, {{0, 4}, {100, 4}}},
  };
  for (const Case& c : cases) {
    SceneTree tree;
    auto* bar = tree.root()->make_child<ProgressBar>("Bar");
    bar->value = c.value;
    bar->fill_mode = c.mode;
    DrawList d = build_draw_list(tree);
    ASSERT_EQ(d.commands.size(), 2u);
    EXPECT_EQ(d.commands[0].size, (Vec2{100, 8}));  // the back
    EXPECT_EQ(d.commands[1].xform.origin(), c.fill.position);
    EXPECT_EQ(d.commands[1].size, c.fill.size);
  }
  SceneTree tree;
  auto* bar = tree.root()->make_child<ProgressBar>("Empty");
  bar->max_value = bar->min_value;  // no range: empty, no division by zero
  EXPECT_EQ(bar->ratio(), 0.0);
  auto* ring = tree.root()->make_child<RingProgress>("Ring");
  ring->ratio = 0.3;
  DrawList d = build_draw_list(tree);
  // The empty bar adds its back but no fill; the ring adds a full circle and then the 0.3 arc on
  // top.
  ASSERT_EQ(d.commands.size(), 3u);
  EXPECT_EQ(d.commands[1].kind, DrawKind::Ring);
  EXPECT_EQ(d.commands[1].ratio, 1.0);
  EXPECT_EQ(d.commands[2].ratio, 0.3);
  EXPECT_EQ(d.commands[2].color, ring->fill_color);
}

TEST(DrawList, VisibleRectInLocalCoordinates) {
  // Records the culling rectangle a node is offered while drawing. _draw is const, so the field it
  // writes has to be mutable.
  struct Culler : Node2D {
    mutable Rect2 seen;
    using Node2D::Node2D;
    void _draw(Canvas& c) const override { seen = c.visible_local_rect(); }
  };
  SceneTree tree;
  auto* cam = tree.root()->make_child<Camera2D>("Cam");
  cam->position = {1000, 1000};
  cam->zoom = {0.5, 0.5};
  cam->make_current();
  auto* c = tree.root()->make_child<Culler>("Tiles");
  c->position = {100, 0};
  build_draw_list(tree);
  // Zoom 0.5 shows 320 by 180 world units, so the view starts at (1000 - 160, 1000 - 90) = (840,
  // 910). Subtracting the node's (100, 0) gives (740, 910) in its own coordinates.
  EXPECT_NEAR(c->seen.position.x, 1000 - 160 - 100, 1e-9);
  EXPECT_NEAR(c->seen.position.y, 1000 - 90, 1e-9);
  EXPECT_NEAR(c->seen.size.x, 320, 1e-9);
  EXPECT_NEAR(c->seen.size.y, 180, 1e-9);
}

// Culling goes by the rotated bounds, not the origin. At x = 642 a 4 wide rectangle turned by PI
// spans 638 to 642 and stays; at -3 the same turn spans -7 to -3 and is dropped. The dropped cases
// miss the screen by at least 1.5 units, so the exact edge is not pinned.
TEST(DrawList, WhatLandsOffScreenIsLeftOut) {
  struct Case {
    Vec2 pos;
    double rotation;
    bool drawn;
  };
  const Case cases[] = {
      {{-10, 10}, 0, false},  {{-3, 10}, 0, true},     {{641.5, 10}, 0, false}, {{639, 359}, 0, true},
      {{10, -6}, 0, false},   {{10, 361.5}, 0, false}, {{642, 10}, PI, true},  // turned back into view
      {{-3, 10}, PI, false},
  };
  for (const Case& c : cases) {
    SceneTree tree;
    auto* r = rect(tree.root(), "R", c.pos);
    r->rotation = c.rotation;
    EXPECT_EQ(build_draw_list(tree).commands.size(), c.drawn ? 1u : 0u) << c.pos.x << "," << c.pos.y;
  }
  SceneTree tree;
  auto* ring = tree.root()->make_child<RingProgress>("Ring");
  ring->position = {-13, 100};  // outer radius 14 still reaches the screen
  EXPECT_EQ(build_draw_list(tree).commands.size(), 1u);
  ring->position = {-16, 100};
  EXPECT_EQ(build_draw_list(tree).commands.size(), 0u);
}

// One builder and one list serve all three frames. The backend holds a pointer to the caller's
// list rather than a copy, so the list has to outlive reads through last.
TEST(DrawList, NullBackendKeepsTheLastList) {
  SceneTree tree;
  rect(tree.root(), "R", {1, 2});
  NullRenderBackend backend;
  DrawListBuilder builder;
  DrawList list;
  for (int i = 0; i < 3; ++i) {
    builder.build(tree, list);
    backend.render(list);
  }
  EXPECT_EQ(backend.frames_rendered, 3u);
  EXPECT_EQ(backend.last, &list);
  // The refusal also writes a message to stderr, captured here so that its presence can be
  // checked.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(backend.save_screenshot("/tmp/x.png"));
  EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}
