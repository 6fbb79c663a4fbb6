// The frog and the flamethrower agent of the Haunted Woods (the walking head marches with the bomb
// maniac in enemy_marchers_test.cpp).
#include <cmath>

#include "support/enemy_fixture.hpp"

#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "game/enemies/flame_thrower_agent.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/enemies/frog_enemy.hpp"
#include "game/enemies/hazards/fire.hpp"
#include "game/shots/super_bullet.hpp"

namespace game::test {
namespace {

using HauntedWoods = EnemyArena;

// Each pass gets a frog of its own, so no state carries over. Clip, position and timer must all
// come out of three seconds exactly as they went in.
TEST_F(HauntedWoods, AFrogOutOfSightStaysPutWhateverItsTimerStoodAt) {
  player->position = {700, 400};
  // A timer still running, one just run out and one long past zero: an expired timer alone must
  // not start a leap while the player is out of sight.
  for (double timer : {0.5, 0.0, -3.0}) {
    SCOPED_TRACE(timer);
    auto* frog = spawn<FrogEnemy>(enemy_kinds::FROG_ENEMY.scene, {400, 400});
    frog->timer_to_next_jump = timer;
    h.step(180);
    EXPECT_EQ(frog->position, td::Vec2(400, 400));
    EXPECT_DOUBLE_EQ(frog->timer_to_next_jump, timer) << "the timer counts only in sight";
    EXPECT_EQ(frog->animation_player->current_animation(), "Stand");
    EXPECT_TRUE(all_of<SuperBullet>().empty());
    frog->queue_free();
    // The queued frog goes during this step, so the next pass starts without it.
    h.step();
  }
  // Nothing resets the count between passes, so this one check covers all three frogs.
  EXPECT_EQ(cue_count("FrogCroak"), 0u);
}

// Frames in which the frog moved, and how far it went in all.
struct Leap {
  int frames_moving = 0;
  double travelled = 0.0;
};

TEST_F(HauntedWoods, AFrogInSightLeapsAtThePlayerAndSpitsOneSuperBulletALeap) {
  player->position = {700, 400};
  auto* frog = spawn<FrogEnemy>(enemy_kinds::FROG_ENEMY.scene, {400, 400});
  frog->is_seeing_player = true;
  // 28 steps come to 0.467 s and the next 3 bring it to 0.517 s, so the half-second wait has to
  // end between the two clip checks.
  h.step(28);
  EXPECT_EQ(frog->animation_player->current_animation(), "Stand") << "half a second of sight first";
  h.step(3);
  EXPECT_EQ(frog->animation_player->current_animation(), "Jump");
  // The wait for the next leap is drawn as this one begins and has already counted down a little;
  // 0.02 s is just over one step of 1/60 s.
  EXPECT_GE(frog->timer_to_next_jump, FrogEnemy::JUMP_WAIT_MIN - 0.02);
  EXPECT_LE(frog->timer_to_next_jump, FrogEnemy::JUMP_WAIT_MAX);
  Leap leap;
  td::Vec2 last = frog->position;
  // Runs until the clip changes. The cap of 36 steps keeps a frog stuck in "Jump" from hanging the
  // test, and the "Stand" check at the end then fails.
  for (int i = 0; i < 36 && frog->animation_player->current_animation() == "Jump"; ++i) {
    h.step();
    if (frog->position != last) ++leap.frames_moving;
    leap.travelled += frog->position.distance_to(last);
    EXPECT_NEAR(frog->position.y, 400.0, 1e-9) << "straight at the player";
    last = frog->position;
  }
  EXPECT_NEAR(leap.frames_moving, 24, 1) << "in the air from take-off to landing, 0.4 s";
  // 100 px a second for 0.4 s is 40 px; the tolerance is one frame's travel, matching the one
  // frame allowed in the count above.
  EXPECT_NEAR(leap.travelled, 100.0 * 0.4, 100.0 / 60 + 1e-6);
  EXPECT_EQ(cue_count("FrogCroak"), 1u);
  auto shots = all_of<SuperBullet>();
  ASSERT_EQ(shots.size(), 1u);
  // The player stands due east at the same height, so the aim must be the unit vector along x.
  EXPECT_NEAR(shots[0]->direction.x, 1.0, 1e-9);
  EXPECT_EQ(cue_count("SlimeAttack"), 1u);
  EXPECT_FALSE(frog->is_movement_allowed);
  h.step(1);
  EXPECT_EQ(frog->animation_player->current_animation(), "Stand");
}

TEST_F(HauntedWoods, AFrogThatLosesSightInMidLeapFinishesTheLeapTowardThePlayer) {
  // Straight below the frog, so the whole leap shows up in y.
  player->position = {400, 800};
  auto* frog = spawn<FrogEnemy>(enemy_kinds::FROG_ENEMY.scene, {400, 400});
  frog->is_seeing_player = true;
  // Less than one step, so the leap begins at once instead of after the usual half second.
  frog->timer_to_next_jump = 0.01;
  h.step(10);  // off the ground
  ASSERT_TRUE(frog->is_movement_allowed);
  frog->is_seeing_player = false;
  const double before = frog->position.y;
  h.step(60);
  // A full leap covers about 40 px, so more than 30 px after the tenth step means the flight was
  // not cut short when sight was lost.
  EXPECT_GT(frog->position.y - before, 30.0) << "it flew on toward the player";
  EXPECT_FALSE(frog->is_movement_allowed);
  const td::Vec2 landed = frog->position;
  // Two further seconds in which an unseen frog must not stir; the single croak below confirms
  // that no second leap began.
  h.step(120);
  EXPECT_EQ(frog->position, landed) << "no new leap out of sight";
  EXPECT_EQ(cue_count("FrogCroak"), 1u);
}

// The angle from the line `line` to `d`, signed.
double off_line(td::Vec2 line, td::Vec2 d) { return std::atan2(line.x * d.y - line.y * d.x, line.dot(d)); }

// The two distances lie on either side of the 90 px limit. The spray must be the same in both
// cases; only the legs differ.
TEST_F(HauntedWoods, AFlameThrowerAgentSpraysTenFiresASecondStandingWithin90PixelsAndWalkingAt35Farther) {
  struct Case {
    double distance;
    bool walks;
  } cases[] = {{60.0, false}, {200.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    player->position = {400 + c.distance, 400};
    auto* agent = spawn<FlameThrowerAgent>(enemy_kinds::FLAME_THROWER_AGENT.scene, {400, 400});
    agent->is_seeing_player = true;
    // The start is measured after one settling step, so the 60 steps that follow are exactly one
    // second and a walk at 35 px a second shows as 35 px.
    h.step(1);
    const double x0 = agent->position.x;
    h.step(60);
    EXPECT_EQ(agent->animation_player->current_animation(), c.walks ? "Walk" : "Stand");
    EXPECT_NEAR(agent->position.x - x0, c.walks ? 35.0 : 0.0, 0.6);
    // A fire lasts 1.6 s and only 61 steps have passed, so none has burnt out yet and the number
    // alive is the number sprayed.
    auto fires = all_of<Fire>();
    EXPECT_EQ(fires.size(), 10u) << "ten puffs a second";
    const td::Vec2 muzzle = agent->bullet_spawn_point->global_position();
    for (Fire* f : fires) {
      // The line is taken from where the muzzle is now, while each fire was aimed from where it
      // was then; the extra 0.02 rad allows for that shift.
      EXPECT_LE(std::abs(off_line((player->position - muzzle).normalized(), f->direction)), FlameThrowerAgent::SPREAD + 0.02);
      EXPECT_DOUBLE_EQ(f->speed, 110.0);
      EXPECT_DOUBLE_EQ(f->duration, 1.6);
    }
    EXPECT_TRUE(agent->flame_thrower_sound->is_playing());
    agent->queue_free();
    // all_of counts every fire in the arena, so leftovers from this case would spoil the next
    // one's ten.
    for (Fire* f : fires) f->queue_free();
    h.step();
  }
}

TEST_F(HauntedWoods, AFlameThrowerAgentRoarsAndSpraysExactlyWhileHeSeesThePlayer) {
  player->position = {460, 400};
  auto* agent = spawn<FlameThrowerAgent>(enemy_kinds::FLAME_THROWER_AGENT.scene, {400, 400});
  // No pause left and five seconds of walk: he is on the move for all of the 30 unseen steps.
  agent->current_walk_cooldown = 0.0;
  agent->current_walk_duration = 5.0;  // wandering while unseen
  h.step(30);
  EXPECT_FALSE(agent->flame_thrower_sound->is_playing());
  EXPECT_TRUE(all_of<Fire>().empty());
  EXPECT_NE(agent->position, td::Vec2(400, 400)) << "he wanders while the player is out of sight";
  agent->is_seeing_player = true;
  h.step(1);
  EXPECT_TRUE(agent->flame_thrower_sound->is_playing());
  EXPECT_EQ(all_of<Fire>().size(), 1u) << "his cooldown ran out long ago: the first puff at once";
  h.step(30);
  EXPECT_TRUE(agent->flame_thrower_sound->is_playing()) << "one continuous roar, not restarted";
  // is_playing alone could not tell one long roar from one restarted every step; the number of
  // starts can.
  EXPECT_EQ(played_count("Sounds/FlameThrower.wav"), 1u);
  agent->is_seeing_player = false;
  h.step(1);
  EXPECT_FALSE(agent->flame_thrower_sound->is_playing());
  const size_t fires = all_of<Fire>().size();
  h.step(30);
  // Fires already in the air may go during these steps, so the count may fall but must not rise.
  EXPECT_LE(all_of<Fire>().size(), fires) << "no new fire out of sight";
}

// His step, which stops the roar, does not run in a pause: the pause menu, a power-up choice, a
// boss intro or the death screen must not loop his flame on and on.
TEST_F(HauntedWoods, AFlameThrowerAgentsRoarIsSilentWhileTheGameIsPausedAndComesBackAfter) {
  player->position = {460, 400};
  auto* agent = spawn<FlameThrowerAgent>(enemy_kinds::FLAME_THROWER_AGENT.scene, {400, 400});
  agent->is_seeing_player = true;
  h.step(5);
  ASSERT_TRUE(agent->flame_thrower_sound->is_playing());
  h.pause().showing_menu_on_screen = true;
  h.step(2);
  EXPECT_FALSE(agent->flame_thrower_sound->is_playing());
  // Counted once the pause has taken hold. The later check asks for an equal number, since in a
  // pause fires are neither added nor used up.
  const size_t fires = all_of<Fire>().size();
  h.step(60);
  EXPECT_FALSE(agent->flame_thrower_sound->is_playing());
  EXPECT_EQ(all_of<Fire>().size(), fires) << "no fire in a pause";
  h.pause().showing_menu_on_screen = false;
  h.step(2);
  EXPECT_TRUE(agent->flame_thrower_sound->is_playing()) << "he still sees the player";
  // The first start came before the pause and the second after it: the roar begins anew when play
  // resumes.
  EXPECT_EQ(played_count("Sounds/FlameThrower.wav"), 2u);
}

TEST_F(HauntedWoods, AFlameThrowerAgentIsNeverPushedBack) {
  player->position = {460, 400};
  auto* agent = spawn<FlameThrowerAgent>(enemy_kinds::FLAME_THROWER_AGENT.scene, {400, 400});
  agent->is_seeing_player = true;  // standing: the player is within 90 px
  h.step(2);
  const td::Vec2 stood = agent->position;
  agent->take_damage(2, {460, 400});
  h.step(10);
  // Still well within 90 px, so he has no reason to walk and any change of place could only come
  // from the touch.
  player->position = agent->position + td::Vec2{8, 0};  // touching him
  h.step(20);
  EXPECT_EQ(agent->position, stood);
  // Shows that the hit really landed; without it, an unmoved agent would prove nothing about being
  // pushed.
  EXPECT_LT(agent->current_health, agent->max_health);
  EXPECT_LT(player->current_health, 5) << "the touch hurt the player";
}

}  // namespace
}  // namespace game::test
