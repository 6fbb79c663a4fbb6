// Player character: the eight special moves and how the meter triggers them.
#include <cmath>
#include <numbers>

#include "support/player_fixture.hpp"

namespace game::test {
namespace {

// Checks what each character's special move changes, and when the special key may trigger it. Most
// tests call special_move() directly, which carries out the move and empties the meter. The later
// ones tap the key on a player without a camera, where a full meter of 100 is needed unless test
// mode is on. Results show up as player statistics, running timers, sound cues or shots that are
// read after a frame.
struct SpecialCase {
  const char* character;
  int health_before;
  int expected_health, expected_lives, expected_coins;
  double expected_toothlike, expected_3eyes;
  const char* sound;
};

class PlayerSpecialTest : public PlayerTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(PlayerSpecialTest, EachCharacterHasItsOwnMove) {
  const SpecialCase c = GetParam();
  spawn(c.character);
  settle();
  player->current_health = c.health_before;
  player->current_special = 100;
  player->special_move();
  EXPECT_DOUBLE_EQ(player->current_special, 0);
  EXPECT_EQ(effect_clip(), "special");
  EXPECT_EQ(player->current_health, c.expected_health) << c.character;
  EXPECT_EQ(player->amount_of_lives, c.expected_lives) << c.character;
  EXPECT_EQ(player->amount_of_coins, c.expected_coins) << c.character;
  // A timer that is not running has already slipped just below zero, where it stops.
  for (auto [value, expected] : {std::pair{player->timer_left_on_toothlike_special, c.expected_toothlike},
                                 std::pair{player->timer_left_on_3eyes_special, c.expected_3eyes}}) {
    // An expected value of 0 means that the timer is not running, so it is checked as below zero
    // and not as equal to 0.
    if (expected > 0)
      EXPECT_DOUBLE_EQ(value, expected) << c.character;
    else
      EXPECT_LT(value, 0.0) << c.character;
  }
  // Cues are counted only after a frame has run.
  h.step();
  EXPECT_GE(cue_count(c.sound), 1) << c.character;
}

// Epsilon_201-B gains one heart, 3 to 4, but stays at 6 when already full. Onigiri changes none of
// these statistics, so its row rests on the sound. Alpha and Fish release shots instead and have
// their own tests below.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerSpecialTest,
                         ::testing::Values(SpecialCase{"Epsilon_201-B", 3, 4, 1, 0, 0, 0, "RecoverHeart"},
                                           SpecialCase{"Epsilon_201-B", 6, 6, 1, 0, 0, 0, "RecoverHeart"},
                                           SpecialCase{"3Eyes", 5, 5, 1, 0, 0, 15, "RecoverHeart"},
                                           SpecialCase{"Coinlike", 3, 3, 1, 4, 0, 0, "CoinPickup"},
                                           SpecialCase{"Toothlike", 7, 7, 1, 0, 5, 0, "ToothlikeSpecialSound"},
                                           SpecialCase{"Mummy", 1, 1, 2, 0, 0, 0, "RecoverHeart"},
                                           SpecialCase{"Onigiri", 1, 1, 1, 0, 0, 0, "OpenChest"}));

TEST_F(PlayerTest, AlphaFiresSixteenLongLivedHomingShotsAtTheSeenEnemy) {
  spawn("RD-001_Alpha");
  settle();
  auto* enemy = layer->make_child<Enemy>();
  enemy->position = player->position + td::Vec2{80, 0};
  camera->closest_enemy = enemy;
  // Taken after settling and before the move, so the copy starts at the same point as the draws
  // for the sixteen shots.
  td::Rng expected = h.tree.rng;
  player->special_move();
  h.step();
  std::vector<TestShot*> homing = shots("HomingBullet");
  ASSERT_EQ(homing.size(), 16u);
  // The target is looked up once for the whole volley, not once per shot.
  EXPECT_EQ(camera->clear_path_queries, 1);
  for (TestShot* s : homing) {
    // One draw per shot in list order, turning it away from straight up. The directions do not
    // depend on where the enemy stands; only the target does.
    const double turn = expected.randf_range(0.0, 10.0);
    const td::Vec2 dir = td::Vec2{0, -1}.rotated(turn);
    EXPECT_NEAR(s->direction.x, dir.x, 1e-9);
    EXPECT_NEAR(s->direction.y, dir.y, 1e-9);
    EXPECT_EQ(s->source.get(), player);
    EXPECT_EQ(s->target.get(), enemy);
    EXPECT_EQ(s->damage, player->attack_damage);
    // Starting at -4 instead of 0 makes the shot take 4 s longer to reach any given age.
    EXPECT_DOUBLE_EQ(s->time_since_was_shot, -4);
    EXPECT_TRUE(s->was_spawned_from_player_special_move);
  }
}

TEST_F(PlayerTest, FishReleasesSixteenStrongBubblesTowardItsAim) {
  spawn("Fish");
  settle();
  player->special_move();
  h.step();
  std::vector<TestShot*> bubbles = shots("PlayerBubble");
  ASSERT_EQ(bubbles.size(), 16u);
  for (TestShot* b : bubbles) {
    EXPECT_EQ(b->damage, 3);
    // No enemy is present, so the aim is along angle 0 and the bubble's angle is its offset: at
    // most 30 degrees to either side.
    EXPECT_LE(std::abs(std::atan2(b->direction.y, b->direction.x)), std::numbers::pi / 6 + 1e-9);
  }
}

TEST_F(PlayerTest, ToothlikeSpecialIgnoresEveryHitAndShortensTheCooldown) {
  spawn("Toothlike");
  settle();
  player->special_move();
  h.step();
  // Given a value so that a hit which costs score would show.
  player->score = 40;
  player->take_damage(3, true);
  player->take_damage(1, false);
  EXPECT_EQ(player->current_health, 7);
  EXPECT_EQ(player->score, 40);
  EXPECT_FALSE(player->is_frozen());
  // The special also scales the cooldown by 0.6, from 0.21 s to 0.126 s.
  h.press("attack");
  h.step();
  ASSERT_TRUE(player->fire_cooldown_timer.get());
  // The timer has already counted down the frame in which it started.
  EXPECT_NEAR(player->fire_cooldown_timer->time_left + td::SceneTree::PHYSICS_DT, 0.21 * 0.6, 1e-9);
  h.release("attack");
  // 300 frames are the full 5 s of the special. The frames already run carry the timer past zero.
  h.step(300);
  EXPECT_LT(player->timer_left_on_toothlike_special, 0);
  // One frame is about 0.0167 s, so the timer may overshoot zero by one frame at most.
  EXPECT_GT(player->timer_left_on_toothlike_special, -0.02);  // stops just below zero
  // With the special over, the same hit counts again and takes one heart from 7.
  player->take_damage(1, false);
  EXPECT_EQ(player->current_health, 6);
}

TEST_F(PlayerTest, NoSpecialWhileImmovable) {
  spawn("Mummy");
  settle();
  player->is_immovable = true;
  player->current_special = 100;
  player->special_move();
  EXPECT_EQ(player->amount_of_lives, 1);
  // The move is refused before the meter is spent, so the player keeps the full charge for later.
  EXPECT_DOUBLE_EQ(player->current_special, 100);
}

TEST_F(PlayerTest, TheEffectReturnsToStandardWhenTheSpecialEnds) {
  spawn("Mummy");
  settle();
  player->special_move();
  h.step(60);
  EXPECT_EQ(effect_clip(), "standard");
}

TEST_F(PlayerTest, WithoutACameraTheSpecialKeyFiresOncePerFullMeter) {
  // The second argument leaves out the camera, so the key has to work through the player alone.
  spawn("Mummy", false);
  settle();
  player->current_special = 100;
  h.tap("special");
  EXPECT_EQ(player->amount_of_lives, 2);
  h.step();
  h.tap("special");  // the meter is empty now
  EXPECT_EQ(player->amount_of_lives, 2);
  // Nearly full is not enough: 99.5 must not be rounded up to 100.
  player->current_special = 99.5;
  h.step();
  h.tap("special");
  EXPECT_EQ(player->amount_of_lives, 2);
  player->current_special = 100;
  h.step();
  h.tap("special");
  EXPECT_EQ(player->amount_of_lives, 3);
}

TEST_F(PlayerTest, TestModeFiresTheSpecialWithoutAFullMeter) {
  h.settings().is_on_test_mode = true;
  spawn("Mummy", false);
  settle();
  h.tap("special");
  h.step();
  // The first use has emptied the meter, so a third life proves that test mode skips the check.
  h.tap("special");
  EXPECT_EQ(player->amount_of_lives, 3);
}

}  // namespace
}  // namespace game::test
