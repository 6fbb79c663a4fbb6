// Hits, the red flash and its damping, the special meter, knock-back and touch.
#include "support/enemy_fixture.hpp"

#include "engine/area.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/allies/flying_meatball.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/enemies/skeleton.hpp"

namespace game::test {
namespace {

// Each test hits or touches one skeleton with 100 health and reads back its health, flash flag,
// knock-back and position, and the player's meter. The arena's SetUp has to run first, as the
// layer and the player come from it. With the multiplier at 1.5, a plain hit that fills the meter
// adds 1.5 whatever its damage. Time passes only through h.step, at 60 frames a second, so a test
// that does not step sees the state inside a single frame.
class EnemyDamage : public EnemyArena {
 protected:
  Skeleton* target = nullptr;
  void SetUp() override {
    EnemyArena::SetUp();
    target = spawn<Skeleton>(enemy_kinds::SKELETON.scene, {500, 500});
    target->max_health = target->current_health = 100;
    player->special_recover_multiplier = 1.5;
  }
};

TEST_F(EnemyDamage, TwoHitsOfTenWithinTheFlashTakeTenThenTwoAndOnlyTheFirstFillsTheMeter) {
  target->take_damage(10, {400, 500});
  EXPECT_EQ(target->current_health, 90);
  EXPECT_DOUBLE_EQ(player->current_special, 1.5);
  EXPECT_TRUE(target->is_red_from_taking_damage);
  h.step(10);  // 0.17 s: still flashing
  target->take_damage(10, {400, 500});
  EXPECT_EQ(target->current_health, 88);
  EXPECT_DOUBLE_EQ(player->current_special, 1.5);
}

TEST_F(EnemyDamage, DampingDuringTheFlashNeverDropsBelowOne) {
  struct Case {
    // The table fits half the hit less three, rounded up, with a floor of one: 9 gives 1.5 and so
    // 2, 20 gives 7, and 3 would fall below zero and takes 1.
    int hit, taken;
  } cases[] = {{1, 1}, {3, 1}, {8, 1}, {9, 2}, {10, 2}, {11, 3}, {12, 3}, {20, 7}};
  for (const Case& c : cases) {
    target->current_health = 100;
    // Set by hand, so each case is damped without a first hit and without regard to the flash
    // timer.
    target->is_red_from_taking_damage = true;
    target->take_damage(c.hit, {400, 500});
    EXPECT_EQ(100 - target->current_health, c.taken) << "hit of " << c.hit;
  }
}

TEST_F(EnemyDamage, AKilledEnemyTakesNoMoreHitsInTheFrameOfItsDeath) {
  target->current_health = 1;
  target->take_damage(5, {400, 500});
  // This call runs the death, but no frame has ended, so the enemy is still there to be hit. Its
  // health stays at 1 - 5 = -4.
  target->death_check();
  double meter = player->current_special;
  // With the flash cleared, neither damping nor a meter held back by the flash can explain why the
  // next hits do nothing.
  target->is_red_from_taking_damage = false;
  target->take_damage(5, {400, 500});
  target->take_damage_without_recovering_mana(5, {400, 500});
  EXPECT_DOUBLE_EQ(player->current_special, meter);
  EXPECT_EQ(target->current_health, -4);
}

TEST_F(EnemyDamage, TheFlashEndsAfterThreeTenthsFromTheFirstHitOfABurst) {
  td::Color normal = target->body->modulate;
  target->take_damage(4, {400, 500});
  EXPECT_NE(target->body->modulate, normal);
  h.step(12);
  target->take_damage(4, {400, 500});  // damped, and does not restart the timer
  h.step(7);                           // 19 frames > 0.3 s after the first hit
  EXPECT_FALSE(target->is_red_from_taking_damage);
  EXPECT_EQ(target->body->modulate, normal);
  target->take_damage(4, {400, 500});
  EXPECT_EQ(target->current_health, 100 - 4 - 1 - 4);
  // Two of the three hits filled the meter, 1.5 each; the damped one added nothing.
  EXPECT_DOUBLE_EQ(player->current_special, 3.0);
}

TEST_F(EnemyDamage, AHitWithoutManaTakesItsFullDamageDuringAFlashAndLeavesNoDamping) {
  target->take_damage(10, {400, 500});
  target->take_damage_without_recovering_mana(10, {400, 500});
  EXPECT_EQ(target->current_health, 80);
  EXPECT_DOUBLE_EQ(player->current_special, 1.5);

  // The flag and its timer are both cleared, so the next hit lands on an enemy at rest. That hit
  // must not start a flash, or the one after it would take 2 and not 10.
  target->is_red_from_taking_damage = false;
  target->red_sprite_timer->stop();
  target->take_damage_without_recovering_mana(10, {400, 500});
  EXPECT_FALSE(target->is_red_from_taking_damage);
  target->take_damage(10, {400, 500});
  EXPECT_EQ(target->current_health, 60);  // undamped
}

TEST_F(EnemyDamage, MeterGainFollowsLargeLungsAndMasterMode) {
  struct Case {
    bool lungs, master;
    double gain;
  } cases[] = {{false, false, 1.5}, {true, false, 3.0}, {false, true, 1.2}, {true, true, 2.4}};
  for (const Case& c : cases) {
    player->current_special = 0;
    player->collected_power_ups.clear();
    if (c.lungs) player->collected_power_ups.push_back("large_lungs");
    h.settings().is_on_master_mode = c.master;
    // A flashing enemy gives no meter, so the flash left by the case before must go first.
    target->is_red_from_taking_damage = false;
    target->take_damage(1, {400, 500});
    EXPECT_NEAR(player->current_special, c.gain, 1e-12) << c.lungs << c.master;
  }
}

TEST_F(EnemyDamage, AHitPushesAwayFromItsSourceForATenthOfASecond) {
  // The source is below the enemy, as y grows downward, so the push goes up.
  target->take_damage(1, {500, 600});
  EXPECT_EQ(target->knockback_direction, (td::Vec2{0, -1}));
  EXPECT_DOUBLE_EQ(target->current_knockback_duration, 0.1);
  target->current_walk_cooldown = 100;  // pausing: only the push moves it
  h.step(3);
  EXPECT_NEAR(target->position.y, 500 - 200.0 * 3 / 60.0, 1e-6);
  h.step(7);
  // 0.1 s of 1/60 steps: six ticks, or seven when the sum rounds just short of 0.1.
  EXPECT_LE(target->position.y, 500 - 20.0 + 1e-6);
  EXPECT_GE(target->position.y, 500 - 20.0 - 200.0 / 60.0 - 1e-6);
  EXPECT_LE(target->current_knockback_duration, 0.0);
}

TEST_F(EnemyDamage, TouchingThePlayerHurtsItOnceAndPushesTheEnemyAwayForThreeTenths) {
  target->current_walk_cooldown = 100;
  player->position = {490, 500};
  h.step(1);
  EXPECT_EQ(player->current_health, player->max_health - 1);
  EXPECT_NEAR(target->knockback_direction.x, 1.0, 1e-9);
  h.step(10);
  // The frame of the touch sets the push but does not move the enemy; the ten frames after it do,
  // at 200 units a second.
  EXPECT_NEAR(target->position.x, 500 + 200.0 * 10 / 60.0, 1e-6);
  h.step(12);
  EXPECT_NEAR(target->position.x, 500 + 200.0 * 0.3, 200.0 / 60.0 + 1e-6);  // 18 or 19 ticks
}

TEST_F(EnemyDamage, AFlyingMeatballPushesTheEnemyAwayFromThePlayerForThreeTenthsWithoutHarm) {
  target->current_walk_cooldown = 100;
  player->position = {500, 700};  // below the enemy; the meatball comes from the left
  auto* meatball = layer->make_child<FlyingMeatball>();
  meatball->collision_layer = layers::ALLY;
  // With no mask the meatball detects nothing itself, so the overlap is found from the enemy's
  // side.
  meatball->collision_mask = 0;
  meatball->shape = td::Shape2D::circle(4);
  meatball->position = {492, 500};
  h.step(1);
  EXPECT_EQ(target->current_health, 100);
  EXPECT_DOUBLE_EQ(target->current_knockback_duration, 0.3);  // set by the tick's overlap report
  // Straight up, away from the player below. A push away from the meatball would have gone to the
  // right.
  EXPECT_NEAR(target->knockback_direction.y, -1.0, 1e-9);
  EXPECT_NEAR(target->knockback_direction.x, 0.0, 1e-9);
  // Removed so that a lasting overlap cannot renew the push while its full length is measured.
  meatball->queue_free();
  h.step(30);
  EXPECT_NEAR(target->position.y, 500 - 200.0 * 0.3, 200.0 / 60.0 + 1e-6);
  EXPECT_DOUBLE_EQ(target->position.x, 500);
}

}  // namespace
}  // namespace game::test
