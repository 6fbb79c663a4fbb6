// Values that are not numbers, or far beyond any level, never reach positions or directions:
// a NaN heading would carry a body off the map for good, and casting a huge one to a cell
// number is undefined behaviour.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/input.hpp"
#include "support/physics_fixture.hpp"

namespace td::testing {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double FAR = 1e308;

TEST(NonFinite, AVectorWithoutAFiniteLengthHasNoDirection) {
  for (Vec2 v : {Vec2{INF, 0}, Vec2{INF, INF}, Vec2{NaN, 1}, Vec2{0, 0}})
    EXPECT_EQ(v.normalized(), Vec2{}) << v.x << " " << v.y;
  EXPECT_EQ((Vec2{3, 4}).normalized(), (Vec2{0.6, 0.8}));
  // Finite but too long to square: still a direction.
  EXPECT_EQ((Vec2{1e300, 0}).normalized(), (Vec2{1, 0}));
  EXPECT_NEAR((Vec2{FAR, -FAR}).normalized().x, std::sqrt(0.5), 1e-15);
  EXPECT_NEAR((Vec2{FAR, -FAR}).normalized().y, -std::sqrt(0.5), 1e-15);
}

TEST(NonFinite, RaysWithFarOrMissingEndsFindNothingAndStaySafe) {
  PhysicsFixture w;
  w.make_map({"....", ".#..", "...."});
  w.place<KinematicBody2D>("A", Shape2D::circle(10), {100, 160});
  const struct {
    Vec2 from, to;
  } cases[] = {{{-FAR, -FAR}, {FAR, FAR}}, {{NaN, 0}, {100, 100}}, {{0, 100}, {INF, 100}},
               {{FAR, 100}, {FAR, 100}}, {{-FAR, 100}, {-FAR * 0.5, 100}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
    EXPECT_FALSE(w.tree.physics->intersect_ray(c.from, c.to, {}, ALL_LAYERS).has_value());
  }
  // A finite, very long segment still finds the body (by testing every body, not walking cells).
  auto hit = w.tree.physics->intersect_ray({-1e6, 160}, {1e6, 160}, {}, ALL_LAYERS);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->name, "A");
  EXPECT_NEAR(hit->position.x, 90.0, 1e-6);
}

TEST(NonFinite, ABodyAskedToMoveByNaNStaysWhereItIs) {
  PhysicsFixture w;
  w.make_map({"....", "....", "...."});
  auto* body = w.place<KinematicBody2D>("Body", Shape2D::circle(10), {100, 100});
  for (Vec2 v : {Vec2{NaN, 0}, Vec2{INF, -INF}, Vec2{0, NaN}}) {
    EXPECT_EQ(body->move_and_slide(v), Vec2{});
    EXPECT_FALSE(body->move_and_collide(v).has_value());
    EXPECT_FALSE(body->test_move(v));
    EXPECT_EQ(body->position, (Vec2{100, 100}));
  }
  body->move_and_slide({60, 0});
  EXPECT_NEAR(body->position.x, 101.0, 1e-9);
}

TEST(NonFinite, TouchesWithoutAFinitePlaceAreDroppedAndStrengthsStayInRange) {
  Input in;
  in.push(InputEvent::touch(InputEvent::Type::TouchDown, 0, {NaN, 10}));
  in.push(InputEvent::touch(InputEvent::Type::TouchMove, 1, {10, 10}, {INF, 0}));
  in.push(InputEvent::touch(InputEvent::Type::TouchDown, 2, {10, 20}));
  in.action_press("ui_left", NaN);
  in.action_press("ui_right", 7.0);
  std::vector<InputEvent> seen = in.begin_frame(1);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].finger, 2);
  EXPECT_FALSE(in.is_touch_down(0));
  EXPECT_FALSE(in.is_touch_down(1));
  EXPECT_EQ(in.touch_position(2), (Vec2{10, 20}));
  EXPECT_TRUE(in.is_action_pressed("ui_left"));
  EXPECT_EQ(in.get_action_strength("ui_left"), 0.0);
  EXPECT_EQ(in.get_action_strength("ui_right"), 1.0);
  EXPECT_EQ(in.get_vector("ui_left", "ui_right", "ui_up", "ui_down"), (Vec2{1, 0}));
}

}  // namespace
}  // namespace td::testing
