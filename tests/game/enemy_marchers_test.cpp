// The two enemies that march along the grid axes: the bomb maniac of the Laboratory and the
// walking head of the Haunted Woods. Their shared step and re-aim, then what each does besides.
#include <cmath>
#include <functional>

#include "support/enemy_fixture.hpp"

#include "engine/animation_player.hpp"
#include "engine/timer.hpp"
#include "game/enemies/axis_march.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/enemies/bomb_maniac.hpp"
#include "game/enemies/hazards/bomb.hpp"
#include "game/enemies/walking_head.hpp"

namespace game::test {
namespace {

using Marchers = EnemyArena;

TEST(AxisMarch, HeadsAlongTheAxisOfTheLargerDistance) {
  struct Case {
    td::Vec2 to;
    td::Vec2 heading;
  } cases[] = {
      {{30, 10}, {1, 0}},   {{-30, 10}, {-1, 0}}, {{10, 30}, {0, 1}},  {{10, -30}, {0, -1}},
      {{20, 20}, {0, 1}},   // a tie goes up or down
      {{-20, -20}, {0, -1}}, {{0, 0}, {0, -1}},  // standing on the player: up, as for any d.y not above 0
  };
  for (const Case& c : cases) EXPECT_EQ(axis_march::heading_toward({100, 100}, td::Vec2{100, 100} + c.to), c.heading);
}

// Both marchers: the player stands beyond the right wall of a closed room. Each runs into the
// wall, turns back at once, and takes up the player's axis again at its next timer.
TEST_F(Marchers, AMarcherThatMeetsAWallTurnsBackAndTurnsToThePlayerAtItsNextTimer) {
  struct Case {
    std::string_view path;
    std::function<td::Vec2&(Enemy*)> direction;
    std::function<td::Timer*(Enemy*)> timer;
  } cases[] = {
      {enemy_kinds::BOMB_MANIAC.scene, [](Enemy* e) -> td::Vec2& { return static_cast<BombManiac*>(e)->direction; },
       [](Enemy* e) { return static_cast<BombManiac*>(e)->change_direction_timer.get(); }},
      {enemy_kinds::WALKING_HEAD.scene, [](Enemy* e) -> td::Vec2& { return static_cast<WalkingHead*>(e)->direction; },
       [](Enemy* e) { return static_cast<WalkingHead*>(e)->change_direction_timer.get(); }},
  };
  walls(8, 3);  // floor x from 64 to 448, y from 64 to 128
  player->position = {700, 96};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto* e = spawn<Enemy>(c.path, {400, 96});
    td::Vec2& dir = c.direction(e);
    td::Timer* timer = c.timer(e);
    ASSERT_NE(timer, nullptr);
    dir = {1, 0};
    timer->start(1.0);
    int frames = 0;
    while (dir.x > 0 && frames < 60) {
      h.step();
      ++frames;
    }
    EXPECT_EQ(dir, td::Vec2(-1, 0)) << "turned back at the wall";
    EXPECT_LT(frames, 30);
    EXPECT_GT(e->position.x, 420.0) << "it reached the wall";
    const double at_wall = e->position.x;
    h.step(10);
    EXPECT_LT(e->position.x, at_wall - 10.0) << "walking away from it";
    while (!timer->is_stopped() && timer->time_left > 1.0 / 60 + 1e-9) h.step();
    h.step();
    EXPECT_EQ(dir, td::Vec2(1, 0)) << "the timer aims it at the player again";
    EXPECT_GE(timer->time_left, axis_march::RETARGET_MIN - 0.02);
    EXPECT_LE(timer->time_left, axis_march::RETARGET_MAX);
    e->queue_free();
    h.step();
  }
}

TEST_F(Marchers, ABombManiacThatNeverSawThePlayerClosesInAlongTheLargerAxisAndThrowsNothing) {
  auto* m = spawn<BombManiac>(enemy_kinds::BOMB_MANIAC.scene, {400, 400});
  player->position = {700, 460};
  EXPECT_EQ(m->direction, td::Vec2(0, 1)) << "starts marching down";
  h.step(95);  // past the first timer (at most 1.5 s)
  EXPECT_EQ(m->direction, td::Vec2(1, 0));
  h.step(60);
  EXPECT_GT(m->position.x, 500.0);
  h.step(300);
  EXPECT_TRUE(all_of<Bomb>().empty());
  EXPECT_EQ(m->current_state, "walk");
  EXPECT_EQ(cue_count("BackpackSound"), 0u);
}

TEST_F(Marchers, ABombManiacThatSeesThePlayerDropsABombInPlaceAfterOneAndAHalfToTwoPointThreeSeconds) {
  auto* m = spawn<BombManiac>(enemy_kinds::BOMB_MANIAC.scene, {400, 400});
  player->position = {400, 1200};
  m->is_seeing_player = true;
  const double first_wait = m->attack_cooldown;
  EXPECT_GE(first_wait, 1.5);
  EXPECT_LE(first_wait, 2.3);
  int frames = 0;
  while (m->current_state == "walk" && frames < 300) {
    h.step();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, first_wait, 1.0 / 60 + 1e-9);
  // He stands still while the throw plays; the bomb leaves at its fifth frame.
  const td::Vec2 stood = m->position;
  h.step(20);
  EXPECT_EQ(m->position, stood);
  EXPECT_EQ(m->animation_player->current_animation(), "ThrowBomb");
  EXPECT_EQ(cue_count("BackpackSound"), 1u);
  EXPECT_TRUE(all_of<Bomb>().empty());
  h.step(6);
  auto bombs = all_of<Bomb>();
  ASSERT_EQ(bombs.size(), 1u);
  EXPECT_EQ(bombs[0]->bomb_spawner.get(), m);
  EXPECT_EQ(bombs[0]->damage, 1);
  EXPECT_DOUBLE_EQ(bombs[0]->speed, 0.0);
  EXPECT_EQ(bombs[0]->position, stood);
  EXPECT_TRUE(bombs[0]->fuse_is_burning()) << "standing on his own bomb sets nothing off";
  // The throw ends and he walks on; the next wait is the last one drawn during the throw.
  h.step(12);
  EXPECT_EQ(m->current_state, "walk");
  EXPECT_GE(m->attack_cooldown, 1.5 - 0.3);
  EXPECT_EQ(all_of<Bomb>().size(), 1u);
  EXPECT_NE(m->position, stood);
}

TEST_F(Marchers, AWalkingHeadShowsTheClipOfItsHeadingAndHasNoShot) {
  walls(8, 3);
  player->position = {700, 96};
  auto* head = spawn<WalkingHead>(enemy_kinds::WALKING_HEAD.scene, {300, 96});
  head->is_seeing_player = true;
  head->direction = {1, 0};
  head->change_direction_timer->start(5.0);
  h.step(2);
  EXPECT_EQ(head->animation_player->current_animation(), "Right");
  const double x0 = head->position.x;
  h.step(30);
  EXPECT_NEAR(head->position.x - x0, 150.0 * 30 / 60, 1.0) << "150 px a second until the wall";
  h.step(30);
  EXPECT_EQ(head->direction, td::Vec2(-1, 0));
  EXPECT_EQ(head->animation_player->current_animation(), "Left");
  head->direction = {0, -1};
  h.step(2);
  EXPECT_EQ(head->animation_player->current_animation(), "Up");
  EXPECT_EQ(layer->get_children().size(), 2u) << "nothing but the player and the head";
}

}  // namespace
}  // namespace game::test
