#include <gtest/gtest.h>

#include "engine/scene_tree.hpp"

using namespace td;

namespace {
struct State {
  bool pressed, just_pressed, just_released;
};
State read(const Input& in, const char* a) {
  return {in.is_action_pressed(a), in.is_action_just_pressed(a), in.is_action_just_released(a)};
}
void expect(const Input& in, const char* a, State want, int frame) {
  State s = read(in, a);
  EXPECT_EQ(s.pressed, want.pressed) << "frame " << frame;
  EXPECT_EQ(s.just_pressed, want.just_pressed) << "frame " << frame;
  EXPECT_EQ(s.just_released, want.just_released) << "frame " << frame;
}
}  // namespace

TEST(Input, JustPressedAndReleasedLastOneFrame) {
  SceneTree tree;
  tree.input.action_press("attack");
  tree.frame(SceneTree::PHYSICS_DT);
  expect(tree.input, "attack", {true, true, false}, 1);
  tree.input.action_press("attack");  // a repeat while held is no new press
  tree.frame(SceneTree::PHYSICS_DT);
  expect(tree.input, "attack", {true, false, false}, 2);
  tree.input.action_release("attack");
  tree.frame(SceneTree::PHYSICS_DT);
  expect(tree.input, "attack", {false, false, true}, 3);
  tree.frame(SceneTree::PHYSICS_DT);
  expect(tree.input, "attack", {false, false, false}, 4);
  expect(tree.input, "never", {false, false, false}, 4);
}

TEST(Input, PressAndReleaseInOneFrameIsStillATap) {
  SceneTree tree;
  tree.input.action_press("special");
  tree.input.action_release("special");
  tree.frame(SceneTree::PHYSICS_DT);
  expect(tree.input, "special", {false, true, true}, 1);
  tree.frame(SceneTree::PHYSICS_DT);
  expect(tree.input, "special", {false, false, false}, 2);
}

TEST(Input, ReleaseAllLetsGoOfHeldAndQueuedPressesAndFingers) {
  SceneTree tree;
  tree.input.action_press("ui_left", 0.5);
  tree.input.push(InputEvent::touch(InputEvent::Type::TouchDown, 1, {10, 20}));
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_DOUBLE_EQ(tree.input.get_action_strength("ui_left"), 0.5);
  EXPECT_TRUE(tree.input.is_touch_down(1));
  EXPECT_EQ(tree.input.touch_position(1), (Vec2{10, 20}));
  tree.input.action_press("attack");  // queued, not yet applied, when the focus goes
  tree.input.release_all();
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_FALSE(tree.input.is_action_pressed("ui_left"));
  EXPECT_TRUE(tree.input.is_action_just_released("ui_left"));
  EXPECT_FALSE(tree.input.is_action_pressed("attack"));
  EXPECT_FALSE(tree.input.is_touch_down(1));
}

TEST(Input, VectorFromFourActions) {
  SceneTree tree;
  tree.input.action_press("ui_right");
  tree.input.action_press("ui_up", 0.25);
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_EQ(tree.input.get_vector("ui_left", "ui_right", "ui_up", "ui_down"), (Vec2{1.0, -0.25}));
}
