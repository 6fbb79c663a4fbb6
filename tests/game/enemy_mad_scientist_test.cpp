// The mad scientist: his attack played through from a pause, the jitter of an attack begun while
// he walks, and the science bullet he fires, a little off the line but homing on the player.
#include <cmath>

#include "support/enemy_fixture.hpp"

#include "engine/animated_sprite.hpp"
#include "engine/animation_player.hpp"
#include "game/enemies/mad_scientist.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/shots/science_bullet.hpp"

namespace game::test {
namespace {

using MadScientists = EnemyArena;

TEST_F(MadScientists, AnAttackBegunWhileStandingPlaysThroughAndHeWandersAgainOneAndAHalfToTwoPointFourSecondsLater) {
  player->position = {400, 560};
  auto* sci = spawn<MadScientist>(enemy_kinds::MAD_SCIENTIST.scene, {400, 400});
  sci->current_walk_cooldown = 3.0;  // standing
  sci->current_fire_cooldown = 0.0;
  sci->is_seeing_player = true;
  h.step(1);
  EXPECT_TRUE(sci->is_attacking);
  EXPECT_EQ(sci->animation_player->current_animation(), "Attack");
  EXPECT_EQ(sci->gun_player->current_animation(), "Attack");
  const double held_pause = sci->current_walk_cooldown;
  h.step(10);  // past the start of the charge
  EXPECT_EQ(cue_count("ChargeSound"), 1u);
  EXPECT_EQ(sci->charging_effect->animation, "Charge");
  EXPECT_TRUE(all_of<ScienceBullet>().empty());
  EXPECT_DOUBLE_EQ(sci->current_walk_cooldown, held_pause) << "the pause stands still while he attacks";
  int frames = 11;
  while (all_of<ScienceBullet>().empty() && frames < 90) {
    h.step();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 0.8, 2.0 / 60) << "the shot leaves 0.8 s into the attack";
  auto shots = all_of<ScienceBullet>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(cue_count("ScienceBullet"), 1u);
  const td::Vec2 muzzle = sci->bullet_spawn_point->global_position();
  EXPECT_LT(shots[0]->center_position.distance_to(muzzle), 130.0 / 60 + 1e-6) << "it leaves from the muzzle";
  const td::Vec2 line = (player->position - muzzle).normalized();
  const double off = std::atan2(line.x * shots[0]->direction.y - line.y * shots[0]->direction.x, line.dot(shots[0]->direction));
  EXPECT_LE(std::abs(off), MadScientist::SPREAD + 1e-6);
  h.step(3);
  EXPECT_EQ(sci->charging_effect->animation, "Stop");

  sci->is_seeing_player = false;  // no second attack: watch him go back to his walk
  h.step(12);
  EXPECT_FALSE(sci->is_attacking);
  EXPECT_EQ(sci->gun_player->current_animation(), "Idle");
  const double pause = sci->current_walk_cooldown;
  EXPECT_GE(pause, 1.5 - 0.2);
  EXPECT_LE(pause, 2.4);
  EXPECT_GE(sci->current_fire_cooldown, 0.5 - 0.2);
  EXPECT_LE(sci->current_fire_cooldown, 1.5);
  const td::Vec2 stood = sci->position;
  const int pause_frames = static_cast<int>(pause * 60.0);
  h.step(pause_frames - 2);
  EXPECT_EQ(sci->position, stood) << "still pausing";
  h.step(4);
  EXPECT_NE(sci->position, stood) << "walking again";

  // The bullet, however far off the line it left, homes in and bursts on the player.
  for (int i = 0; i < 300 && player->current_health == 5; ++i) h.step();
  EXPECT_EQ(player->current_health, 4);
}

TEST_F(MadScientists, AnAttackBegunWhileWalkingJittersInPlaceAndFiresOnlyOnceTheWalkHasRunOut) {
  player->position = {400, 560};
  auto* sci = spawn<MadScientist>(enemy_kinds::MAD_SCIENTIST.scene, {400, 400});
  sci->current_walk_cooldown = 0.0;
  sci->current_walk_duration = 0.5;
  sci->current_fire_cooldown = 0.0;
  sci->is_seeing_player = true;
  h.step(1);
  const td::Vec2 start = sci->position;
  double wandered = 0.0;
  td::Vec2 last = sci->position;
  for (int i = 0; i < 28; ++i) {
    h.step();
    EXPECT_LT(sci->animation_player->current_position(), 0.05) << "the attack restarts every update";
    wandered += sci->position.distance_to(last);
    last = sci->position;
  }
  EXPECT_GT(wandered, 20.0) << "short random steps";
  EXPECT_LT(sci->position.distance_to(start), wandered) << "not one straight walk";
  EXPECT_EQ(cue_count("ChargeSound"), 0u);
  EXPECT_TRUE(all_of<ScienceBullet>().empty());
  // The walk ends within this half second; then the attack runs to its shot.
  int frames = 0;
  while (all_of<ScienceBullet>().empty() && frames < 120) {
    h.step();
    ++frames;
  }
  EXPECT_EQ(all_of<ScienceBullet>().size(), 1u);
  EXPECT_NEAR(frames / 60.0, 0.8, 0.1);
  EXPECT_EQ(cue_count("ChargeSound"), 1u);
}

}  // namespace
}  // namespace game::test
