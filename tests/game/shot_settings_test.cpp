// A shot is its settings: how it flies (ShotMotion) and what a hit does (ShotHit), run by the one
// Shot class behind the level guard. A bare Shot with settings alone flies as each setting says;
// a real template given other hit settings splits, freezes and stops as they say.
#include "support/shots_fixture.hpp"

#include <cmath>

#include "game/allies/flying_meatball.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/scenes/enemy_scenes.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/shots/shot.hpp"

namespace game::test {
namespace {

// The expected values are built from this frame length, so the 1e-9 tolerances hold only while
// h.step(1) advances a shot by the same 1/60 s.
constexpr double DT = 1.0 / 60.0;
using Flight = ShotMotion::Flight;
using Shed = ShotMotion::Shed;

class ShotSettings : public ShotArena {
 public:
  // The scenes must be registered before a test fires an ENEMY_BULLET or names one in split_scene,
  // since both go by scene path.
  void SetUp() override {
    ShotArena::SetUp();
    register_enemy_scenes(h.tree.scenes);
  }
  // A shot made of settings alone: no picture, no area anything meets.
  Shot* probe(double speed, ShotMotion motion, td::Vec2 at = {300, 300}) {
    auto shot = std::make_unique<Shot>("Probe");
    shot->disabled = true;
    shot->speed = speed;
    shot->motion = motion;
    // A unit heading along x makes speed times time the plain change in x and leaves y where it
    // was.
    shot->direction = {1, 0};
    shot->position = at;
    // The layer owns the shot from here on; the returned pointer is good only until the shot is
    // freed.
    return layer->add(std::move(shot));
  }
};

struct FlightCase {
  const char* name;
  ShotMotion motion;
  double start_speed;
  // After one second of frames: how far it went and its speed then, worked out frame by frame here.
  int frames;
};

TEST_F(ShotSettings, EachMotionMovesAndChangesTheSpeedFrameByFrameAsItsSettingSays) {
  const FlightCase cases[] = {
      {"still", {.flight = Flight::Still}, 200.0, 60},
      {"straight", {.flight = Flight::Straight}, 200.0, 60},
      {"accelerating", {.flight = Flight::Accelerating, .rate = 120.0}, 50.0, 60},
      {"braking to a stop and beyond", {.flight = Flight::Accelerating, .rate = -300.0}, 100.0, 30},
      {"slowing toward zero, no floor", {.flight = Flight::Slowing, .rate = 2.0}, 430.0, 60},
      {"slowing toward zero to a drift", {.flight = Flight::Slowing, .rate = 2.5, .floor = 10.0}, 400.0, 180},
      {"slowing by a kept fraction to a drift",
       {.flight = Flight::Slowing, .rate = 2.5, .floor = 20.0, .shed = Shed::KeepFraction}, 350.0, 180},
  };
  for (const FlightCase& c : cases) {
    SCOPED_TRACE(c.name);
    Shot* s = probe(c.start_speed, c.motion);
    // x and v are a second, independent model of the flight, kept in step with the shot one frame
    // at a time.
    double x = 300.0, v = c.start_speed;
    for (int f = 0; f < c.frames; ++f) {
      h.step(1);
      if (c.motion.flight == Flight::Still) continue;
      // The move uses the speed from before this frame's change. Accelerating from 50 at 120
      // covers 109 px in 60 frames and ends at 170 px/s; changing the speed first would give 111
      // px.
      x += v * DT;
      // Nothing clamps this at zero. Braking from 100 at -300 loses 5 px/s a frame, stands still
      // after 20 frames and ends at -50 after 30, so the shot is by then flying backwards.
      if (c.motion.flight == Flight::Accelerating) v += c.motion.rate * DT;
      // The floor is compared before the shedding, so the last step may land a little below it.
      // From 400 at rate 2.5 each frame keeps 95.83 percent, and the floor of 10 is passed after
      // 87 of the 180 frames.
      if (c.motion.flight == Flight::Slowing && v > c.motion.floor)
        v = c.motion.shed == Shed::KeepFraction ? v * (1.0 - c.motion.rate * DT) : v - v * c.motion.rate * DT;
    }
    EXPECT_NEAR(s->position.x, x, 1e-9);
    EXPECT_DOUBLE_EQ(s->position.y, 300.0);
    EXPECT_NEAR(s->speed, v, 1e-9);
    if (c.motion.flight == Flight::Still) {
      EXPECT_DOUBLE_EQ(s->position.x, 300.0);
    }
    if (c.motion.flight == Flight::Slowing && c.motion.floor > 0) {
      EXPECT_LE(s->speed, c.motion.floor) << "it has reached its drift";
      // One shed from just above the floor can't take off more than that frame's share, so a floor
      // of 10 leaves a speed above 9.583. A shot that went on slowing below its floor would fail
      // here.
      EXPECT_GT(s->speed, c.motion.floor * (1.0 - c.motion.rate * DT) - 1e-9) << "and sheds no more";
    }
    // The free is only queued; the extra step carries it out before the next case adds its probe.
    s->queue_free();
    h.step(1);
  }
}

TEST_F(ShotSettings, OnlyAShotThatTakesTheEnemyFactorFliesAtIt) {
  Shot* plain = probe(120.0, {.flight = Flight::Straight}, {300, 300});
  Shot* enemy = probe(120.0, {.flight = Flight::Straight, .enemy_factor = true}, {300, 400});
  // Held out of the tree, the settings keep the factor given here.
  std::unique_ptr<td::Node> settings = h.tree.root()->remove_child(&h.settings());
  // The local pointer owns the removed node until the test ends, so the factor outlasts the 60
  // frames. The reference cast throws if the node is of another type, instead of giving null.
  dynamic_cast<GlobalSettingsAndConstants&>(*settings).enemy_bullet_speed_multiplier = 0.5;
  h.step(60);
  EXPECT_NEAR(plain->position.x - 300, 120.0, 1e-9);
  // Half of 120 px/s for one second; the plain shot beside it covers the full 120 px.
  EXPECT_NEAR(enemy->position.x - 300, 60.0, 1e-9);
}

TEST_F(ShotSettings, ALevelChangeFreesTheShotsThatEndWithTheLevelAndNoOthers) {
  // The setting is left untouched here, so this also pins the default: a shot ends with its level
  // unless told otherwise. The Ref reads null once the shot is freed, where a raw pointer would
  // dangle.
  td::Ref<Shot> ends(probe(100.0, {}, {300, 300}));
  Shot* stays_raw = probe(100.0, {}, {300, 400});
  stays_raw->ends_with_level = false;
  td::Ref<Shot> stays(stays_raw);
  h.step(1);
  // Must be read before the level changes, because the shot is gone afterwards. Both shots start
  // at x = 300 with the same speed, so this is also where the surviving one stands.
  const double ends_x = ends->position.x;
  h.map().current_level = 2;
  h.step(1);
  EXPECT_EQ(ends.get(), nullptr);
  ASSERT_NE(stays.get(), nullptr);
  EXPECT_NEAR(stays->position.x, ends_x + 100.0 * DT, 1e-9) << "it flies on";
}

TEST_F(ShotSettings, ASplitSettingReleasesThatManyShotsOfItsKindInAStarOnceHoweverOftenItIsHit) {
  walls(12, 12);
  struct SplitCase {
    const char* name;
    int count;
    // Empty means the released shots keep EnemyBullet::DEFAULT_SPEED.
    std::optional<double> speed;
    double behind;
    bool freed_at_once;
  };
  const SplitCase cases[] = {
      {"three at their own speed, bursting", 3, std::nullopt, 0.0, false},
      {"five at 40 px/s from 7 px back, freed at once", 5, 40.0, 7.0, true},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* b = fire<EnemyBullet>(enemy_scene_paths::ENEMY_BULLET, {500, 300}, {1, 0});
    b->hit.split_count = c.count;
    b->hit.split_scene = std::string(enemy_scene_paths::ENEMY_BULLET);
    b->hit.split_speed = c.speed;
    b->hit.split_behind = c.behind;
    b->hit.freed_on_split = c.freed_at_once;
    td::Ref<EnemyBullet> ref(b);
    const size_t before = all_of<EnemyBullet>().size();
    // The hit is delivered by hand, without a frame of flight, so the shot is still exactly at
    // (500, 300) when it splits.
    b->hit_body(h.tree.root()->get_node("TileLayer"));
    // The release point lies against the flight direction: with 7 px behind, the star starts at x
    // = 493. The position can still be read even in the case that frees the shot, as that takes
    // effect only in the flush below.
    const td::Vec2 at = b->position - td::Vec2{1, 0} * c.behind;
    b->hit_body(h.tree.root()->get_node("TileLayer"));  // a second wall in the same tick
    b->burst();
    // Flushing without stepping brings the released shots in before they have moved, so their
    // start positions can be compared exactly.
    h.tree.flush_deferred();
    std::vector<EnemyBullet*> released;
    for (EnemyBullet* e : all_of<EnemyBullet>())
      if (e != ref.get()) released.push_back(e);
    ASSERT_EQ(released.size(), static_cast<size_t>(c.count)) << "before: " << before;
    for (int i = 0; i < c.count; ++i) {
      // The first shot points straight up and the others follow at equal angles, in the order of
      // release. With three, the second heads for about (0.866, 0.5), a third of a turn on.
      const td::Vec2 want = td::Vec2{0.0, -1.0}.rotated(td::TAU * i / c.count);
      EXPECT_NEAR(released[static_cast<size_t>(i)]->direction.x, want.x, 1e-12);
      EXPECT_NEAR(released[static_cast<size_t>(i)]->direction.y, want.y, 1e-12);
      EXPECT_NEAR(released[static_cast<size_t>(i)]->position.distance_to(at), 0.0, 1e-9);
      EXPECT_DOUBLE_EQ(released[static_cast<size_t>(i)]->speed, c.speed.value_or(EnemyBullet::DEFAULT_SPEED));
    }
    if (c.freed_at_once) {
      EXPECT_EQ(ref.get(), nullptr);
    } else {
      ASSERT_NE(ref.get(), nullptr);
      EXPECT_TRUE(ref->is_bursting());
      EXPECT_DOUBLE_EQ(ref->speed, 0.0);
    }
    // The burst original is freed too, or it would be counted among the next case's released
    // shots.
    for (EnemyBullet* e : all_of<EnemyBullet>()) e->queue_free();
    h.tree.flush_deferred();
  }
}

TEST_F(ShotSettings, TheFreezeSettingDecidesWhatAHitOnThePlayerIs) {
  for (bool freezes : {false, true}) {
    SCOPED_TRACE(freezes ? "freezing" : "plain");
    // The pass before has cost the player a point of health; both values are set back so that this
    // hit counts in full.
    player->current_health = player->max_health;
    player->is_invulnerable = false;
    ASSERT_FALSE(player->is_frozen());
    auto* b = fire<EnemyBullet>(enemy_scene_paths::ENEMY_BULLET, {500, 300}, {1, 0});
    b->hit.freezes = freezes;
    // Called directly, so health, freeze and burst are all read in the same tick as the hit.
    b->hit_body(player);
    EXPECT_EQ(player->current_health, player->max_health - 1);
    EXPECT_EQ(player->is_frozen(), freezes);
    EXPECT_TRUE(b->is_bursting());
    b->queue_free();
    h.step(150);  // past the frozen player's two seconds
  }
}

TEST_F(ShotSettings, TheSideDecidesWhatAShotPassesThroughAndWhomItHurts) {
  TargetEnemy* enemy = enemy_at({900, 900});
  for (ShotHit::Side side : {ShotHit::Side::Enemy, ShotHit::Side::Player}) {
    const bool players = side == ShotHit::Side::Player;
    SCOPED_TRACE(players ? "the player's" : "an enemy's");
    player->current_health = player->max_health;
    player->is_invulnerable = false;
    // The same enemy serves both passes and its damage adds up, so each pass looks at the
    // difference.
    const int enemy_before = damage_taken(enemy);
    auto* on_player = fire<EnemyBullet>(enemy_scene_paths::ENEMY_BULLET, {500, 300}, {1, 0});
    auto* on_enemy = fire<EnemyBullet>(enemy_scene_paths::ENEMY_BULLET, {500, 400}, {1, 0});
    // Both shots come from the enemy's scene; the side alone turns them into the player's.
    on_player->hit.side = on_enemy->hit.side = side;
    on_player->hit_body(player);
    on_enemy->hit_body(enemy);
    EXPECT_EQ(on_player->is_bursting(), !players) << "the player's own shot passes through the player";
    EXPECT_EQ(on_enemy->is_bursting(), players) << "an enemy's shot passes through enemies";
    EXPECT_EQ(player->current_health, player->max_health - (players ? 0 : 1));
    EXPECT_EQ(damage_taken(enemy) - enemy_before, players ? player->attack_damage : 0);
    on_player->queue_free();
    on_enemy->queue_free();
    h.step(80);
  }
}

}  // namespace
}  // namespace game::test
