// The player's shots against enemies: the gated rule for sleeping bosses, crates, the split
// shot's one burst, the bomb's blast with its four-way split and self-damage.
#include <cmath>
#include <numbers>

#include "support/shots_fixture.hpp"

#include "engine/animation_player.hpp"
#include "game/shots/bullet.hpp"
#include "game/shots/homing_bullet.hpp"
#include "game/shots/player_bomb.hpp"
#include "game/shots/player_bubble.hpp"
#include "game/shots/player_split_shot_bullet.hpp"

namespace game::test {
namespace {

namespace paths = player_shot_scene_paths;

using ShotsDamage = ShotArena;

// Fires one shot of a kind at the enemy from 40 px to its left and lets it play out.
void shoot_kind(ShotArena& a, std::string_view kind, td::Vec2 at) {
  if (kind == paths::BULLET) a.fire<Bullet>(kind, at, {1, 0});
  if (kind == paths::SPLIT_SHOT_BULLET) a.fire<PlayerSplitShotBullet>(kind, at, {1, 0});
  if (kind == paths::HOMING_BULLET) {
    auto* s = a.fire<HomingBullet>(kind, at, {1, 0});
    s->damage = 3;
    s->source = a.player;
  }
  if (kind == paths::PLAYER_BUBBLE) a.fire<PlayerBubble>(kind, at, {1, 0})->damage = 3;
  if (kind == paths::PLAYER_BOMB) a.fire<PlayerBomb>(kind, at, {1, 0});
}

TEST_F(ShotsDamage, ASleepingBossIsSparedOnlyByPlainAndSplitShots) {
  struct Case {
    std::string_view kind;
    bool asleep_is_hurt;
    int awake_damage;  // attack damage 2: plain and split 2, homing and bubble their own 3, bomb 7 x 2
  };
  const Case cases[] = {
      {paths::BULLET, false, 2},       {paths::SPLIT_SHOT_BULLET, false, 2}, {paths::HOMING_BULLET, true, 3},
      {paths::PLAYER_BUBBLE, true, 3}, {paths::PLAYER_BOMB, true, 14},
  };
  for (const Case& c : cases) {
    for (bool awake : {false, true}) {
      SCOPED_TRACE(std::string(c.kind) + (awake ? " awake" : " asleep"));
      TargetEnemy* boss = enemy_at({500, 300}, true, awake);
      shoot_kind(*this, c.kind, {460, 300});
      h.step(60);
      const int hurt = damage_taken(boss);
      if (!awake)
        EXPECT_EQ(hurt > 0, c.asleep_is_hurt);
      else if (c.kind == paths::SPLIT_SHOT_BULLET)
        EXPECT_GE(hurt, c.awake_damage);  // its released shots may hit the same enemy again
      else
        EXPECT_EQ(hurt, c.awake_damage);
      // Every shot has burst on the boss and gone (plain shots released by a split shot fly on).
      if (c.kind == paths::BULLET) {
        EXPECT_TRUE(all_of<Bullet>().empty());
      }
      EXPECT_TRUE(all_of<HomingBullet>().empty());
      EXPECT_TRUE(all_of<PlayerSplitShotBullet>().empty());
      EXPECT_TRUE(all_of<PlayerBomb>().empty());
      EXPECT_TRUE(all_of<PlayerBubble>().empty());
      boss->queue_free();
      for (Bullet* b : all_of<Bullet>()) b->queue_free();
      h.map().enemy_references.clear();
      h.step(1);
    }
  }
}

TEST_F(ShotsDamage, OnlyPlainAndSplitShotsBreakCrates) {
  struct Case {
    std::string_view kind;
    bool breaks;
  };
  const Case cases[] = {{paths::BULLET, true},         {paths::SPLIT_SHOT_BULLET, true}, {paths::PLAYER_BUBBLE, false},
                        {paths::PLAYER_BOMB, false},   {paths::HOMING_BULLET, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind));
    auto* crate = layer->make_child<CountingCrate>();
    crate->position = {500, 300};
    // The homing shot needs an enemy somewhere in the level, or it bursts for want of one.
    TargetEnemy* far = enemy_at({500, 2000});
    shoot_kind(*this, c.kind, {460, 300});
    h.step(12);
    EXPECT_EQ(crate->breaks > 0, c.breaks);
    crate->queue_free();
    far->queue_free();
    h.map().enemy_references.clear();
    for (auto& n : layer->get_children())
      if (n.get() != player) n->queue_free();
    h.step(1);
  }
}

TEST_F(ShotsDamage, ASplitShotBurstsOnceHoweverManyBodiesItTouches) {
  // Three enemies stacked where it bursts, and one more that comes into the burst afterwards.
  TargetEnemy* first = enemy_at({500, 300});
  enemy_at({501, 301});
  enemy_at({499, 299});
  auto* shot = fire<PlayerSplitShotBullet>(paths::SPLIT_SHOT_BULLET, {470, 300}, {1, 0});
  for (int i = 0; i < 10 && !shot->is_exploding; ++i) h.step(1);
  ASSERT_TRUE(shot->is_exploding);
  const td::Vec2 burst_at = shot->position;
  // Released in the burst's frame, not yet moved: 7 px behind the burst point, at 120 degrees
  // from each other, at 250 px/s.
  std::vector<Bullet*> released = all_of<Bullet>();
  ASSERT_EQ(released.size(), 3u);
  for (size_t i = 0; i < released.size(); ++i) {
    EXPECT_EQ(released[i]->position, (burst_at - td::Vec2{7, 0}));
    EXPECT_NEAR(released[i]->direction.length(), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(released[i]->bullet_speed, Bullet::RELEASED_SPEED);
    for (size_t j = i + 1; j < released.size(); ++j)
      EXPECT_NEAR(released[i]->direction.dot(released[j]->direction), std::cos(2.0 * std::numbers::pi / 3.0), 1e-9);
  }
  EXPECT_GT(damage_taken(first), 0);
  TargetEnemy* late = enemy_at(burst_at + td::Vec2{2, 0});
  h.step(3);
  EXPECT_GT(damage_taken(late), 0);  // the burst still hurts what enters it...
  EXPECT_EQ(all_of<Bullet>().size(), 3u);  // ...but releases nothing more
}

TEST_F(ShotsDamage, ABombWithSplitShotScattersFourPlainShotsAtRightAngles) {
  for (bool split : {false, true}) {
    SCOPED_TRACE(split ? "with split shot" : "without");
    player->has_split_shot = split;
    TargetEnemy* e = enemy_at({500, 300});
    auto* bomb = fire<PlayerBomb>(paths::PLAYER_BOMB, {470, 300}, {1, 0});
    for (int i = 0; i < 10 && clip_of(bomb->animation_player.get()) == "Standard"; ++i) h.step(1);
    ASSERT_EQ(clip_of(bomb->animation_player.get()), "Explode");
    std::vector<Bullet*> released = all_of<Bullet>();
    ASSERT_EQ(released.size(), split ? 4u : 0u);
    for (size_t i = 0; i < released.size(); ++i) {
      EXPECT_DOUBLE_EQ(released[i]->bullet_speed, Bullet::RELEASED_SPEED);
      EXPECT_EQ(released[i]->position, bomb->position);
      const td::Vec2 next = released[(i + 1) % released.size()]->direction;
      EXPECT_NEAR(released[i]->direction.dot(next), 0.0, 1e-9);
      EXPECT_NEAR(released[i]->direction.cross(next), 1.0, 1e-9);  // each a quarter turn on
    }
    h.step(60);
    e->queue_free();
    for (Bullet* b : all_of<Bullet>()) b->queue_free();
    h.map().enemy_references.clear();
    h.step(1);
  }
}

TEST_F(ShotsDamage, AWallSetsABombOffWithTheShortShakeAndABurntFuseWithTheBombShake) {
  walls(12, 12);  // the right wall starts at x = 704
  fire<PlayerBomb>(paths::PLAYER_BOMB, {690, 300}, {1, 0});
  h.step(3);
  EXPECT_EQ(camera->count("took_damage"), 1);
  EXPECT_EQ(camera->count("bomb"), 0);
  h.step(60);
  EXPECT_TRUE(all_of<PlayerBomb>().empty());

  camera->calls.clear();
  auto* rolling = fire<PlayerBomb>(paths::PLAYER_BOMB, {300, 300}, {1, 0});
  td::Ref<PlayerBomb> ref(rolling);
  h.step(50);
  EXPECT_EQ(clip_of(rolling->animation_player.get()), "Standard");
  EXPECT_LT(rolling->speed, 430.0 * 0.5);  // rolling to a stop
  h.step(15);                              // the one-second fuse is out
  EXPECT_EQ(camera->count("bomb"), 1);
  EXPECT_EQ(camera->count("took_damage"), 0);
  EXPECT_EQ(cue_count("BombExplosion"), 2u);
  h.step(30);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(ShotsDamage, TheBlastHurtsThePlayerOncePerInvulnerabilityUnlessSelfLoveIsHeld) {
  for (bool self_love : {false, true}) {
    SCOPED_TRACE(self_love ? "self_love" : "no self_love");
    player->collected_power_ups.clear();
    if (self_love) player->collected_power_ups = {"explosive_chyme", "self_love"};
    player->current_health = 5;
    player->score = 100;
    player->is_invulnerable = false;
    const size_t cues_before = cue_count("PlayerSelfHurt");
    // Two bombs burn out at the player's feet 0.5 s apart.
    fire<PlayerBomb>(paths::PLAYER_BOMB, player->position + td::Vec2{10, 0}, {0, 0});
    h.step(30);
    fire<PlayerBomb>(paths::PLAYER_BOMB, player->position + td::Vec2{-10, 0}, {0, 0});
    h.step(120);
    EXPECT_EQ(player->current_health, self_love ? 5 : 4);
    EXPECT_EQ(player->score, self_love ? 100 : 90);
    EXPECT_EQ(cue_count("PlayerSelfHurt") - cues_before, self_love ? 0u : 2u);
    h.step(70);  // let the invulnerability run out
  }
}

TEST_F(ShotsDamage, ABombOnlyHurtsWhatIsInsideItsBlast) {
  player->collected_power_ups = {"self_love"};
  TargetEnemy* near = enemy_at({525, 300});
  TargetEnemy* far = enemy_at({580, 300});
  fire<PlayerBomb>(paths::PLAYER_BOMB, {500, 300}, {0, 0});
  h.step(120);
  EXPECT_EQ(damage_taken(near), 7 * player->attack_damage);
  EXPECT_EQ(damage_taken(far), 0);
}

}  // namespace
}  // namespace game::test
