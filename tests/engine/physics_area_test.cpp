// Areas: what they report after each physics tick, exactly once per change.
#include <gtest/gtest.h>

#include <string>

#include "support/physics_fixture.hpp"

namespace td::testing {
namespace {

TEST(PhysicsArea, ObjectsAddedAlreadyOverlappingAreReportedOnce) {
  PhysicsFixture w;
  auto* door = w.place<Area2D>("TrapDoor", Shape2D::rect({40, 40}), {0, 0});
  Recorder rec(door);
  w.place<KinematicBody2D>("Player", Shape2D::circle(8), {5, 5});
  w.place<Area2D>("Key", Shape2D::circle(4), {-10, 0});
  EXPECT_TRUE(rec.log.empty());  // reports come with the tick, not with the add
  w.tick();
  EXPECT_EQ(rec.take(), (Log{"body+Player", "area+Key"}));
  w.tick(5);
  EXPECT_TRUE(rec.log.empty());

  // And an area added on top of what is already there.
  auto* late = w.place<Area2D>("Late", Shape2D::circle(30), {0, 0});
  Recorder rec2(late);
  w.tick();
  EXPECT_EQ(rec2.take(), (Log{"body+Player", "area+TrapDoor", "area+Key"}));
  EXPECT_TRUE(late->overlaps_body(w.tree.find_node("Player")));
  EXPECT_TRUE(late->overlaps_area(door));
  EXPECT_EQ(late->get_overlapping_bodies().size(), 1u);
  EXPECT_EQ(late->get_overlapping_areas().size(), 2u);
}

TEST(PhysicsArea, FreedOrRemovedWhileOverlappingReportsExitedOnceWhileStillWhole) {
  PhysicsFixture w;
  auto* zone = w.place<Area2D>("Zone", Shape2D::circle(50), {0, 0});
  Recorder rec(zone);
  std::string seen_class;
  zone->body_exited.connect([&](Node* n) { seen_class = dynamic_cast<KinematicBody2D*>(n) ? "kinematic" : "?"; });
  auto* enemy = w.place<KinematicBody2D>("Enemy", Shape2D::circle(8), {10, 0});
  auto* shot = w.place<Area2D>("Shot", Shape2D::circle(2), {0, 10});
  auto* crate = w.place<StaticBody2D>("Crate", Shape2D::rect({10, 10}), {-10, 0});
  w.tick();
  EXPECT_EQ(rec.take(), (Log{"body+Enemy", "body+Crate", "area+Shot"}));

  enemy->queue_free();
  shot->queue_free();
  EXPECT_TRUE(rec.log.empty());
  w.tick();  // the frees happen at the end of this frame
  EXPECT_EQ(rec.take(), (Log{"body-Enemy", "area-Shot"}));
  EXPECT_EQ(seen_class, "kinematic");
  EXPECT_EQ(zone->get_overlapping_bodies().size(), 1u);

  std::unique_ptr<Node> kept = w.tree.root()->remove_child(crate);
  EXPECT_EQ(rec.take(), (Log{"body-Crate"}));
  w.tick(3);
  EXPECT_TRUE(rec.log.empty());
  // Put back, it enters again.
  w.tree.root()->add_child(std::move(kept));
  w.tick();
  EXPECT_EQ(rec.take(), (Log{"body+Crate"}));
}

TEST(PhysicsArea, AnAreaLeavingReportsNothingAndIsForgottenByOthers) {
  PhysicsFixture w;
  auto* zone = w.place<Area2D>("Zone", Shape2D::circle(50), {0, 0});
  auto* body = w.place<KinematicBody2D>("Enemy", Shape2D::circle(8), {0, 0});
  auto* watcher = w.place<Area2D>("Watcher", Shape2D::circle(50), {0, 0});
  Recorder rz(zone), rw(watcher);
  w.tick();
  rw.take();
  zone->queue_free();
  w.tick();
  EXPECT_EQ(rz.take(), (Log{"body+Enemy", "area+Watcher"}));  // nothing about its own leaving
  EXPECT_EQ(rw.take(), (Log{"area-Zone"}));
  body->queue_free();  // must not reach the freed zone
  w.tick();
  EXPECT_EQ(rw.take(), (Log{"body-Enemy"}));
}

TEST(PhysicsArea, PausedOrSwitchedOffAreasReportNothingThenCatchUp) {
  enum class Off { Paused, Disabled, NotMonitoring };
  for (Off off : {Off::Paused, Off::Disabled, Off::NotMonitoring}) {
    SCOPED_TRACE(static_cast<int>(off));
    PhysicsFixture w;
    auto* zone = w.place<Area2D>("Zone", Shape2D::circle(20), {0, 0});
    Recorder rec(zone);
    auto* a = w.place<KinematicBody2D>("A", Shape2D::circle(5), {0, 0});
    auto* b = w.place<KinematicBody2D>("B", Shape2D::circle(5), {200, 0});
    auto* c = w.place<KinematicBody2D>("C", Shape2D::circle(5), {300, 0});
    w.tick();
    EXPECT_EQ(rec.take(), (Log{"body+A"}));

    auto set_off = [&](bool v) {
      if (off == Off::Paused) w.tree.paused = v;
      if (off == Off::Disabled) zone->disabled = v;
      if (off == Off::NotMonitoring) zone->monitoring = !v;
    };
    set_off(true);
    a->position = {200, 0};  // leaves
    b->position = {0, 0};    // comes in
    w.tick(3);
    c->position = {0, 5};  // comes in and goes out again while it is off: no change to report
    w.tick(2);
    c->position = {300, 0};
    w.tick(2);
    EXPECT_TRUE(rec.log.empty());
    set_off(false);
    w.tick();
    EXPECT_EQ(rec.take(), (Log{"body-A", "body+B"}));
    w.tick(3);
    EXPECT_TRUE(rec.log.empty());
  }
}

TEST(PhysicsArea, AnAreaRunningDuringPauseKeepsReporting) {
  PhysicsFixture w;
  auto* door = w.place<Area2D>("TrapDoor", Shape2D::circle(20), {0, 0});
  door->pause_mode = PauseMode::Process;
  Recorder rec(door);
  auto* p = w.place<KinematicBody2D>("Player", Shape2D::circle(5), {100, 0});
  w.tree.paused = true;
  p->position = {0, 0};
  w.tick();
  EXPECT_EQ(rec.take(), (Log{"body+Player"}));
}

TEST(PhysicsArea, SwitchedOffBodiesLeaveAndComeBack) {
  PhysicsFixture w;
  auto* zone = w.place<Area2D>("Zone", Shape2D::circle(20), {0, 0});
  Recorder rec(zone);
  auto* b = w.place<StaticBody2D>("Crate", Shape2D::circle(5), {0, 0});
  w.tick();
  b->disabled = true;
  w.tick(2);
  b->disabled = false;
  w.tick();
  EXPECT_EQ(rec.take(), (Log{"body+Crate", "body-Crate", "body+Crate"}));
}

TEST(PhysicsArea, MasksChooseWhatAnAreaSeesAndMonitorableHidesAreas) {
  PhysicsFixture w;
  w.make_map({"#.."});
  auto* shot = w.place<Area2D>("Shot", Shape2D::circle(40), {64, 32});
  shot->collision_mask = 2 | 4;  // enemies and walls, not the player
  w.map->collision_layer = 4;
  Recorder rec(shot);
  auto* player = w.place<KinematicBody2D>("Player", Shape2D::circle(5), {64, 32});
  player->collision_layer = 1;
  auto* enemy = w.place<KinematicBody2D>("Enemy", Shape2D::circle(5), {70, 32});
  enemy->collision_layer = 2;
  auto* other = w.place<Area2D>("OtherShot", Shape2D::circle(5), {64, 40});
  other->collision_layer = 2;
  auto* hidden = w.place<Area2D>("Hidden", Shape2D::circle(5), {64, 40});
  hidden->collision_layer = 2;
  hidden->monitorable = false;
  w.tick();
  EXPECT_EQ(rec.take(), (Log{"body+TileLayer", "body+Enemy", "area+OtherShot"}));
  shot->collision_mask = 1;
  w.tick();
  EXPECT_EQ(rec.take(), (Log{"body-TileLayer", "body-Enemy", "body+Player", "area-OtherShot"}));
  (void)player;
}

TEST(PhysicsArea, AShotHittingAWallHearsTheTileLayer) {
  PhysicsFixture w;
  w.make_map({"#####", "#...#", "#####"});
  auto* shot = w.place<Area2D>("Bullet", Shape2D::circle(3), {150, 96});
  Node* hit = nullptr;
  int count = 0;
  shot->body_entered.connect([&](Node* n) {
    hit = n;
    ++count;
  });
  for (int i = 0; i < 60 && !hit; ++i) {
    shot->position.x += 130.0 / 60.0;
    w.tick();
  }
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit, w.map);
  EXPECT_EQ(hit->name, "TileLayer");
  EXPECT_EQ(count, 1);
  EXPECT_GT(shot->position.x, 256 - 3 - 130.0 / 60.0);
  EXPECT_LT(shot->position.x, 256 - 3 + 130.0 / 60.0 + 1e-9);
}

// The overlap update reads a map laid on its own body grid (at the origin, 64-pixel cells) from
// the cells it has already worked out for the area; any other map works its cells out itself.
// Either way the shot hears the wall on the tick it first reaches it, in every direction.
TEST(PhysicsArea, AShotMeetsTheWallOnTheSameTickWhereverTheMapLiesAndWhateverItsCellSize) {
  struct MapCase {
    const char* name;
    Vec2 origin;
    int cell;
  };
  const MapCase maps[] = {{"on the body grid", {0, 0}, 64},
                          {"moved by part of a cell", {10.5, -7.25}, 64},
                          {"moved by whole cells", {-128, 192}, 64},
                          {"smaller cells", {0, 0}, 16},
                          {"larger cells, moved", {33, 17}, 100}};
  const Vec2 headings[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.6, 0.8}};
  for (const MapCase& mc : maps)
    for (Vec2 heading : headings) {
      SCOPED_TRACE(std::string(mc.name) + " heading " + std::to_string(heading.x) + "," + std::to_string(heading.y));
      PhysicsFixture w;
      w.make_map({"#######", "#.....#", "#.....#", "#.....#", "#######"});
      w.map->position = mc.origin;
      w.map->cell_size = mc.cell;
      const double cs = mc.cell;
      // Open floor runs from one cell in to six cells in across, three down.
      const Vec2 start = mc.origin + Vec2{3.5 * cs, 2.5 * cs};
      auto* shot = w.place<Area2D>("Bullet", Shape2D::circle(3), start);
      int hit_tick = -1, count = 0;
      int tick = 0;
      shot->body_entered.connect([&](Node* n) {
        if (n == w.map && hit_tick < 0) hit_tick = tick;
        ++count;
      });
      const double step = 130.0 / 60.0;
      // The first tick at which the circle's path comes strictly inside a wall cell.
      auto inside_wall = [&](Vec2 c) {
        const double lo_x = mc.origin.x + cs, hi_x = mc.origin.x + 6 * cs;
        const double lo_y = mc.origin.y + cs, hi_y = mc.origin.y + 4 * cs;
        return c.x - 3 < lo_x || c.x + 3 > hi_x || c.y - 3 < lo_y || c.y + 3 > hi_y;
      };
      int expected = -1;
      Vec2 at = start;  // moved as the shot is, so both round alike
      for (int t = 1; t < 2000 && expected < 0; ++t) {
        at += heading * step;
        if (inside_wall(at)) expected = t;
      }
      for (tick = 1; tick < 2000 && hit_tick < 0; ++tick) {
        shot->position += heading * step;
        w.tick();
        if (hit_tick >= 0) break;
      }
      EXPECT_EQ(hit_tick, expected);
      EXPECT_EQ(count, 1);
    }
}

TEST(PhysicsArea, FastSmallShotCrossingAThinTargetWithinATickIsReported) {
  // The fastest mover (550 px/s, 9.17 px a tick) against a 1-pixel target, at every phase of the
  // crossing relative to the tick boundaries, and both ways.
  for (double phase = 0.0; phase < 1.0; phase += 0.125)
    for (double dir : {1.0, -1.0}) {
      SCOPED_TRACE(::testing::Message() << phase << " " << dir);
      PhysicsFixture w;
      auto* target = w.place<StaticBody2D>("Thin", Shape2D::rect({1, 30}), {0, 0});
      const double step = 550.0 / 60.0;
      auto* shot = w.place<Area2D>("Bullet", Shape2D::circle(1), {-dir * (40 + phase * step), 3});
      Recorder rec(shot);
      for (int i = 0; i < 12; ++i) {
        shot->position.x += dir * step;
        w.tick();
      }
      EXPECT_EQ(rec.take(), (Log{"body+Thin", "body-Thin"}));
      (void)target;
    }
}

TEST(PhysicsArea, FastBodyCrossingAStillOrOncomingShotIsReported) {
  // A 2-pixel-thin rushing body at the fastest speed, against a still shot and one flying at it.
  for (double shot_speed : {0.0, 550.0})
    for (double phase = 0.0; phase < 1.0; phase += 0.25) {
      SCOPED_TRACE(::testing::Message() << shot_speed << " " << phase);
      PhysicsFixture w;
      const double step = 550.0 / 60.0;
      auto* rush = w.place<KinematicBody2D>("Rush", Shape2D::rect({2, 30}), {-(60 + phase * step), 0});
      auto* shot = w.place<Area2D>("Bullet", Shape2D::circle(1), {0, 3});
      Recorder rec(shot);
      for (int i = 0; i < 14; ++i) {
        rush->move_and_slide({550, 0});
        shot->position.x -= shot_speed / 60.0;
        w.tick();
      }
      EXPECT_EQ(rec.take(), (Log{"body+Rush", "body-Rush"}));
    }
}

TEST(PhysicsArea, APlacedAreaIsNotSweptAcrossTheGap) {
  PhysicsFixture w;
  w.place<StaticBody2D>("Thin", Shape2D::rect({2, 30}), {0, 0});
  auto* shot = w.place<Area2D>("Bullet", Shape2D::circle(1), {-5, 0});
  Recorder rec(shot);
  w.tick();
  shot->position = {500, 0};  // far jump: a placement
  w.tick();
  shot->position = {-5, 0};
  shot->reset_physics_sweep();  // short jump, but placed on purpose
  w.tick();
  shot->position = {5, 0};
  shot->reset_physics_sweep();
  w.tick();
  EXPECT_TRUE(rec.log.empty());
  // Nor is a body placed across a still area.
  auto* crate = w.place<StaticBody2D>("Crate", Shape2D::rect({2, 30}), {-300, 0});
  w.tick();
  crate->position = {300, 0};
  w.tick();
  EXPECT_TRUE(rec.log.empty());
}

TEST(PhysicsArea, ReportsComeInAreaOrderLeaversFirstOthersInOrderOfEntry) {
  std::vector<std::string> all;  // outlives the tree, which reports leavers as it is torn down
  PhysicsFixture w;
  auto* first = w.place<Area2D>("First", Shape2D::circle(20), {0, 0});
  auto* second = w.place<Area2D>("Second", Shape2D::circle(20), {100, 0});
  for (Area2D* a : {second, first}) {
    a->body_entered.connect([&all, a](Node* n) { all.push_back(a->name + "+" + n->name); });
    a->body_exited.connect([&all, a](Node* n) { all.push_back(a->name + "-" + n->name); });
  }
  auto* x = w.place<KinematicBody2D>("X", Shape2D::circle(2), {100, 0});
  auto* y = w.place<KinematicBody2D>("Y", Shape2D::circle(2), {200, 0});
  auto* z = w.place<KinematicBody2D>("Z", Shape2D::circle(2), {200, 0});
  w.tick();
  all.clear();
  // Z and Y enter First (placed in reverse order of entry), X moves from Second to First.
  z->position = {1, 0};
  y->position = {-1, 0};
  x->position = {0, 1};
  w.tick();
  EXPECT_EQ(all, (Log{"First+X", "First+Y", "First+Z", "Second-X"}));
  all.clear();
  x->position = {100, 0};
  z->position = {100, 1};
  w.tick();
  EXPECT_EQ(all, (Log{"First-X", "First-Z", "Second+X", "Second+Z"}));
}

TEST(PhysicsArea, ListenersMayRemoveOtherObjectsMidReport) {
  PhysicsFixture w;
  auto* a = w.place<Area2D>("A", Shape2D::circle(20), {0, 0});
  auto* b = w.place<Area2D>("B", Shape2D::circle(20), {0, 0});
  b->monitorable = false;
  a->monitorable = false;
  Recorder rb(b);
  auto* enemy = w.place<KinematicBody2D>("Enemy", Shape2D::circle(2), {0, 0});
  std::unique_ptr<Node> gone;
  a->body_entered.connect([&](Node*) {
    gone = w.tree.root()->remove_child(b);  // B would report next
    w.tree.root()->remove_child(enemy).reset();
  });
  w.tick();
  EXPECT_TRUE(rb.log.empty());
  EXPECT_EQ(w.tree.physics->body_count(), 0u);
  w.tick();
}

TEST(PhysicsArea, SetsAreEmptyAndSilentOutsideTheTree) {
  Area2D loose("Loose");
  EXPECT_TRUE(loose.get_overlapping_bodies().empty());
  EXPECT_FALSE(loose.overlaps_body(nullptr));
}

}  // namespace
}  // namespace td::testing
