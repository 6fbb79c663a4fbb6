// The shared routines of the walking kinds: the wander cycle and the facing rule.
#include "support/enemy_fixture.hpp"

#include "engine/sprite.hpp"
#include "game/enemies/slime.hpp"
#include "game/data/enemy_kinds.hpp"

namespace game::test {
namespace {

class EnemyWander : public EnemyArena {
 protected:
  Slime* slime = nullptr;
  void SetUp() override {
    EnemyArena::SetUp();
    slime = spawn<Slime>(enemy_kinds::SLIME.scene, {500, 500});
    slime->current_fire_cooldown = 1000;  // no attacks in these tests
  }
};

TEST_F(EnemyWander, AWalkStartsInTheUpdateThatEndsThePauseAndAPauseFollowsTheWalk) {
  slime->current_walk_cooldown = 0.5 / 60;  // ends during the next update
  slime->current_walk_duration = 0;
  h.step(1);
  EXPECT_LE(slime->current_walk_cooldown, 0.0);
  EXPECT_NEAR(slime->current_walk_direction.length(), 1.0, 1e-12);
  // Drawn in [1, 1.75], then one update of walking already spent.
  EXPECT_GE(slime->current_walk_duration, 1.0 - 1.0 / 60 - 1e-12);
  EXPECT_LE(slime->current_walk_duration, 1.75 - 1.0 / 60 + 1e-12);
  EXPECT_NEAR(slime->position.distance_to({500, 500}), 35.0 / 60, 1e-9);
  td::Vec2 heading = slime->current_walk_direction;

  int frames = 0;
  while (slime->current_walk_duration > 0 && frames < 200) {
    h.step(1);
    ++frames;
    EXPECT_EQ(slime->current_walk_direction, heading);  // one heading per walk
  }
  EXPECT_GE(slime->current_walk_cooldown, 3.5);
  EXPECT_LE(slime->current_walk_cooldown, 5.0);
  td::Vec2 stopped = slime->position;
  h.step(30);
  EXPECT_EQ(slime->position, stopped);
  EXPECT_EQ(slime->current_walk_direction, td::Vec2{});
}

TEST_F(EnemyWander, TheFacingPointFollowsThePlayerWhenSeenElseTheWalk) {
  struct Case {
    bool seen;
    td::Vec2 heading;
    td::Vec2 facing;
    bool mirrored;
  } cases[] = {
      {false, {-1, 0.2}, {400, 500}, true},   // walking left: 100 px left of the slime
      {false, {1, -0.5}, {600, 500}, false},  // walking right
      {false, {0, 1}, {600, 500}, false},     // straight down keeps the last point
      {true, {-1, 0}, {2000, 2000}, false},   // the player wins over the walk
  };
  for (const Case& c : cases) {
    slime->is_seeing_player = c.seen;
    slime->current_walk_direction = c.heading;
    slime->apply_facing_rule(slime->global_position());
    EXPECT_EQ(slime->facing_direction, c.facing) << c.heading.x << "," << c.heading.y;
    EXPECT_EQ(slime->body->flip_h, c.mirrored) << c.heading.x << "," << c.heading.y;
  }
  // A facing point straight above or below leaves the mirroring as it was.
  slime->is_seeing_player = true;
  player->position = {500, 900};
  slime->body->flip_h = true;
  slime->apply_facing_rule(slime->global_position());
  EXPECT_TRUE(slime->body->flip_h);
}

}  // namespace
}  // namespace game::test
