/*
 * Advances a scene tree tick by tick and checks which animation frame a sprite shows, when its
 * finish signal fires and which part of the sheet is drawn. Each test builds its own rig, so no
 * playback state carries over.
 */
#include <gtest/gtest.h>

#include "engine/animated_sprite.hpp"
#include "engine/draw_list_builder.hpp"
#include "engine/scene_tree.hpp"

using namespace td;

namespace {
struct Rig {
  SceneTree tree;
  AnimatedSprite* s;
  std::vector<std::string> ends;
  Rig() {
    s = tree.root()->make_child<AnimatedSprite>("Effect");
    s->texture = tree.textures.add("Sprites/Fx.png", {64, 16});
    s->hframes = 4;
    s->add_animation("Charge", {0, 1, 2}, 10.0, /*loop=*/false);
    // Out of sheet order, so list position and sheet cell differ: frame 0 is cell 3.
    s->add_animation("Idle", {3, 2}, 6.0);
    // The lambda holds this rig's address, so a Rig must not be copied or moved.
    s->animation_finished.connect([this](const std::string& n) { ends.push_back(n); });
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) tree.frame(SceneTree::PHYSICS_DT);
  }
};
}  // namespace

TEST(AnimatedSprite, StepsAtItsRateAndEndsOnce) {
  Rig r;
  r.s->play("Charge");
  EXPECT_EQ(r.s->sheet_frame(), 0);
  r.run(6);  // 0.1 s
  EXPECT_EQ(r.s->frame, 1);
  r.run(6);
  EXPECT_EQ(r.s->sheet_frame(), 2);
  EXPECT_TRUE(r.ends.empty());
  r.run(6);  // the last frame has had its time
  EXPECT_EQ(r.ends, (std::vector<std::string>{"Charge"}));
  EXPECT_FALSE(r.s->is_playing());
  EXPECT_EQ(r.s->frame, 2);  // holds the last frame
  r.run(30);
  EXPECT_EQ(r.ends.size(), 1u);
  DrawList d = build_draw_list(r.tree);
  ASSERT_EQ(d.commands.size(), 1u);
  // 64 pixels over 4 columns give 16-pixel cells, so cell 2 starts at x = 32.
  EXPECT_EQ(d.commands[0].src, (Rect2{{32, 0}, {16, 16}}));
}

TEST(AnimatedSprite, PlayRulesAndLooping) {
  Rig r;
  r.s->play("Idle");
  r.run(10);
  EXPECT_EQ(r.s->frame, 1);
  r.s->play("Idle");  // runs on
  EXPECT_EQ(r.s->frame, 1);
  r.run(10);  // 20 frames at 6 fps: wrapped back to the first
  EXPECT_EQ(r.s->frame, 0);
  EXPECT_TRUE(r.ends.empty());  // a loop never ends
  r.s->play("Charge");
  EXPECT_EQ(r.s->frame, 0);
  // 3 frames of 6 ticks each: 18 ticks reach the end, which lets the next play restart.
  r.run(18);
  r.s->play("Charge");  // ended: starts over
  EXPECT_TRUE(r.s->is_playing());
  EXPECT_EQ(r.s->frame, 0);
}
