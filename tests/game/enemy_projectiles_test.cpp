// Enemy shots: walls, enemies in the way, the super bullet's star, the homing science bullet,
// the slowing bubble, the spiral, and the level guard.
#include <cmath>

#include "support/enemy_fixture.hpp"

#include "engine/animation_player.hpp"
#include "engine/static_body.hpp"
#include "engine/timer.hpp"
#include "game/allies/flying_meatball.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/shots/breakable.hpp"
#include "game/shots/bubble.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "game/shots/ice_bullet.hpp"
#include "game/shots/science_bullet.hpp"
#include "game/shots/super_bullet.hpp"
#include "game/enemies/skeleton.hpp"
#include "game/map/map_generator.hpp"

namespace game::test {
namespace {

using EnemyProjectiles = EnemyArena;

class TestCrate : public td::StaticBody2D, public Breakable {
 public:
  TestCrate() : td::StaticBody2D("Crate") {
    shape = td::Shape2D::rect({16, 16});
    collision_layer = layers::CRATE;
    // It looks for nothing itself; a shot has to find it.
    collision_mask = 0;
  }
  int breaks = 0;
  // Only counts and stays where it is, so a test can tell one break from several and send a second
  // shot over the same crate.
  void break_crate() override { ++breaks; }
};


// Two passes, since the shipped mask alone would not show whether the bullet also ignores an enemy
// that it does collide with.
TEST_F(EnemyProjectiles, APlainBulletFliesThroughASkeletonAndBurstsOnTheWall) {
  walls(12, 12);  // inner floor from x = 64 to 704
  // With the shipped mask and with one that also reports enemies, the skeleton never stops it.
  for (bool mask_sees_enemies : {false, true}) {
    auto* skeleton = spawn<Skeleton>(enemy_kinds::SKELETON.scene, {300, 300});
    // Keeps the skeleton standing in the line of fire.
    skeleton->current_walk_cooldown = 100;
    auto* b = spawn<EnemyBullet>(enemy_scene_paths::ENEMY_BULLET, {200, 300});
    b->direction = {1, 0};
    if (mask_sees_enemies) b->collision_mask |= layers::ENEMY;
    // The reference turns null once the bullet is freed, while the raw pointer would dangle. It is
    // therefore tested before b is used again.
    td::Ref<EnemyBullet> ref(b);
    h.step(60);  // 130 px: well past the skeleton at 100 px
    ASSERT_TRUE(ref.get());
    EXPECT_FALSE(b->is_exploding());
    EXPECT_NEAR(b->position.x, 330, 1e-6);
    // The 374 px left to the wall take about 173 steps at 130 px a second; the rest is time for
    // the burst to play out and the bullet to go.
    h.step(240);  // reaches the wall at 704 and bursts there
    EXPECT_EQ(ref.get(), nullptr);
    skeleton->queue_free();
    h.step(1);
  }
}

TEST_F(EnemyProjectiles, TheSpeedFactorSlowsBulletsButNotBubbles) {
  auto* b = spawn<EnemyBullet>(enemy_scene_paths::ENEMY_BULLET, {200, 300});
  b->direction = {1, 0};
  auto* bubble = spawn<Bubble>(enemy_scene_paths::BUBBLE, {200, 400});
  bubble->direction = {1, 0};
  // Read before the first step, because a bubble loses speed as it flies.
  double bubble_speed = bubble->bullet_speed;
  // Held out of the tree, the settings keep the factor the test gives them instead of
  // recomputing it every frame.
  std::unique_ptr<td::Node> settings = h.tree.root()->remove_child(&h.settings());
  // The reference form of the cast throws if the node is of another type, so a wrong node cannot
  // go unnoticed.
  dynamic_cast<GlobalSettingsAndConstants&>(*settings).enemy_bullet_speed_multiplier = 0.3;
  h.step(1);
  // Checked after a single step, while the bubble still moves at its starting speed. With the
  // factor applied it would have covered only 0.3 of this.
  EXPECT_NEAR(bubble->position.x - 200, bubble_speed / 60.0, 1e-9);
  h.step(59);
  // 130 px a second times 0.3 is 39 px after one full second.
  EXPECT_NEAR(b->position.x - 200, 39.0, 1e-9);
}

// The burst replaces the super bullet with a ring of eight plain ones, which then fly on by
// themselves.
TEST_F(EnemyProjectiles, ASuperBulletThatHitsAWallLeavesEightBulletsOneHeadingStraightUp) {
  walls(12, 12);
  auto* sb = spawn<SuperBullet>(enemy_scene_paths::SUPER_BULLET, {600, 300});
  sb->direction = {1, 0};
  td::Ref<SuperBullet> ref(sb);
  // Stops in the step that frees the super bullet, so the eight are examined close to where they
  // started.
  for (int f = 0; f < 120 && ref.get(); ++f) h.step(1);
  ASSERT_EQ(ref.get(), nullptr);
  auto bullets = all_of<EnemyBullet>();
  ASSERT_EQ(bullets.size(), 8u);
  EXPECT_EQ(cue_count("SlimeAttack"), 1u);
  for (size_t i = 0; i < 8; ++i) {
    // None of the eight may be a SuperBullet, or the star would breed further stars.
    EXPECT_EQ(dynamic_cast<SuperBullet*>(bullets[i]), nullptr);
    // Eighths of a turn from straight up. With y pointing down, a positive angle turns clockwise,
    // so index 2 heads right and index 4 straight down.
    td::Vec2 expected = td::Vec2{0, -1}.rotated(td::TAU * static_cast<double>(i) / 8.0);
    EXPECT_NEAR(bullets[i]->direction.x, expected.x, 1e-12);
    EXPECT_NEAR(bullets[i]->direction.y, expected.y, 1e-12);
    EXPECT_DOUBLE_EQ(bullets[i]->bullet_speed, EnemyBullet::DEFAULT_SPEED);
  }
  EXPECT_EQ(bullets[0]->direction, (td::Vec2{0, -1}));
  // Followed by reference, because the bullet might be freed during the 30 steps below.
  td::Ref<EnemyBullet> up(bullets[0]);
  double y = bullets[0]->position.y;
  h.step(30);  // the star starts clear of the wall: the one heading up flies on
  ASSERT_TRUE(up.get());
  // Half a second at 130 px a second is 65 px upward.
  EXPECT_NEAR(up->position.y, y - 130.0 * 30 / 60, 1e-6);
  EXPECT_FALSE(up->is_exploding());
}

// Two hits in one tick must not be handled as two bursts: one cue, one point of damage and at most
// one star.
TEST_F(EnemyProjectiles, ASuperBulletMeetingAWallAndThePlayerInOneTickBurstsOnce) {
  walls(12, 12);
  player->position = {704 - 10, 300};  // against the east wall
  auto* sb = spawn<SuperBullet>(enemy_scene_paths::SUPER_BULLET, {600, 300});
  sb->direction = {1, 0};
  sb->bullet_speed = 3000;  // 50 px a frame: the sweep meets the player and the wall in one tick
  td::Ref<SuperBullet> ref(sb);
  for (int f = 0; f < 60 && ref.get(); ++f) h.step(1);
  EXPECT_EQ(ref.get(), nullptr);
  // A burst plays this cue once, as the test above shows, so a second burst would make it two.
  EXPECT_EQ(cue_count("SlimeAttack"), 1u);
  EXPECT_EQ(player->current_health, 4);
  // An upper limit only: bullets that start this close to the wall and the player may already be
  // gone.
  EXPECT_LE(all_of<EnemyBullet>().size(), 8u);
}

TEST_F(EnemyProjectiles, AScienceBulletPassesThePlayerTurnsBackIgnoresWallsAndBurstsAfterItsTime) {
  walls(12, 12);
  player->position = {300, 300};
  // The player remains something to home on, but has no layer on which the shot could hit it.
  player->collision_layer = 0;  // out of reach of the shot, so it flies past and must turn round
  auto* sci = spawn<ScienceBullet>(enemy_scene_paths::SCIENCE_BULLET, {150, 300});
  sci->launch({.position = {150, 300}, .direction = {1, 0}});
  td::Ref<ScienceBullet> ref(sci);
  double farthest = 0;
  // Starts far above the unit length of a heading, so the first frame already replaces it.
  double slowest = 10;
  bool came_back = false;
  // Ends two steps short of five seconds, and the bullet must not have begun to explode by then.
  // The three steps after the loop carry it past that time.
  for (int f = 0; f < 60 * 5 - 2; ++f) {
    h.step(1);
    ASSERT_TRUE(ref.get()) << "frame " << f;
    farthest = std::max(farthest, sci->center_position.x);
    slowest = std::min(slowest, sci->direction.length());
    // Both parts are needed: it must first have passed the player at 300 by 30 px and then have
    // come back by 20 px.
    if (farthest > 330 && sci->center_position.x < farthest - 20) came_back = true;
    EXPECT_FALSE(sci->animation_player->assigned_animation() == "Explode") << "frame " << f;
  }
  EXPECT_TRUE(came_back);
  EXPECT_LT(slowest, 0.9);  // the turn is not scaled back to unit length
  h.step(3);
  EXPECT_EQ(sci->animation_player->assigned_animation(), "Explode");
  EXPECT_EQ(sci->speed, 0.0);
  // Time for the "Explode" clip to end, after which the bullet is freed.
  h.step(30);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(EnemyProjectiles, AScienceBulletFliesThroughAWall) {
  walls(12, 12);
  // The homing pulls straight through the wall, so the bullet has no reason to turn away before
  // reaching it.
  player->position = {900, 300};  // beyond the east wall
  auto* sci = spawn<ScienceBullet>(enemy_scene_paths::SCIENCE_BULLET, {600, 300});
  sci->launch({.position = {600, 300}, .direction = {1, 0}});
  h.step(90);
  // Twelve tiles of 64 px end at x = 768, so this is past the outer face of the wall and not
  // merely inside it.
  EXPECT_GT(sci->center_position.x, 770);
  EXPECT_EQ(sci->animation_player->assigned_animation(), "Standard");
  EXPECT_NEAR(sci->position.distance_to(sci->center_position), 7.0, 1e-9);  // circles its travelling centre
}

TEST_F(EnemyProjectiles, AScienceBulletBurstsOnThePlayerAndHurtsIt) {
  player->position = {300, 300};
  auto* sci = spawn<ScienceBullet>(enemy_scene_paths::SCIENCE_BULLET, {250, 300});
  sci->launch({.position = {250, 300}, .direction = {1, 0}});
  td::Ref<ScienceBullet> ref(sci);
  // Leaves the loop in the very step of the hit, while the bullet is still there playing its
  // burst.
  for (int f = 0; f < 60 && player->current_health == 5; ++f) h.step(1);
  EXPECT_EQ(player->current_health, 4);
  ASSERT_TRUE(ref.get());
  EXPECT_EQ(sci->animation_player->assigned_animation(), "Explode");
  // The lifetime timer is stopped by the hit, so it cannot set off a second explosion during the
  // first.
  EXPECT_TRUE(sci->explode_timer->is_stopped());
  EXPECT_EQ(sci->speed, 0.0);
  h.step(30);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(EnemyProjectiles, ABubbleFiredWithNoSpeedStartsFastSlowsToTwentyAndPopsAfterSeven) {
  auto* bubble = spawn<Bubble>(enemy_scene_paths::BUBBLE, {300, 300});
  bubble->direction = {0, 1};
  td::Ref<Bubble> ref(bubble);
  // No speed was given, so the bubble has drawn its own, between 300 and 400.
  EXPECT_GE(bubble->bullet_speed, 300.0);
  EXPECT_LE(bubble->bullet_speed, 400.0);
  int frames_to_drift = 0;
  // Counts the steps of slowing down; the cap ends the test if the speed never reaches the drift.
  while (bubble->bullet_speed > Bubble::DRIFT_SPEED && frames_to_drift < 600) {
    h.step(1);
    ++frames_to_drift;
  }
  EXPECT_GT(frames_to_drift, 55);
  EXPECT_LT(frames_to_drift, 75);  // about 1.2 seconds
  double drift = bubble->bullet_speed;
  h.step(60);
  // Another second changes nothing: the slowing ends at the drift speed instead of running on to
  // zero.
  EXPECT_DOUBLE_EQ(bubble->bullet_speed, drift);
  EXPECT_EQ(bubble->animation_player->assigned_animation(), "Standard");
  // However long the slowing took, the steps add up to 7 * 60 + 2 = 422, just past the seven
  // seconds.
  h.step(7 * 60 - frames_to_drift - 60 + 2);
  EXPECT_EQ(bubble->animation_player->assigned_animation(), "Explode");
  h.step(30);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(EnemyProjectiles, ABubblePopsOnThePlayerAndHurtsIt) {
  player->position = {300, 330};
  auto* bubble = spawn<Bubble>(enemy_scene_paths::BUBBLE, {300, 300});
  bubble->direction = {0, 1};
  td::Ref<Bubble> ref(bubble);
  for (int f = 0; f < 60 && player->current_health == 5; ++f) h.step(1);
  EXPECT_EQ(player->current_health, 4);
  ASSERT_TRUE(ref.get());
  // A pop stops the bubble where it is but does not free it in the same step, so it can still be
  // asked.
  EXPECT_TRUE(bubble->is_popping());
  EXPECT_EQ(bubble->bullet_speed, 0.0);
}

TEST_F(EnemyProjectiles, AnIceBulletFreezesThePlayerItHits) {
  player->position = {300, 300};
  auto* b = spawn<IceBullet>(enemy_scene_paths::ICE_BULLET, {250, 300});
  b->direction = {1, 0};
  EXPECT_DOUBLE_EQ(b->bullet_speed, 170.0);
  // At 170 px a second it could cover 85 px in this time, ample for the 50 px to the player.
  h.step(30);
  EXPECT_EQ(player->current_health, 4);
  EXPECT_EQ(cue_count("FreezeDamage"), 1u);
}

// Follows a ring through its whole life: built from the settings, turned as one piece, burst when
// its time is up, and emptied.
TEST_F(EnemyProjectiles, ASpiralOpensItsRingIntoCurvedArmsAndWearsOffLeavingNothing) {
  auto* spiral = dynamic_cast<EnemyBulletSpiral*>(h.tree.scenes.instance(enemy_scene_paths::ENEMY_BULLET_SPIRAL).release());
  ASSERT_NE(spiral, nullptr);
  spiral->position = {1000, 1000};
  // These settings are made before the spiral enters the tree, so that the ring found after the
  // first step is built from them.
  spiral->amount_of_bullets = 4;
  spiral->starting_distance_to_center = 15;
  spiral->rotation_speed = 50;
  spiral->bullet_speed_in_spiral = 0;
  spiral->wears_off = true;
  spiral->duration_until_wear_off = 1.0;
  // The raw pointer released above gets an owner again here; from now on the layer holds the
  // spiral.
  layer->add_child(std::unique_ptr<td::Node>(spiral));
  h.step(1);
  ASSERT_EQ(spiral->get_child_count(), 4u);
  auto* first = dynamic_cast<EnemyBullet*>(spiral->get_child(0));
  EXPECT_TRUE(first->is_from_spiral);
  h.step(29);
  // Half a second at 50 degrees a second: the cross has turned 25 degrees clockwise.
  td::Vec2 g = first->global_position() - spiral->position;
  // The first bullet starts due east of the centre, so its angle equals the turn so far: 30 steps
  // at 50 degrees a second give 25.
  EXPECT_NEAR(std::atan2(g.y, g.x) * 180 / td::PI, 50.0 * 30 / 60, 0.01);
  EXPECT_NEAR(g.length(), 15, 1e-9);
  // The sprite turns back by as much as the holder turns, so the picture keeps upright while its
  // place goes round.
  EXPECT_NEAR(first->sprite->rotation, -spiral->rotation, 1e-12);
  // 61 steps in all, one more than the second after which the spiral wears off.
  h.step(31);
  EXPECT_TRUE(first->is_exploding());
  EXPECT_EQ(spiral->rotation_speed, 0.0);
  h.step(30);
  // The bullets are gone once their bursts have played, but the empty holder is still there to be
  // asked.
  EXPECT_EQ(spiral->get_child_count(), 0u);
  EXPECT_EQ(all_of<EnemyBullet>().size(), 0u);
}

TEST_F(EnemyProjectiles, AFollowingSpiralHeadsForItsTargetAndABurstBulletStaysWhereItBurst) {
  auto spiral_owned = h.tree.scenes.instance_as<EnemyBulletSpiral>(enemy_scene_paths::ENEMY_BULLET_SPIRAL);
  ASSERT_NE(spiral_owned, nullptr);
  // Kept aside because the owning pointer is moved into the tree below and is null afterwards.
  EnemyBulletSpiral* spiral = spiral_owned.get();
  spiral->position = {1000, 1000};
  spiral->amount_of_bullets = 4;
  spiral->starting_distance_to_center = 15;
  spiral->rotation_speed = 90;
  spiral->bullet_speed_in_spiral = 0;
  spiral->spiral_speed = 75;
  spiral->target = player;
  player->position = {1000, 1300};  // straight below
  layer->add_child(std::move(spiral_owned));
  h.step(1);
  EXPECT_NEAR(spiral->spiral_direction.y, 1.0, 1e-12);  // learnt in the first frame, used from the next
  // Measured after the first step, so that exactly 60 steps of travel at 75 px a second are
  // compared.
  const td::Vec2 start = spiral->position;
  h.step(60);
  EXPECT_NEAR(spiral->position.y - start.y, 75.0, 1e-6);
  EXPECT_NEAR(spiral->position.x, start.x, 1e-9);

  auto* burst = dynamic_cast<EnemyBullet*>(spiral->get_child(1));
  ASSERT_NE(burst, nullptr);
  // Only the second bullet bursts; the first remains in the ring as the one to compare it with.
  burst->explode();
  const td::Vec2 at = burst->global_position();
  // Three steps are enough for the holder to turn 4.5 degrees and travel 3.75 px, and too few for
  // the burst to end and free the bullet.
  h.step(3);  // the holder turns and travels on; the burst does not ride along
  EXPECT_NEAR(burst->global_position().distance_to(at), 0.0, 1e-9);
  auto* riding = dynamic_cast<EnemyBullet*>(spiral->get_child(0));
  // The unburst neighbour keeps its 15 px from the moving centre, so it still rides with the ring.
  EXPECT_NEAR(riding->global_position().distance_to(spiral->position), 15.0, 1e-9);
  EXPECT_FALSE(riding->is_exploding());

  // The spiral still has the player as its target when the player is freed, and has to get through
  // the next step without it.
  player->queue_free();  // a target that is gone leaves the heading as it was
  h.step(1);
  EXPECT_NEAR(spiral->spiral_direction.y, 1.0, 1e-12);
}

// The same crate serves both shots, so the count must be 1 after the bullet and still 1 after the
// bubble.
TEST_F(EnemyProjectiles, ABulletBreaksACrateAndBurstsWhileABubblePassesOverIt) {
  auto* crate = layer->make_child<TestCrate>();
  crate->position = {300, 300};
  auto* b = spawn<EnemyBullet>(enemy_scene_paths::ENEMY_BULLET, {250, 300});
  b->direction = {1, 0};
  td::Ref<EnemyBullet> bullet(b);
  // Ends in the step in which the crate breaks, before the bullet's burst can finish and free it.
  for (int f = 0; f < 60 && crate->breaks == 0; ++f) h.step(1);
  EXPECT_EQ(crate->breaks, 1);
  ASSERT_TRUE(bullet.get());
  EXPECT_TRUE(b->is_exploding());
  EXPECT_EQ(b->bullet_speed, 0.0);

  auto* bubble = spawn<Bubble>(enemy_scene_paths::BUBBLE, {300, 270});
  bubble->direction = {0, 1};
  bubble->bullet_speed = Bubble::DRIFT_SPEED;  // a drifting bubble, so the distance is exact
  // 150 steps at 20 px a second take it from y = 270 to exactly 320, so the crate has not held it
  // up at all.
  h.step(150);  // 50 px: across the crate and beyond
  EXPECT_EQ(crate->breaks, 1);
  EXPECT_FALSE(bubble->is_popping());
  EXPECT_NEAR(bubble->position.y, 320, 1e-6);
}

TEST_F(EnemyProjectiles, AFlyingMeatballBurstsBulletsPopsBubblesAndStarsSuperBullets) {
  auto* meatball = layer->make_child<FlyingMeatball>();
  meatball->collision_layer = layers::ALLY;
  // The meatball looks for nothing, so the meeting has to be noticed from the side of the shots.
  meatball->collision_mask = 0;
  meatball->shape = td::Shape2D::circle(5);
  meatball->position = {400, 400};
  // The bullet comes from the left, the bubble from above and the super bullet from the right,
  // each starting clear of the 5 px circle.
  auto* b = spawn<EnemyBullet>(enemy_scene_paths::ENEMY_BULLET, {380, 400});
  b->direction = {1, 0};
  auto* bubble = spawn<Bubble>(enemy_scene_paths::BUBBLE, {400, 388});
  bubble->direction = {0, 1};
  bubble->bullet_speed = 60;
  auto* sb = spawn<SuperBullet>(enemy_scene_paths::SUPER_BULLET, {420, 400});
  sb->direction = {-1, 0};
  td::Ref<SuperBullet> super_ref(sb);
  // Long enough for contact, since the bullet covers 17 of its 20 px and the bubble 8 of its 12,
  // yet short enough for both to be caught in mid-burst.
  h.step(8);
  EXPECT_TRUE(b->is_exploding());
  EXPECT_TRUE(bubble->is_popping());
  EXPECT_EQ(super_ref.get(), nullptr);
  // At least eight, because the plain bullet that is still bursting may be counted along with the
  // star.
  EXPECT_GE(all_of<EnemyBullet>().size(), 8u);
}

TEST_F(EnemyProjectiles, EveryShotInFlightVanishesOnALevelChange) {
  struct Shot {
    std::string_view path;
  } shots[] = {{enemy_scene_paths::ENEMY_BULLET}, {enemy_scene_paths::ICE_BULLET},
               {enemy_scene_paths::SUPER_BULLET}, {enemy_scene_paths::SCIENCE_BULLET},
               {enemy_scene_paths::BUBBLE},       {enemy_scene_paths::ICE_BUBBLE},
               {enemy_scene_paths::ENEMY_BULLET_SPIRAL}};
  std::vector<td::Ref<td::Node>> refs;
  // Filled in the order of shots, so that the same index names the scene when a check fails.
  for (const Shot& s : shots) {
    refs.emplace_back(spawn_shot(layer, s.path, {.position = {400, 400}, .direction = {0, 1}}, AddShot::Now));
  }
  h.step(5);
  // No amount was set for this spiral, so this is the ring it builds by default.
  size_t ring = all_of<EnemyBulletSpiral>().at(0)->get_child_count();
  EXPECT_EQ(ring, 16u);
  // All are alive just before the change; otherwise their absence afterwards would prove nothing.
  for (auto& r : refs) EXPECT_TRUE(r.get());
  h.map().current_level = 2;
  h.step(1);
  for (size_t i = 0; i < refs.size(); ++i) EXPECT_EQ(refs[i].get(), nullptr) << shots[i].path;
  // The ring's bullets have no reference of their own in refs, so they are looked for separately
  // here.
  EXPECT_EQ(all_of<EnemyBullet>().size(), 0u);
}

}  // namespace
}  // namespace game::test
