// How the player's shots fly: the homing turn that shortens the heading, the search for a new
// target and the grace time without one, the flight time, the bubble's slow-down, the bomb's
// roll and its arc on bonus levels, and the level guard that clears the air.
#include <cmath>

#include "support/shots_fixture.hpp"

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "game/shots/bullet.hpp"
#include "game/shots/homing_bullet.hpp"
#include "game/shots/player_bomb.hpp"
#include "game/shots/player_bubble.hpp"
#include "game/shots/player_split_shot_bullet.hpp"

namespace game::test {
namespace {

namespace paths = player_shot_scene_paths;

using ShotsFlight = ShotArena;
constexpr double DT = td::SceneTree::PHYSICS_DT;

TEST_F(ShotsFlight, AHomingShotTurnsWithoutRenormalisingAndSlowsInTheTurn) {
  TargetEnemy* e = enemy_at({400, 400});
  auto* s = fire<HomingBullet>(paths::HOMING_BULLET, {400, 300}, {1, 0});
  // Set by hand, so the first frame turns toward this enemy without searching for one.
  s->target = e;
  h.step(1);
  // Toward the target is straight down: d + ((0, 1) - d) * 2 dt, then one frame of flight.
  const td::Vec2 d{1.0 - 2.0 * DT, 2.0 * DT};
  EXPECT_NEAR(s->direction.x, d.x, 1e-12);
  EXPECT_NEAR(s->direction.y, d.y, 1e-12);
  // Blending two unit headings cuts the corner between them: (0.9667, 0.0333) is about 0.967 long,
  // so the shot really covers about 339 px/s instead of 350. Renormalising the heading would
  // remove this slowing.
  EXPECT_LT(s->direction.length(), 1.0);
  // The move uses the heading already turned in this frame, which puts the shot at about (405.64,
  // 300.19).
  EXPECT_NEAR(s->position.x, 400 + d.x * 350 * DT, 1e-9);
  EXPECT_NEAR(s->position.y, 300 + d.y * 350 * DT, 1e-9);
}

TEST_F(ShotsFlight, AHomingShotTakesTheNearestEnemyToTheCameraWhenItsTargetIsGone) {
  camera->position = {1000, 1000};
  // Only 10 px from the shot but over 1100 px from the camera, while the other enemy is 100 px
  // from the camera; measuring from the shot would choose this one.
  TargetEnemy* near_shot = enemy_at({210, 200});
  TargetEnemy* near_camera = enemy_at({1000, 900});
  auto* s = fire<HomingBullet>(paths::HOMING_BULLET, {200, 200}, {0, -1});
  h.step(1);
  EXPECT_EQ(s->target.get(), near_camera);
  EXPECT_NE(s->target.get(), near_shot);
  // Once that one is gone, the next nearest to the camera is taken.
  near_camera->queue_free();
  h.step(2);
  EXPECT_EQ(s->target.get(), near_shot);
}

TEST_F(ShotsFlight, WithNoEnemyInTheLevelAHomingShotBurstsAfterItsGraceTime) {
  auto* s = fire<HomingBullet>(paths::HOMING_BULLET, {200, 200}, {1, 0});
  // The shot frees itself at the end of its burst, so the last check goes through the Ref and not
  // through s.
  td::Ref<HomingBullet> ref(s);
  h.step(8);  // 0.133 s: still within the 0.15 s of grace
  EXPECT_EQ(clip_of(s->animation_player.get()), "Standard");
  EXPECT_GT(s->direction.length(), 0.0);
  h.step(2);  // 0.167 s
  EXPECT_EQ(clip_of(s->animation_player.get()), "Explode");
  // A burst clears the heading as well as changing the clip.
  EXPECT_EQ(s->direction.length(), 0.0);
  // An enemy appearing now does not bring a bursting shot back.
  enemy_at({300, 200});
  h.step(30);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(ShotsFlight, AHomingShotFliesThreeSecondsOrSevenFromTheSpecialsStart) {
  for (double start_age : {0.0, -4.0}) {
    SCOPED_TRACE(start_age);
    TargetEnemy* e = enemy_at({5000, 5000});  // far off: the chase outlasts the flight
    auto* s = fire<HomingBullet>(paths::HOMING_BULLET, {200, 200}, {1, 0});
    // The age starts below zero to lengthen the flight: the limit stays at 3 s, so a start of -4
    // gives 7 s.
    s->time_since_was_shot = start_age;
    // Gives 180 frames from age 0 and 420 from -4. Rounding, where a bare cast would cut off,
    // keeps a product just under a whole number from losing a frame.
    const int frames = static_cast<int>(std::lround((3.0 - start_age) * 60.0));
    // Stops two frames short of the limit; the three frames that follow end one past it, so the
    // burst is pinned to that narrow gap.
    h.step(frames - 2);
    EXPECT_EQ(clip_of(s->animation_player.get()), "Standard");
    h.step(3);
    EXPECT_EQ(clip_of(s->animation_player.get()), "Explode");
    h.step(30);
    EXPECT_TRUE(all_of<HomingBullet>().empty());
    e->queue_free();
    // The list is emptied along with the enemy, so the next pass starts without an entry for a
    // freed node.
    h.map().enemy_references.clear();
    h.step(1);
  }
}

TEST_F(ShotsFlight, TheSpecialsHomingHitsGiveNoMeterOtherHitsDo) {
  for (bool from_special : {false, true}) {
    SCOPED_TRACE(from_special);
    player->current_special = 0;
    TargetEnemy* e = enemy_at({300, 200});
    auto* s = fire<HomingBullet>(paths::HOMING_BULLET, {260, 200}, {1, 0});
    s->target = e;
    s->source = player;
    // The one thing that differs between the passes; target, source and distance are the same.
    s->was_spawned_from_player_special_move = from_special;
    e->player = player;
    h.step(10);
    // The test gives the shot no damage, so this is the value it came with. It also proves the hit
    // landed, without which an empty meter would say nothing.
    EXPECT_EQ(damage_taken(e), 1);
    EXPECT_EQ(player->current_special > 0.0, !from_special);
    e->queue_free();
    h.map().enemy_references.clear();
    // Leaves time for the burst to play out, as the shot isn't freed by hand.
    h.step(30);
  }
}

TEST_F(ShotsFlight, WallsStopEveryShotButTheHomingOne) {
  walls(12, 12);  // the right wall starts at x = 704
  TargetEnemy* beyond = enemy_at({900, 300});  // outside the room: the homing shot's target
  struct Case {
    std::string_view kind;
    bool passes;
  };
  const Case cases[] = {{paths::BULLET, false},        {paths::SPLIT_SHOT_BULLET, false},
                        {paths::PLAYER_BUBBLE, false}, {paths::PLAYER_BOMB, false},
                        {paths::HOMING_BULLET, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind));
    td::Node2D* shot = nullptr;
    td::AnimationPlayer* clip = nullptr;
    if (c.kind == paths::BULLET) clip = fire<Bullet>(c.kind, {660, 300}, {1, 0})->animation_player.get();
    if (c.kind == paths::SPLIT_SHOT_BULLET)
      clip = fire<PlayerSplitShotBullet>(c.kind, {660, 300}, {1, 0})->animation_player.get();
    if (c.kind == paths::PLAYER_BUBBLE) clip = fire<PlayerBubble>(c.kind, {660, 300}, {1, 0})->animation_player.get();
    if (c.kind == paths::PLAYER_BOMB) clip = fire<PlayerBomb>(c.kind, {660, 300}, {1, 0})->animation_player.get();
    if (c.kind == paths::HOMING_BULLET) {
      auto* s = fire<HomingBullet>(c.kind, {660, 300}, {1, 0});
      s->target = beyond;
      clip = s->animation_player.get();
    }
    // Relies on each shot's scene keeping its animation player two levels below the shot. Should
    // the cast fail, the ASSERT on the Ref below stops the test before shot is used.
    shot = dynamic_cast<td::Node2D*>(clip->get_parent()->get_parent());
    td::Ref<td::Node2D> ref(shot);
    td::Ref<td::AnimationPlayer> clip_ref(clip);
    h.step(12);  // 0.2 s: every shot has reached the wall
    ASSERT_NE(ref.get(), nullptr);
    EXPECT_EQ(clip_of(clip_ref.get()), c.passes ? "Standard" : "Explode");
    // Stopped shots burst as their edge touches the wall; the homing one is well inside it.
    if (c.passes)
      EXPECT_GT(shot->position.x, 720.0);
    else
      EXPECT_LT(shot->position.x, 712.0);
    // The enemy beyond the wall is spared because it's the target in a later case, and the player
    // belongs to the arena.
    for (auto& n : layer->get_children())
      if (n.get() != player && n.get() != beyond) n->queue_free();
    h.step(1);
  }
}

TEST_F(ShotsFlight, APlainShotTrailsBehindItsFlightAndBurstsWithoutItsTrail) {
  walls(12, 12);  // the right wall starts at x = 704
  // This is (0.6, -0.8), so an offset straight behind points along (-0.6, 0.8) and their dot
  // product is exactly -1.
  const td::Vec2 dir = td::Vec2{3, -4} * 0.2;  // a diagonal, unit length
  auto* shot = fire<Bullet>(paths::BULLET, {400, 400}, dir);
  h.step(2);
  ASSERT_TRUE(shot->trail_near.get() && shot->trail_far.get());
  for (td::Sprite* t : {shot->trail_near.get(), shot->trail_far.get()}) {
    EXPECT_TRUE(t->visible);
    // The sprite's own offset is compared with the heading in level axes, so this holds only while
    // the shot itself isn't rotated to face its flight.
    EXPECT_NEAR(t->position.normalized().dot(dir), -1.0, 1e-9) << t->name << " sits straight behind";
  }
  EXPECT_GE(shot->trail_far.get()->position.length(), 8.0) << "ball and trail read as a streak, not a dot";
  // The trail is drawn only: the shot still meets bodies with its own small circle.
  EXPECT_EQ(shot->shape.radius, 3.0);
  auto* straight = fire<Bullet>(paths::BULLET, {660, 300}, {1, 0});
  td::Ref<Bullet> ref(straight);
  h.step(12);  // reached the wall
  // The burst must still be playing here; were the shot already freed, reading its clip and trail
  // through the raw pointer would be invalid.
  ASSERT_NE(ref.get(), nullptr);
  EXPECT_EQ(clip_of(straight->animation_player.get()), "Explode");
  EXPECT_FALSE(straight->trail_near.get()->visible);
  EXPECT_FALSE(straight->trail_far.get()->visible);
}

TEST_F(ShotsFlight, ABubbleHurtsWithItsOwnDamageAndGivesNoMeter) {
  player->current_special = 0;
  TargetEnemy* e = enemy_at({300, 200});
  e->player = player;
  auto* b = fire<PlayerBubble>(paths::PLAYER_BUBBLE, {270, 200}, {1, 0});
  // Differs from the shot's own starting value or the player's attack damage, so the 3 below can
  // only come from this field.
  b->damage = 3;
  h.step(10);
  EXPECT_EQ(damage_taken(e), 3);
  EXPECT_DOUBLE_EQ(player->current_special, 0.0);
}

TEST_F(ShotsFlight, ABubbleStartsBetween300And400ThenDriftsJustUnder10) {
  auto* b = fire<PlayerBubble>(paths::PLAYER_BUBBLE, {200, 2000}, {0, 1});
  // Drawn as it enters the level; a template's bubble has none yet.
  EXPECT_EQ(h.tree.scenes.instance_as<PlayerBubble>(paths::PLAYER_BUBBLE)->bullet_speed, 0.0);
  EXPECT_GE(b->bullet_speed, 300.0);
  EXPECT_LE(b->bullet_speed, 400.0);
  // Even from 400 px/s the drift is reached after 87 frames, so at ten seconds the speed has long
  // settled.
  h.step(600);
  EXPECT_LE(b->bullet_speed, 10.0);
  // The last shed starts above 10 and keeps 95.83 percent, so the drift lies between 9.583 and 10.
  EXPECT_GT(b->bullet_speed, 10.0 * (1 - 2.5 * DT) - 1e-9);
  EXPECT_EQ(clip_of(b->animation_player.get()), "Standard");
  // It pops after its forty seconds.
  td::Ref<PlayerBubble> ref(b);
  // Together with the 600 frames before, this makes 2404, or 40.07 s: just past the bubble's
  // lifetime.
  h.step(40 * 60 - 601 + 5);
  // Accepts a bubble that is popping or one already freed. The Ref is asked first because b may be
  // read only while the bubble exists.
  EXPECT_EQ(ref.get() ? clip_of(b->animation_player.get()) : "gone", ref.get() ? "Explode" : "gone");
  h.step(30);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(ShotsFlight, ABombRollsToAStopOnStoryLevelsAndArcsOnBonusLevels) {
  auto* rolling = fire<PlayerBomb>(paths::PLAYER_BOMB, {200, 300}, {1, 0});
  h.step(30);
  EXPECT_DOUBLE_EQ(rolling->position.y, 300.0);
  EXPECT_LT(rolling->speed, 430.0 * 0.4);
  rolling->queue_free();
  h.step(1);

  // Set before the bomb is fired, so that it flies by the bonus level's rule from its first frame.
  h.map().current_level = 50;
  auto* arcing = fire<PlayerBomb>(paths::PLAYER_BOMB, {0, 0}, {1, 0});
  h.step(1);
  // Still exactly 260 after a frame of flight, where a rolling bomb would already have slowed.
  EXPECT_DOUBLE_EQ(arcing->speed, 260.0);
  EXPECT_LT(arcing->position.y, 0.0);  // rises first
  h.step(40);
  // Upward is positive for vertical_speed, although position.y grows downward; a negative value
  // therefore means falling.
  EXPECT_LT(arcing->vertical_speed, 0.0);  // then falls
  // Fired from x = 0, so x is the distance covered: 41 frames at 260 px/s make about 177.7 px,
  // against the 173.3 px of 40 frames.
  EXPECT_GT(arcing->position.x, 260.0 * 40 * DT);
}

TEST_F(ShotsFlight, ALevelChangeFreesEveryShotButTheBomb) {
  enemy_at({3000, 3000});
  // The shots start 50 px apart and fly in parallel, so they stay clear of each other.
  td::Ref<Bullet> bullet(fire<Bullet>(paths::BULLET, {200, 2000}, {0, 1}));
  td::Ref<PlayerSplitShotBullet> split(fire<PlayerSplitShotBullet>(paths::SPLIT_SHOT_BULLET, {250, 2000}, {0, 1}));
  td::Ref<HomingBullet> homing(fire<HomingBullet>(paths::HOMING_BULLET, {300, 2000}, {0, 1}));
  td::Ref<PlayerBubble> bubble(fire<PlayerBubble>(paths::PLAYER_BUBBLE, {350, 2000}, {0, 1}));
  td::Ref<PlayerBomb> bomb(fire<PlayerBomb>(paths::PLAYER_BOMB, {400, 2000}, {0, 1}));
  h.step(2);
  // All five must be alive just before the change, or a null afterwards could have some other
  // cause.
  ASSERT_TRUE(bullet.get() && split.get() && homing.get() && bubble.get() && bomb.get());
  h.map().current_level = 2;
  h.step(1);
  EXPECT_EQ(bullet.get(), nullptr);
  EXPECT_EQ(split.get(), nullptr);
  EXPECT_EQ(homing.get(), nullptr);
  EXPECT_EQ(bubble.get(), nullptr);
  EXPECT_NE(bomb.get(), nullptr);
}

TEST_F(ShotsFlight, TheSplitShotSpawnsThenFliesAndPlainShotsPassThePlayer) {
  auto* s = fire<PlayerSplitShotBullet>(paths::SPLIT_SHOT_BULLET, player->position, {1, 0});
  // Both shots start inside the player's own body, so one that reacted to the player would burst
  // at once.
  auto* b = fire<Bullet>(paths::BULLET, player->position, {-1, 0});
  h.step(1);
  EXPECT_EQ(clip_of(s->animation_player.get()), "Spawn");
  EXPECT_EQ(clip_of(b->animation_player.get()), "Standard");
  h.step(10);
  EXPECT_EQ(clip_of(s->animation_player.get()), "Standard");
  EXPECT_FALSE(s->is_exploding);
  EXPECT_DOUBLE_EQ(b->bullet_speed, Bullet::DEFAULT_SPEED);
}

TEST_F(ShotsFlight, TheSpecialsFireSixteenRealHomingShotsOrBubbles) {
  struct Case {
    const char* character;
    size_t homing, bubbles;
  };
  // The character's name picks the special: the same call gives sixteen homing shots for one and
  // sixteen bubbles for the other, and none of the other kind.
  for (const Case& c : {Case{"RD-001_Alpha", 16, 0}, Case{"Fish", 0, 16}}) {
    SCOPED_TRACE(c.character);
    player->character_name = c.character;
    player->attack_damage = 2;
    TargetEnemy* seen = enemy_at({400, 100});
    // The homing shots are expected to take their target from the camera, so it must be set before
    // the special is called.
    camera->closest_enemy = seen;
    player->special_move();
    h.step(1);
    std::vector<HomingBullet*> homing = all_of<HomingBullet>();
    std::vector<PlayerBubble*> bubbles = all_of<PlayerBubble>();
    ASSERT_EQ(homing.size(), c.homing);
    ASSERT_EQ(bubbles.size(), c.bubbles);
    for (HomingBullet* s : homing) {
      EXPECT_EQ(s->target.get(), seen);
      EXPECT_EQ(s->source.get(), player);
      // Homing shots carry the player's attack damage, set to 2 above; the bubbles deal 3 with
      // that same setting.
      EXPECT_EQ(s->damage, 2);
      EXPECT_TRUE(s->was_spawned_from_player_special_move);
      EXPECT_DOUBLE_EQ(s->time_since_was_shot, -4.0);  // added at the end of the frame, not yet aged
    }
    for (PlayerBubble* b : bubbles) {
      EXPECT_EQ(b->damage, 3);
      EXPECT_GE(b->bullet_speed, 300.0);
    }
    for (auto& n : layer->get_children())
      if (n.get() != player) n->queue_free();
    h.map().enemy_references.clear();
    // Cleared with the enemy it names, so the next character's special doesn't start from a freed
    // one.
    camera->closest_enemy = nullptr;
    h.step(1);
  }
}

}  // namespace
}  // namespace game::test
