// Many objects at once: the broad phases give the same answers as testing every pair, and a
// crowded fight plays out the same way every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/random.hpp"
#include "support/physics_fixture.hpp"

namespace td::testing {
namespace {

// Both sizes are drawn even when a circle uses only a, so each shape takes the same number of
// draws. The sizes are full widths: a = 100 gives a circle of radius 50 or a rectangle 100 wide.
Shape2D random_shape(Rng& rng) {
  bool circle = rng.randi_mod(2) == 0;
  double a = rng.randf_range(1, 150);  // up to a few cells wide
  double b = rng.randf_range(1, 150);
  return circle ? Shape2D::circle(a / 2) : Shape2D::rect({a, b});
}

// Works out by brute force which bodies and areas each area should report, then compares that with
// the world's own answers after a tick, over three rounds of new positions. The seed is fixed, so
// a failing name and round come up again on the next run.
TEST(PhysicsScale, OverlapSetsMatchEveryPairTested) {
  Rng rng;
  rng.seed(11);
  PhysicsFixture w;
  std::vector<Area2D*> areas;
  std::vector<CollisionObject2D*> bodies;
  for (int i = 0; i < 300; ++i) {
    double x = rng.randf_range(-500, 1500);
    double y = rng.randf_range(-500, 1500);
    Shape2D s = random_shape(rng);
    auto* a = w.place<Area2D>("A" + std::to_string(i), s, {x, y});
    // The layer is a single bit, 1, 2 or 4, while the mask is any value from 0 to 7. Mask 5 sees
    // layers 1 and 4 but not 2, and an area with mask 0 must report nothing.
    a->collision_layer = 1u << rng.randi_mod(3);
    a->collision_mask = static_cast<uint32_t>(rng.randi_mod(8));
    areas.push_back(a);
  }
  for (int i = 0; i < 60; ++i) {
    double x = rng.randf_range(-500, 1500);
    double y = rng.randf_range(-500, 1500);
    Shape2D s = random_shape(rng);
    // Static and kinematic bodies alternate. They can share the names "S" and "K" because the sets
    // below compare pointers, not names.
    CollisionObject2D* b = i % 2 ? static_cast<CollisionObject2D*>(w.place<StaticBody2D>("S", s, {x, y}))
                                 : w.place<KinematicBody2D>("K", s, {x, y});
    b->collision_layer = 1u << rng.randi_mod(3);
    bodies.push_back(b);
  }
  // Strays far out, overlapping each other, must still be found (filed in the grid's border cells).
  areas.push_back(w.place<Area2D>("Far", Shape2D::circle(5), {5e6, -5e6}));
  // The centres are 3 apart and the radii add up to 10, so the pair overlaps.
  areas.push_back(w.place<Area2D>("Far2", Shape2D::circle(5), {5e6 + 3, -5e6}));
  areas.back()->collision_mask = ALL_LAYERS;
  for (int round = 0; round < 3; ++round) {
    w.tick();
    for (Area2D* a : areas) {
      // Sets, because only membership matters here, not the order in which the world reports
      // nodes.
      std::set<const Node*> want_b, want_a, got_b, got_a;
      for (CollisionObject2D* b : bodies)
        if ((a->collision_mask & b->collision_layer) && geom::shapes_overlap(a->shape, a->position, b->shape, b->position))
          want_b.insert(b);
      // Seeing is one-way: a reports o when a's mask holds o's layer, whatever o's own mask says.
      // An area never reports itself.
      for (Area2D* o : areas)
        if (o != a && (a->collision_mask & o->collision_layer) &&
            geom::shapes_overlap(a->shape, a->position, o->shape, o->position))
          want_a.insert(o);
      for (Node* n : a->get_overlapping_bodies()) got_b.insert(n);
      for (Node* n : a->get_overlapping_areas()) got_a.insert(n);
      ASSERT_EQ(got_b, want_b) << a->name << " round " << round;
      ASSERT_EQ(got_a, want_a) << a->name << " round " << round;
      // Two empty sets would also compare equal, so the far pair is pinned to exactly one hit.
      if (a->name == "Far2") {
        EXPECT_EQ(got_a.size(), 1u);
      }
    }
    // Jump everything elsewhere (placements, not sweeps) for the next round.
    for (Area2D* a : areas) {
      // Drawn for the far pair too and then dropped; those two stay put and must be found in each
      // round.
      double x = rng.randf_range(-500, 1500);
      double y = rng.randf_range(-500, 1500);
      if (!a->name.starts_with("Far")) a->position = {x, y};
      a->reset_physics_sweep();  // short jumps would otherwise count as flights
    }
    for (CollisionObject2D* b : bodies) {
      double x = rng.randf_range(-500, 1500);
      double y = rng.randf_range(-500, 1500);
      b->position = {x, y};
      b->reset_physics_sweep();
    }
  }
}

// A shot that flies until it touches a wall or the player, then starts again at a random cell.
struct Shot : Area2D {
  Vec2 heading;
  // Borrowed, not owned: the vector must outlive the shot.
  std::vector<std::string>* log;
  Shot(std::vector<std::string>* l, int i) : Area2D("Shot" + std::to_string(i)), log(l) {
    shape = Shape2D::circle(3);
    // Runner puts itself on layer 2; bit 1 is there for the walls.
    collision_mask = 1 | 2;
    // An entry reads like "Shot7>PlayerCharacter". It is written at the moment of contact, so the
    // log records the order of hits as well as the hits themselves.
    body_entered.connect(this, [this](Node* n) {
      log->push_back(name + ">" + n->name);
      respawn();
    });
  }
  // Needs the tree for its random numbers, so it can run only once the shot has been added. It
  // also sets the first heading.
  void respawn() {
    Rng& rng = get_tree()->rng;
    // Cells 1 to 14 keep clear of the border of the 16 by 16 map: cell 1 has its centre at 96,
    // cell 14 at 928.
    int64_t cx = 1 + rng.randi_mod(14);
    int64_t cy = 1 + rng.randi_mod(14);
    double a = rng.randf_range(0, TAU);
    position = {cx * 64.0 + 32, cy * 64.0 + 32};
    heading = Vec2::from_angle(a);
    // Without this, the jump from the point of impact to the new cell would count as a flight and
    // could hit things on the way.
    reset_physics_sweep();
  }
  void _physics_process(double dt) override { position += heading * (300 * dt); }
};

struct Runner : KinematicBody2D {
  double angle = 0.2;
  Runner() : KinematicBody2D("PlayerCharacter") {
    shape = Shape2D::circle(8);
    collision_layer = 2;
  }
  void _physics_process(double dt) override {
    // The direction turns steadily, so the player walks a curve and slides along the walls it
    // meets.
    angle += 0.9 * dt;
    move_and_slide(Vec2::from_angle(angle) * 200.0);
  }
};

// Builds a fresh world, runs 300 ticks and returns the hits in order, with the player's final
// position last. The log is declared outside the inner block so that it outlives the shots
// pointing to it.
std::vector<std::string> play_fight() {
  std::vector<std::string> log;
  {
    PhysicsFixture w;
    // Must come before the first respawn(), which draws from this generator.
    w.tree.rng.seed(99);
    w.make_map({"################", "#..............#", "#..##......##..#", "#..............#", "#......##......#",
                "#..............#", "#..............#", "#...#......#...#", "#...#......#...#", "#..............#",
                "#......##......#", "#..............#", "#..##......##..#", "#..............#", "#..............#",
                "################"});
    auto* p = w.tree.root()->make_child<Runner>();
    p->position = {500, 500};
    for (int i = 0; i < 150; ++i) {
      auto* s = w.tree.root()->add(std::make_unique<Shot>(&log, i));
      s->respawn();
    }
    w.tick(300);
    // Catches a drift in the player's path even when the hits are the same.
    log.push_back("player at " + std::to_string(p->position.x) + "," + std::to_string(p->position.y));
  }
  return log;
}

TEST(PhysicsScale, ACrowdedFightPlaysOutTheSameEveryTime) {
  std::vector<std::string> first = play_fight();
  std::vector<std::string> second = play_fight();
  // With 150 shots and one closing line, more than 200 entries also means that some shots hit,
  // respawned and hit again.
  EXPECT_GT(first.size(), 200u);  // shots did hit walls and the player
  EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const std::string& s) { return s.ends_with(">PlayerCharacter"); }));
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace td::testing
