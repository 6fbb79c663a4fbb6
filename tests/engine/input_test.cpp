/*
 * Checks the input state that game code polls after a frame. Presses, touches and focus changes
 * are queued first, and tree.frame applies them, so the checks usually follow a frame. Held state
 * persists from frame to frame, whereas the flags for a press, a release or a focus loss last for
 * one.
 */
#include <gtest/gtest.h>

#include "engine/scene_tree.hpp"

using namespace td;

namespace {
// Flags in the order held, just pressed, just released, so {false, true, true} reads as a tap.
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

// just_pressed marks the change from up to down, which is why the repeated press leaves it false
// in frame 2. An action that was never sent reads false for all three flags.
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

// Both edges are reported though the action ends up released, so code polling is_action_pressed
// alone would miss this tap.
TEST(Input, PressAndReleaseInOneFrameIsStillATap) {
  SceneTree tree;
  tree.input.action_press("special");
  tree.input.action_release("special");
  tree.frame(SceneTree::PHYSICS_DT);
  expect(tree.input, "special", {false, true, true}, 1);
  tree.frame(SceneTree::PHYSICS_DT);
  expect(tree.input, "special", {false, false, false}, 2);
}

// release_all covers what is held and what is still queued. ui_left was down, so the next frame
// reports its release; attack was merely queued and does not become pressed.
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

// The arguments run negative x, positive x, negative y, positive y. Here x = 1 - 0 and y = 0 -
// 0.25; the length slightly exceeds 1 and is not scaled back.
TEST(Input, VectorFromFourActions) {
  SceneTree tree;
  tree.input.action_press("ui_right");
  tree.input.action_press("ui_up", 0.25);
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_EQ(tree.input.get_vector("ui_left", "ui_right", "ui_up", "ui_down"), (Vec2{1.0, -0.25}));
}

namespace {
// Records what reaches a node's _input, leaving out actions so the log can be compared one to one
// with the touch events sent.
struct TouchLog : Node {
  std::vector<InputEvent> seen;
  void _input(const InputEvent& e) override {
    if (e.type != InputEvent::Type::Action) seen.push_back(e);
  }
};
}  // namespace

// Two fingers at once, each tracked by its index; a drag moves only its own finger and carries
// its motion to the handlers; lifting one leaves the other down.
TEST(Input, FingersAreTrackedByIndexThroughDownDragAndUp) {
  using T = InputEvent::Type;
  struct Step {
    std::vector<InputEvent> events;
    std::vector<std::pair<int, Vec2>> down;  // fingers down after the frame, and where
    std::vector<int> up;                     // fingers not down after the frame
  };
  // Both fingers go down in one frame, finger 1 moves from (500, 50) by (20, -10) to (520, 40),
  // then they lift in turn. Finger 2 is never used, which shows that an unknown index reads as up.
  const Step steps[] = {
      {{InputEvent::touch(T::TouchDown, 0, {100, 200}), InputEvent::touch(T::TouchDown, 1, {500, 50})},
       {{0, {100, 200}}, {1, {500, 50}}},
       {2}},
      {{InputEvent::touch(T::TouchMove, 1, {520, 40}, {20, -10})}, {{0, {100, 200}}, {1, {520, 40}}}, {}},
      {{InputEvent::touch(T::TouchUp, 0, {100, 200})}, {{1, {520, 40}}}, {0}},
      {{InputEvent::touch(T::TouchUp, 1, {520, 40})}, {}, {0, 1}},
  };
  SceneTree tree;
  auto* log = tree.root()->make_child<TouchLog>();
  std::vector<InputEvent> sent;
  for (size_t i = 0; i < std::size(steps); ++i) {
    for (const InputEvent& e : steps[i].events) {
      tree.input.push(e);
      sent.push_back(e);
    }
    tree.frame(SceneTree::PHYSICS_DT);
    for (auto& [finger, at] : steps[i].down) {
      EXPECT_TRUE(tree.input.is_touch_down(finger)) << "step " << i << " finger " << finger;
      EXPECT_EQ(tree.input.touch_position(finger), at) << "step " << i << " finger " << finger;
    }
    for (int finger : steps[i].up) EXPECT_FALSE(tree.input.is_touch_down(finger)) << "step " << i;
  }
  // A size mismatch has to stop the test here, since the loop indexes both vectors. Equal entries
  // then show that events arrived once and in order.
  ASSERT_EQ(log->seen.size(), sent.size());
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(log->seen[i].type, sent[i].type) << i;
    EXPECT_EQ(log->seen[i].finger, sent[i].finger) << i;
    EXPECT_EQ(log->seen[i].position, sent[i].position) << i;
    EXPECT_EQ(log->seen[i].relative, sent[i].relative) << i;
  }
}

// has_focus gives the state after the queued changes, while focus_just_lost reports a loss that
// happened among them. A second false while already away is no new loss.
TEST(Input, FocusChangesApplyAtTheNextFrameAndTheLossIsSeenOnce) {
  SceneTree tree;
  EXPECT_TRUE(tree.input.has_focus());
  tree.input.focus_changed(false);
  EXPECT_TRUE(tree.input.has_focus());  // not before the frame starts
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_FALSE(tree.input.has_focus());
  EXPECT_TRUE(tree.input.focus_just_lost());
  tree.input.focus_changed(false);  // a second report while away (minimised after the loss)
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_FALSE(tree.input.focus_just_lost());
  tree.input.focus_changed(true);
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_TRUE(tree.input.has_focus());
  // Away and back within one frame: the loss still shows for that frame.
  tree.input.focus_changed(false);
  tree.input.focus_changed(true);
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_TRUE(tree.input.has_focus());
  EXPECT_TRUE(tree.input.focus_just_lost());
}
