// Kinematic bodies: sliding, corners, stopping with a normal, layers and masks, no tunnelling.
#include <gtest/gtest.h>

#include <cmath>

#include "support/physics_fixture.hpp"

namespace td::testing {
namespace {

constexpr double MARGIN = 0.05;  // the gap a body keeps from what stopped it
constexpr double EPS = 1e-9;

// 10 × 10 room: floor from 64 to 576 on both axes, an inner block over (256..384, 192..256).
struct Room : PhysicsFixture {
  Room() {
    make_map({"##########", "#........#", "#........#", "#...##...#", "#........#", "#........#", "#........#",
              "#........#", "#........#", "##########"});
  }
};

Shape2D shape_of(bool circle) { return circle ? Shape2D::circle(10) : Shape2D::rect({20, 20}); }

struct SlideCase {
  const char* wall;
  Vec2 start, velocity;
  Vec2 end;  // after 60 ticks
  Vec2 normal;
  Vec2 left;  // velocity returned
};

TEST(PhysicsBody, SlidesAlongEachWallAcrossCellSeams) {
  const double rest_lo = 64 + 10 + MARGIN, rest_hi = 576 - 10 - MARGIN;
  const SlideCase cases[] = {
      {"floor", {100, 560}, {120, 240}, {220, rest_hi}, {0, -1}, {120, 0}},
      {"ceiling", {400, 80}, {-120, -240}, {280, rest_lo}, {0, 1}, {-120, 0}},
      {"left", {80, 150}, {-240, 120}, {rest_lo, 270}, {1, 0}, {0, 120}},
      {"right", {560, 450}, {240, -120}, {rest_hi, 330}, {-1, 0}, {0, -120}},
  };
  for (bool circle : {true, false})
    for (const SlideCase& c : cases) {
      SCOPED_TRACE(std::string(c.wall) + (circle ? " circle" : " rect"));
      Room w;
      auto* b = w.place<KinematicBody2D>("Mover", shape_of(circle), c.start);
      Vec2 left;
      for (int i = 0; i < 60; ++i) left = b->move_and_slide(c.velocity);
      EXPECT_NEAR(b->position.x, c.end.x, 1e-6);
      EXPECT_NEAR(b->position.y, c.end.y, 1e-6);
      EXPECT_NEAR(left.x, c.left.x, EPS);
      EXPECT_NEAR(left.y, c.left.y, EPS);
      ASSERT_TRUE(b->is_on_wall());
      ASSERT_GE(b->get_slide_count(), 1);
      const KinematicCollision2D& k = b->get_slide_collision(0);
      EXPECT_EQ(k.collider, w.map);
      EXPECT_EQ(k.collider->name, "TileLayer");
      EXPECT_NEAR(k.normal.x, c.normal.x, EPS);
      EXPECT_NEAR(k.normal.y, c.normal.y, EPS);
      EXPECT_EQ(b->get_slide_collision(b->get_slide_count()).collider, nullptr);
      EXPECT_EQ(b->get_slide_collision(-1).collider, nullptr);
    }
}

TEST(PhysicsBody, OuterCornerLetsTheBodyRunOn) {
  for (bool circle : {true, false}) {
    SCOPED_TRACE(circle ? "circle" : "rect");
    Room w;
    // Pressed down on the inner block's top while running right, past its right end.
    auto* b = w.place<KinematicBody2D>("Mover", shape_of(circle), {300, 181});
    for (int i = 0; i < 60; ++i) b->move_and_slide({200, 60});
    EXPECT_GT(b->position.x, circle ? 495.0 : 500.0 - 1e-6);
    EXPECT_GT(b->position.y, 200.0);  // it left the top and went on down
    if (!circle) {
      EXPECT_NEAR(b->position.x, 500.0, 1e-6);
    }
  }
}

TEST(PhysicsBody, InnerCornerStopsButDoesNotTrap) {
  const double rest = 576 - 10 - MARGIN;
  for (bool circle : {true, false}) {
    SCOPED_TRACE(circle ? "circle" : "rect");
    Room w;
    auto* b = w.place<KinematicBody2D>("Mover", shape_of(circle), {500, 500});
    Vec2 left;
    for (int i = 0; i < 60; ++i) left = b->move_and_slide({300, 300});
    EXPECT_NEAR(b->position.x, rest, 1e-6);
    EXPECT_NEAR(b->position.y, rest, 1e-6);
    EXPECT_NEAR(left.length(), 0.0, EPS);

    // Away from the right wall while still pressing on the floor: slides out of the corner.
    for (int i = 0; i < 10; ++i) left = b->move_and_slide({-300, 300});
    EXPECT_NEAR(b->position.x, rest - 50, 1e-6);
    EXPECT_NEAR(b->position.y, rest, 1e-6);
    EXPECT_NEAR(left.x, -300, EPS);

    // Back into the corner along the floor, then straight out of it: nothing holds it.
    for (int i = 0; i < 20; ++i) b->move_and_slide({300, 0});
    EXPECT_NEAR(b->position.x, rest, 1e-6);
    b->move_and_slide({-300, -300});
    EXPECT_EQ(b->get_slide_count(), 0);
    EXPECT_NEAR(b->position.x, rest - 5, 1e-6);
    EXPECT_NEAR(b->position.y, rest - 5, 1e-6);
  }
}

struct StopCase {
  const char* what;
  Shape2D mover;
  Vec2 start, motion;
  bool static_is_circle;  // the obstacle: none (the floor) when its size is 0
  Vec2 obstacle_pos, obstacle_size;
  Vec2 travel, normal, point;
};

TEST(PhysicsBody, MoveAndCollideStopsWithContactAndNormal) {
  const double r2 = std::sqrt(0.5);
  // Corner case: the mover's centre meets the corner's rounded edge at distance 10 along the diagonal.
  const double corner_t = (380 - 300 - 10 * r2);
  const StopCase cases[] = {
      {"circle on floor", Shape2D::circle(10), {300, 500}, {0, 100}, false, {}, {}, {0, 66 - MARGIN}, {0, -1}, {300, 576}},
      {"circle on circle", Shape2D::circle(10), {300, 300}, {0, 200}, true, {300, 400}, {10, 10}, {0, 80 - MARGIN},
       {0, -1}, {300, 390}},
      {"rect on rect", Shape2D::rect({20, 20}), {300, 300}, {200, 0}, false, {400, 300}, {40, 40}, {70 - MARGIN, 0},
       {-1, 0}, {380, 300}},
      {"circle on corner", Shape2D::circle(10), {300, 300}, {100, 100}, false, {400, 400}, {40, 40},
       {corner_t - MARGIN * r2, corner_t - MARGIN * r2}, {-r2, -r2}, {380, 380}},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.what);
    Room w;
    w.map->clear();
    w.map->set_cell(4, 9, 0);  // a lone floor cell below the corner cases, over (256..320, 576..640)
    for (int x = 0; x < 10; ++x) w.map->set_cell(x, 9, 0);
    StaticBody2D* obstacle = nullptr;
    if (c.obstacle_size.x > 0)
      obstacle = w.place<StaticBody2D>("Obstacle",
                                       c.static_is_circle ? Shape2D::circle(c.obstacle_size.x) : Shape2D::rect(c.obstacle_size),
                                       c.obstacle_pos);
    auto* b = w.place<KinematicBody2D>("Mover", c.mover, c.start);
    std::optional<KinematicCollision2D> k = b->move_and_collide(c.motion);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->collider, obstacle ? static_cast<Node*>(obstacle) : static_cast<Node*>(w.map));
    EXPECT_NEAR(k->travel.x, c.travel.x, 1e-6);
    EXPECT_NEAR(k->travel.y, c.travel.y, 1e-6);
    EXPECT_NEAR(k->normal.x, c.normal.x, 1e-9);
    EXPECT_NEAR(k->normal.y, c.normal.y, 1e-9);
    EXPECT_NEAR(k->position.x, c.point.x, 1e-6);
    EXPECT_NEAR(k->position.y, c.point.y, 1e-6);
    EXPECT_NEAR((k->travel + k->remainder - c.motion).length(), 0.0, 1e-9);
    EXPECT_NEAR(b->position.x, c.start.x + c.travel.x, 1e-6);
    EXPECT_NEAR(b->position.y, c.start.y + c.travel.y, 1e-6);
  }
}

TEST(PhysicsBody, HeadingReflectsOffTheContactNormal) {
  Room w;
  auto* skull = w.place<KinematicBody2D>("Skull", Shape2D::circle(12), {520, 300});
  Vec2 dir = Vec2{1, 1}.normalized();
  std::optional<KinematicCollision2D> k;
  for (int i = 0; i < 60 && !k; ++i) k = skull->move_and_collide(dir * (175.0 / 60.0));
  ASSERT_TRUE(k.has_value());
  dir = dir.bounce(k->normal).normalized();
  EXPECT_NEAR(dir.x, -std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(dir.y, std::sqrt(0.5), 1e-12);
  // The next roll leaves the wall without meeting it again.
  EXPECT_FALSE(skull->move_and_collide(dir * 3.0).has_value());
}

TEST(PhysicsBody, LayersMasksExceptionsAndSwitchedOffShapes) {
  struct Case {
    uint32_t mover_mask, other_layer;
    bool blocked;
  };
  const Case cases[] = {{1, 1, true}, {1, 2, false}, {3, 2, true}, {2, 1, false}, {ALL_LAYERS, 0x80, true}, {4, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mover_mask << " vs " << c.other_layer);
    PhysicsFixture w;
    auto* wall = w.place<StaticBody2D>("Wall", Shape2D::rect({10, 100}), {100, 0});
    wall->collision_layer = c.other_layer;
    auto* b = w.place<KinematicBody2D>("Mover", Shape2D::circle(5), {0, 0});
    b->collision_mask = c.mover_mask;
    EXPECT_EQ(b->move_and_collide({200, 0}).has_value(), c.blocked);
  }

  PhysicsFixture w;
  w.make_map({"..#"});
  auto* crate = w.place<StaticBody2D>("Crate", Shape2D::rect({10, 100}), {100, 0});
  auto* b = w.place<KinematicBody2D>("Mover", Shape2D::circle(5), {0, 0});
  b->add_collision_exception_with(crate);
  EXPECT_FALSE(b->move_and_collide({110, 0}).has_value());
  b->remove_collision_exception_with(crate);
  b->position = {0, 0};
  crate->disabled = true;
  EXPECT_FALSE(b->move_and_collide({110, 0}).has_value());
  crate->disabled = false;
  b->position = {0, 0};
  EXPECT_TRUE(b->move_and_collide({110, 0}).has_value());
  // A mover whose own shape is off goes through walls too, until switched on.
  b->position = {96, 32};
  b->disabled = true;
  EXPECT_FALSE(b->move_and_collide({100, 0}).has_value());
  b->disabled = false;
  b->position = {96, 32};
  EXPECT_TRUE(b->move_and_collide({100, 0}).has_value());
  // The map on another layer than the mover looks for is no wall to it.
  b->position = {96, 32};
  b->collision_mask = 2;
  EXPECT_FALSE(b->move_and_collide({100, 0}).has_value());
}

TEST(PhysicsBody, BodiesBlockEachOtherAndSlideAround) {
  PhysicsFixture w;
  auto* enemy = w.place<KinematicBody2D>("Enemy", Shape2D::circle(10), {100, 0});
  auto* player = w.place<KinematicBody2D>("Player", Shape2D::circle(10), {0, 0});
  auto k = player->move_and_collide({200, 0});
  ASSERT_TRUE(k.has_value());
  EXPECT_EQ(k->collider, enemy);
  EXPECT_NEAR(player->position.x, 80 - MARGIN, 1e-9);
  // The enemy moving onto the player in turn is stopped by it.
  auto k2 = enemy->move_and_collide({-50, 0});
  ASSERT_TRUE(k2.has_value());
  EXPECT_EQ(k2->collider, player);
  // Pushing off-centre slides round the other body instead of sticking to it.
  player->position = {0, 5};
  enemy->position = {100, 0};
  for (int i = 0; i < 120; ++i) player->move_and_slide({300, 0});
  EXPECT_GT(player->position.x, 150.0);
}

TEST(PhysicsBody, FastMoversNeverPassThroughAThinWall) {
  // One-cell wall column at x 192..256, open room either side.
  for (double speed : {550.0, 5000.0, 1e6}) {
    SCOPED_TRACE(speed);
    PhysicsFixture w;
    w.make_map({"#######", "#..#..#", "#..#..#", "#######"});
    auto* b = w.place<KinematicBody2D>("Rush", Shape2D::circle(3), {100, 100});
    for (int i = 0; i < 120; ++i) b->move_and_slide({speed, 0});
    EXPECT_NEAR(b->position.x, 192 - 3 - MARGIN, 1e-6);
    auto* c = w.place<KinematicBody2D>("Shot", Shape2D::circle(3), {100, 100});
    auto k = c->move_and_collide({speed, speed * 0.01});
    ASSERT_TRUE(k.has_value());
    EXPECT_LT(c->position.x, 192.0);
  }
}

TEST(PhysicsBody, StartingInsideAWallMayLeaveButNotGoDeeper) {
  PhysicsFixture w;
  w.make_map({"...", ".#.", "..."});
  auto* b = w.place<KinematicBody2D>("Key", Shape2D::circle(5), {70, 96});  // just inside the left face
  auto deeper = b->move_and_collide({10, 0});
  ASSERT_TRUE(deeper.has_value());
  EXPECT_NEAR(deeper->normal.x, -1, EPS);
  EXPECT_NEAR(b->position.x, 70, EPS);
  EXPECT_FALSE(b->move_and_collide({-20, 0}).has_value());
  EXPECT_NEAR(b->position.x, 50, EPS);
}

TEST(PhysicsBody, OutsideATreeMovesFreely) {
  KinematicBody2D b;
  b.shape = Shape2D::circle(4);
  EXPECT_FALSE(b.move_and_collide({3, 4}).has_value());
  EXPECT_EQ(b.position, (Vec2{3, 4}));
}

}  // namespace
}  // namespace td::testing
