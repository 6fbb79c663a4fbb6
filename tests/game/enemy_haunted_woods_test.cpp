// The frog and the flamethrower agent of the Haunted Woods (the walking head marches with the bomb
// maniac in enemy_marchers_test.cpp).
#include <cmath>

#include "support/enemy_fixture.hpp"

#include "engine/animation_player.hpp"
#include "game/enemies/frog_enemy.hpp"
#include "game/shots/super_bullet.hpp"

namespace game::test {
namespace {

using HauntedWoods = EnemyArena;

TEST_F(HauntedWoods, AFrogOutOfSightStaysPutWhateverItsTimerStoodAt) {
  player->position = {700, 400};
  for (double timer : {0.5, 0.0, -3.0}) {
    SCOPED_TRACE(timer);
    auto* frog = spawn<FrogEnemy>(enemy_scene_paths::FROG, {400, 400});
    frog->timer_to_next_jump = timer;
    h.step(180);
    EXPECT_EQ(frog->position, td::Vec2(400, 400));
    EXPECT_DOUBLE_EQ(frog->timer_to_next_jump, timer) << "the timer counts only in sight";
    EXPECT_EQ(frog->animation_player->current_animation(), "Stand");
    EXPECT_TRUE(all_of<SuperBullet>().empty());
    frog->queue_free();
    h.step();
  }
  EXPECT_EQ(cue_count("FrogCroak"), 0u);
}

// Frames in which the frog moved, and how far it went in all.
struct Leap {
  int frames_moving = 0;
  double travelled = 0.0;
};

TEST_F(HauntedWoods, AFrogInSightLeapsAtThePlayerAndSpitsOneSuperBulletALeap) {
  player->position = {700, 400};
  auto* frog = spawn<FrogEnemy>(enemy_scene_paths::FROG, {400, 400});
  frog->is_seeing_player = true;
  h.step(28);
  EXPECT_EQ(frog->animation_player->current_animation(), "Stand") << "half a second of sight first";
  h.step(3);
  EXPECT_EQ(frog->animation_player->current_animation(), "Jump");
  EXPECT_GE(frog->timer_to_next_jump, FrogEnemy::JUMP_WAIT_MIN - 0.02);
  EXPECT_LE(frog->timer_to_next_jump, FrogEnemy::JUMP_WAIT_MAX);
  Leap leap;
  td::Vec2 last = frog->position;
  for (int i = 0; i < 36 && frog->animation_player->current_animation() == "Jump"; ++i) {
    h.step();
    if (frog->position != last) ++leap.frames_moving;
    leap.travelled += frog->position.distance_to(last);
    EXPECT_NEAR(frog->position.y, 400.0, 1e-9) << "straight at the player";
    last = frog->position;
  }
  EXPECT_NEAR(leap.frames_moving, 24, 1) << "in the air from take-off to landing, 0.4 s";
  EXPECT_NEAR(leap.travelled, 100.0 * 0.4, 100.0 / 60 + 1e-6);
  EXPECT_EQ(cue_count("FrogCroak"), 1u);
  auto shots = all_of<SuperBullet>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(shots[0]->direction.x, 1.0, 1e-9);
  EXPECT_EQ(cue_count("SlimeAttack"), 1u);
  EXPECT_FALSE(frog->is_movement_allowed);
  h.step(1);
  EXPECT_EQ(frog->animation_player->current_animation(), "Stand");
}

TEST_F(HauntedWoods, AFrogThatLosesSightInMidLeapFinishesTheLeapTowardThePlayer) {
  player->position = {400, 800};
  auto* frog = spawn<FrogEnemy>(enemy_scene_paths::FROG, {400, 400});
  frog->is_seeing_player = true;
  frog->timer_to_next_jump = 0.01;
  h.step(10);  // off the ground
  ASSERT_TRUE(frog->is_movement_allowed);
  frog->is_seeing_player = false;
  const double before = frog->position.y;
  h.step(60);
  EXPECT_GT(frog->position.y - before, 30.0) << "it flew on toward the player";
  EXPECT_FALSE(frog->is_movement_allowed);
  const td::Vec2 landed = frog->position;
  h.step(120);
  EXPECT_EQ(frog->position, landed) << "no new leap out of sight";
  EXPECT_EQ(cue_count("FrogCroak"), 1u);
}

}  // namespace
}  // namespace game::test
