#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas_layer.hpp"
#include "engine/node2d.hpp"
#include "engine/scene_tree.hpp"

using namespace td;

namespace {
void expect_near(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << what;
  EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}
}  // namespace

TEST(Node2D, GlobalTransformChainsThroughNode2DParentsOnly) {
  SceneTree tree;
  auto* a = tree.root()->make_child<Node2D>("A");
  a->position = {100, 0};
  a->rotation = PI / 2;  // clockwise on screen: local +x points down
  a->scale = {2, 2};
  auto* b = a->make_child<Node2D>("B");
  b->position = {10, 0};
  expect_near(b->global_position(), {100, 20}, "rotated and scaled");
  EXPECT_NEAR(b->global_rotation(), PI / 2, 1e-9);
  expect_near(b->to_global({1, 0}), {100, 22}, "to_global");
  expect_near(b->to_local({100, 22}), {1, 0}, "to_local");
  b->set_global_position({50, 50});
  expect_near(b->global_position(), {50, 50}, "set_global_position");
  // A plain node between breaks the chain; so does a canvas layer.
  auto* plain = a->make_child<Node>("Plain");
  auto* c = plain->make_child<Node2D>("C");
  c->position = {5, 5};
  expect_near(c->global_position(), {5, 5}, "under a plain node");
  auto* layer = a->make_child<CanvasLayer>("Hud");
  auto* d = layer->make_child<Node2D>("D");
  d->position = {7, 7};
  expect_near(d->global_position(), {7, 7}, "under a canvas layer");
}

TEST(Node2D, LookAtTurnsTowardAPointInWorldTerms) {
  struct Case {
    Vec2 target;
    double want;
  };
  const Case cases[] = {{{10, 0}, 0}, {{0, 10}, PI / 2}, {{-10, 0}, PI}, {{0, -10}, -PI / 2}};
  for (const Case& c : cases) {
    SceneTree tree;
    auto* p = tree.root()->make_child<Node2D>("P");
    p->rotation = 0.3;
    auto* gun = p->make_child<Node2D>("Gun");
    gun->look_at(c.target);
    // -pi and pi are the same heading: which one the rounding gives is not the question.
    EXPECT_NEAR(std::remainder(gun->global_rotation() - c.want, TAU), 0.0, 1e-9) << c.target.x << "," << c.target.y;
  }
}

TEST(Node2D, VisibilityTintAndZThroughTheTree) {
  SceneTree tree;
  auto* a = tree.root()->make_child<Node2D>("A");
  a->modulate = {0.5, 0.5, 0.5, 1};
  a->z_index = 3;
  auto* plain = a->make_child<Node>("Plain");
  auto* b = plain->make_child<Node2D>("B");  // tint and z restart under a plain node...
  auto* c = a->make_child<Node2D>("C");
  c->modulate = {1, 0.5, 1, 0.5};
  c->z_index = -1;
  EXPECT_EQ(b->global_modulate(), Color{});
  EXPECT_EQ(b->global_z_index(), 0);
  EXPECT_EQ(c->global_modulate(), (Color{0.5, 0.25, 0.5, 0.5}));
  EXPECT_EQ(c->global_z_index(), 2);
  a->visible = false;  // ...but a hidden ancestor hides everything under it
  EXPECT_FALSE(b->is_visible_in_tree());
  EXPECT_FALSE(c->is_visible_in_tree());
  a->visible = true;
  EXPECT_TRUE(b->is_visible_in_tree());
}
