// Queries: the first body a segment meets, point and shape probes, and the RayCast2D node.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/random.hpp"
#include "support/physics_fixture.hpp"

namespace td::testing {
namespace {

// A wall column at x 448..512; A (circle, layer 1) at x 100 and B (box, layer 2) at x 200, both on y 100.
struct Lane : PhysicsFixture {
  // The tree owns these nodes, so a pointer dangles once its node is freed or removed and reset.
  KinematicBody2D* a;
  StaticBody2D* b;
  Area2D* zone;
  // The order of creation is part of the fixture: probes list nodes in order of entry, so the
  // expected lists read TileLayer, A, B, Zone.
  Lane() {
    make_map({".......#", ".......#", ".......#", ".......#"});
    map->collision_layer = 4;
    a = place<KinematicBody2D>("A", Shape2D::circle(10), {100, 100});
    b = place<StaticBody2D>("B", Shape2D::rect({20, 20}), {200, 100});
    b->collision_layer = 2;
    zone = place<Area2D>("Zone", Shape2D::circle(50), {50, 100});  // areas never block
    // On every layer, so no mask hides the zone; a ray that runs through it unhindered does so
    // because it is an area.
    zone->collision_layer = ALL_LAYERS;
  }
};

TEST(PhysicsQuery, RayFindsTheFirstBodyWithExclusionsAndMasks) {
  struct Case {
    const char* what;
    Vec2 from, to;
    // Names rather than pointers, because each case builds its own Lane and looks the nodes up
    // there.
    std::vector<const char*> exclude;
    uint32_t mask;
    const char* hit;  // null: nothing
    Vec2 point, normal;
  };
  // Expected points follow from the lane's geometry. The diagonal goes 148 right to reach x 448,
  // so it is also 148 down, at y 158. A ray starting inside something hits at its own start, with
  // a normal pointing back against its direction. The grazing ray runs along y 90, exactly B's top
  // face, and touching does not count.
  const Case cases[] = {
      {"nearest", {0, 100}, {1000, 100}, {}, ALL_LAYERS, "A", {90, 100}, {-1, 0}},
      {"past A", {0, 100}, {1000, 100}, {"A"}, ALL_LAYERS, "B", {190, 100}, {-1, 0}},
      {"to the wall", {0, 100}, {1000, 100}, {"A", "B"}, ALL_LAYERS, "TileLayer", {448, 100}, {-1, 0}},
      {"mask skips A", {0, 100}, {1000, 100}, {}, 2 | 4, "B", {190, 100}, {-1, 0}},
      {"walls only", {0, 100}, {1000, 100}, {}, 4, "TileLayer", {448, 100}, {-1, 0}},
      {"nothing on the layer", {0, 100}, {1000, 100}, {}, 8, nullptr, {}, {}},
      {"stops short", {0, 100}, {400, 100}, {"A", "B"}, ALL_LAYERS, nullptr, {}, {}},
      {"backwards", {300, 100}, {0, 100}, {}, ALL_LAYERS, "B", {210, 100}, {1, 0}},
      {"diagonal to the wall", {300, 10}, {600, 310}, {}, ALL_LAYERS, "TileLayer", {448, 158}, {-1, 0}},
      {"from inside a body", {100, 100}, {0, 100}, {}, ALL_LAYERS, "A", {100, 100}, {1, 0}},
      {"from inside a wall", {470, 100}, {0, 100}, {}, 4, "TileLayer", {470, 100}, {1, 0}},
      {"grazing a face", {0, 90}, {300, 90}, {"A"}, ALL_LAYERS, nullptr, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lane w;
    ExcludeList ex;
    for (const char* n : c.exclude) ex.push_back(w.tree.find_node(n));
    std::optional<RayHit> hit = w.tree.physics->intersect_ray(c.from, c.to, ex, c.mask);
    if (!c.hit) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->name, c.hit);
    EXPECT_EQ(hit->collider_id, hit->collider->handle());
    EXPECT_NEAR(hit->position.x, c.point.x, 1e-9);
    EXPECT_NEAR(hit->position.y, c.point.y, 1e-9);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-9);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-9);
  }
}

TEST(PhysicsQuery, SwitchedOffAndFreedBodiesDoNotBlock) {
  Lane w;
  w.a->disabled = true;
  EXPECT_EQ(w.tree.physics->intersect_ray({0, 100}, {1000, 100})->collider, w.b);
  // The free waits for the end of the frame, so the tick has to come before the next ray.
  w.b->queue_free();
  w.tick();
  EXPECT_EQ(w.tree.physics->intersect_ray({0, 100}, {1000, 100})->collider, w.map);
}

TEST(PhysicsQuery, ABodyPlacedByHandIsSeenFromTheNextTickOrAtOnceWhenAsked) {
  Lane w;
  w.tick();
  w.a->position = {100, 300};
  w.tick();
  EXPECT_EQ(w.tree.physics->intersect_ray({0, 100}, {1000, 100})->collider, w.b);
  w.a->position = {100, 100};
  // No tick follows the move, so without this call the ray could still work from A's old place at
  // y 300.
  w.a->force_update_transform();
  EXPECT_EQ(w.tree.physics->intersect_ray({0, 100}, {1000, 100})->collider, w.a);
}

// Exhaustive check of the cell walks: random walls, bodies and segments against a plain test of
// every wall cell and every body.
TEST(PhysicsQuery, RayMatchesABruteForceSearchOnRandomLevels) {
  Rng rng;
  // A fixed seed gives the same levels and rays on each run, so a level and ray number in a
  // failure can be reproduced.
  rng.seed(7);
  for (int level = 0; level < 5; ++level) {
    PhysicsFixture w;
    w.make_map({"................"});
    w.map->resize(24, 24);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) w.map->set_cell(x, y, rng.randi_mod(100) < 12 ? 0 : 1);
    std::vector<KinematicBody2D*> bodies;
    // Few bodies take the plain scan, many the walk through the broad-phase cells.
    const int body_count = level % 2 ? 8 : 150;
    for (int i = 0; i < body_count; ++i) {
      // One draw per statement fixes their order; drawn inside the call's arguments, they could be
      // evaluated in a different order by another compiler.
      double x = rng.randf_range(0, 1536);
      double y = rng.randf_range(0, 1536);
      bool circle = rng.randi_mod(2) == 0;
      double size = rng.randf_range(2, 90);
      bodies.push_back(w.place<KinematicBody2D>("Body", circle ? Shape2D::circle(size / 2) : Shape2D::rect({size, size / 2}), {x, y}));
    }
    for (int i = 0; i < 300; ++i) {
      // The map covers 0 to 1536, so ends up to 100 pixels outside it also test rays that enter,
      // leave or miss the grid.
      double x0 = rng.randf_range(-100, 1636);
      double y0 = rng.randf_range(-100, 1636);
      double x1 = rng.randf_range(-100, 1636);
      double y1 = rng.randf_range(-100, 1636);
      Vec2 from{x0, y0}, to{x1, y1};
      // The smallest fraction of the segment at which anything is met; infinity lets the first hit
      // of any kind replace it.
      double best = std::numeric_limits<double>::infinity();
      const Node* who = nullptr;
      for (int cy = 0; cy < 24; ++cy)
        for (int cx = 0; cx < 24; ++cx) {
          // Each solid cell is a box given by centre and half size, with no rounding: cell (2, 1)
          // has its centre at (160, 96) and spans 128 to 192 by 64 to 128.
          geom::SweepHit h;
          if (w.map->is_solid(cx, cy) &&
              geom::sweep({{cx * 64.0 + 32, cy * 64.0 + 32}, {32, 32}, 0}, from, to - from, h) && h.t < best)
            best = h.t, who = w.map;
        }
      for (KinematicBody2D* b : bodies) {
        geom::SweepHit h;
        // A circle of radius 0 adds nothing to the body's shape, so the sweep moves a bare point,
        // which is what a ray is.
        if (geom::sweep(geom::minkowski(Shape2D::circle(0), b->shape, b->position), from, to - from, h) && h.t < best)
          best = h.t, who = b;
      }
      std::optional<RayHit> hit = w.tree.physics->intersect_ray(from, to);
      SCOPED_TRACE(::testing::Message() << "level " << level << " ray " << i);
      ASSERT_EQ(hit.has_value(), who != nullptr);
      if (!hit) continue;
      // Only the place is compared, not the collider: overlapping bodies and walls can be met at
      // the same fraction, and either would then be a right answer.
      EXPECT_NEAR(hit->position.x, (from + (to - from) * best).x, 1e-9);
      EXPECT_NEAR(hit->position.y, (from + (to - from) * best).y, 1e-9);
    }
  }
}

TEST(PhysicsQuery, PlaceNearPlayerProbesAreBlockedBySolidsOnly) {
  Lane w;
  // Two crossing segments, each reaching 32 pixels either side of the point. At (100, 125) the
  // level one passes below A, which ends at y 110, but the upright one starts at y 93, inside it.
  auto probe_blocked = [&](Vec2 c) {
    return w.tree.physics->intersect_ray(c + Vec2{32, 0}, c - Vec2{32, 0}).has_value() ||
           w.tree.physics->intersect_ray(c - Vec2{0, 32}, c + Vec2{0, 32}).has_value();
  };
  EXPECT_FALSE(probe_blocked({300, 200}));  // open floor
  EXPECT_TRUE(probe_blocked({430, 200}));   // the wall 18 px to the right
  EXPECT_TRUE(probe_blocked({100, 125}));   // A just above
  EXPECT_FALSE(probe_blocked({50, 130}));   // inside the zone area only
}

TEST(PhysicsQuery, PointAndShapeProbesListBodiesAndAreasInOrderOfEntry) {
  Lane w;
  auto names = [](const std::vector<Node*>& v) {
    std::vector<std::string> out;
    for (Node* n : v) out.push_back(n->name);
    return out;
  };
  PhysicsWorld& p = *w.tree.physics;
  EXPECT_EQ(names(p.intersect_point({100, 100})), (Log{"A"}));
  EXPECT_EQ(names(p.intersect_point({480, 10})), (Log{"TileLayer"}));
  // The two flags ask for bodies and for areas. This point is 5 from A's centre and 45 from the
  // zone's, so inside both.
  EXPECT_EQ(names(p.intersect_point({95, 100}, ALL_LAYERS, true, true)), (Log{"A", "Zone"}));
  EXPECT_EQ(names(p.intersect_point({60, 100}, ALL_LAYERS, false, true)), (Log{"Zone"}));
  EXPECT_EQ(names(p.intersect_point({100, 100}, ALL_LAYERS, true, false, {w.a})), (Log{}));
  EXPECT_EQ(names(p.intersect_point({300, 300})), (Log{}));
  EXPECT_EQ(names(p.intersect_point({110, 100})), (Log{}));  // on A's edge: touching is not inside
  // The circle reaches from x 90 to 210 and also overlaps the zone, which stays out because areas
  // are not listed unless asked for.
  EXPECT_EQ(names(p.intersect_shape(Shape2D::circle(60), {150, 100})), (Log{"A", "B"}));
  EXPECT_EQ(names(p.intersect_shape(Shape2D::circle(60), {150, 100}, 2)), (Log{"B"}));
  EXPECT_EQ(names(p.intersect_shape(Shape2D::rect({440, 20}), {300, 100}, ALL_LAYERS, true, true)),
            (Log{"TileLayer", "A", "B", "Zone"}));
  // The last argument caps the list: the same probe found four just above.
  EXPECT_EQ(p.intersect_shape(Shape2D::rect({440, 20}), {300, 100}, ALL_LAYERS, true, true, {}, 2).size(), 2u);
  w.zone->monitorable = false;
  EXPECT_EQ(names(p.intersect_point({60, 100}, ALL_LAYERS, false, true)), (Log{}));
}

TEST(PhysicsQuery, RayCastNodeFollowsItsTransformAndItsTarget) {
  Lane w;
  auto* laser = w.place<KinematicBody2D>("Laser", Shape2D::circle(5), {0, 100});
  auto* ray = laser->make_child<RayCast2D>("DamageRay");
  ray->cast_to = {1000, 0};
  ray->collision_mask = ALL_LAYERS;
  // Nothing is reported before the first update, even with A straight ahead.
  EXPECT_FALSE(ray->is_colliding());
  w.tick();
  ASSERT_TRUE(ray->is_colliding());  // its own parent is left out
  EXPECT_EQ(ray->get_collider(), w.a);
  EXPECT_NEAR(ray->get_collision_point().x, 90, 1e-9);
  EXPECT_NEAR(ray->get_collision_normal().x, -1, 1e-9);

  w.tree.root()->remove_child(w.a).reset();
  EXPECT_EQ(ray->get_collider(), nullptr);  // gone before the next update
  w.tick();
  EXPECT_EQ(ray->get_collider(), w.b);

  ray->add_exception(w.b);
  // The new exception shows in the result only after an update; forcing one saves waiting for the
  // tick.
  ray->force_raycast_update();
  EXPECT_EQ(ray->get_collider(), w.map);
  EXPECT_NEAR(ray->get_collision_point().x, 448, 1e-9);

  ray->rotation = PI / 2;  // turned to point down the lane's first column: open floor
  // The target is in the node's own space: the quarter turn takes (100, 0) to (0, 100), so the ray
  // runs from (0, 100) to (0, 200).
  ray->cast_to = {100, 0};
  ray->force_raycast_update();
  EXPECT_FALSE(ray->is_colliding());

  // The ray starts at the laser's centre, so once the parent counts it is the first thing met.
  ray->exclude_parent = false;
  ray->force_raycast_update();
  EXPECT_EQ(ray->get_collider(), laser);

  ray->enabled = false;
  // The tick drops the hit on the laser left from the last update.
  w.tick();
  EXPECT_FALSE(ray->is_colliding());
}

}  // namespace
}  // namespace td::testing
