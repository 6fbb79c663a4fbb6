// Player character: creation, lives and revive, damage, freezing, score, coins, aim and firing.
#include <cmath>

#include "support/player_fixture.hpp"

namespace game::test {
namespace {

// Protection lasts 60 frames: it must hold at frame 55 and be over at frame 65, which leaves a few
// frames of slack on either side.
TEST_F(PlayerTest, CreationCopiesTheChosenStatisticsAndProtectsForOneSecond) {
  spawn("3Eyes");
  EXPECT_EQ(player->character_name, "3Eyes");
  EXPECT_EQ(player->max_health, 5);
  EXPECT_EQ(player->current_health, 5);
  EXPECT_EQ(player->attack_damage, 3);
  EXPECT_DOUBLE_EQ(player->max_walk_speed, 150);
  EXPECT_DOUBLE_EQ(player->fire_cooldown, 0.16);
  EXPECT_DOUBLE_EQ(player->special_recover_multiplier, 1.1);
  EXPECT_EQ(h.g().game_saver->player.get(), player);
  EXPECT_EQ(player->player_camera.get(), camera);
  EXPECT_EQ(ice_clip(), "NotFrozen");
  EXPECT_TRUE(player->is_invulnerable);
  h.step(55);
  EXPECT_TRUE(player->is_invulnerable);
  h.step(10);
  EXPECT_FALSE(player->is_invulnerable);
}

// Reviving sets two hearts even when the maximum is one, and the per-frame mending cuts that back
// to one on the next update. The character then lives at one heart for good, so the heart beat has
// to stay silent for it.
TEST_F(PlayerTest, ReviveAtMaxHealthOneGivesTwoHeartsForOneFrameAndNoHeartBeat) {
  spawn("Onigiri");
  settle();
  player->amount_of_lives = 2;
  player->take_damage(1, false);
  // take_damage only lowers the health. Losing the life and reviving happen in the player's next
  // update, hence the step before the next checks.
  EXPECT_EQ(player->current_health, 0);
  h.step();
  EXPECT_EQ(player->amount_of_lives, 1);
  EXPECT_EQ(player->current_health, 2);
  EXPECT_FALSE(player->is_dead);
  EXPECT_EQ(cue_count("ReviveSound"), 1);
  EXPECT_EQ(effect_clip(), "revive");
  EXPECT_FALSE(body().visible);
  h.step();
  EXPECT_EQ(player->current_health, 1);
  // A player with a larger maximum would have beaten about five times in this span.
  h.step(300);  // five seconds at one heart
  EXPECT_EQ(cue_count("HeartBeat"), 0);
  EXPECT_EQ(camera->count("heartbeat"), 0);
  EXPECT_EQ(effect_clip(), "standard");
  EXPECT_TRUE(body().visible);
}

// The camera's death shake is tied to health landing on exactly zero. Here 1 - 2 gives -1, so the
// ordinary damage shake plays although the hit is fatal.
TEST_F(PlayerTest, HitOfTwoOnOneHeartShakesForDamageAndCostsTheLifeNextFrame) {
  spawn();
  settle();
  player->current_health = 1;
  player->take_damage(2, false);
  EXPECT_EQ(player->current_health, -1);
  EXPECT_EQ(camera->count("took_damage"), 1);
  EXPECT_EQ(camera->count("death"), 0);
  EXPECT_FALSE(player->is_dead);
  h.step();
  EXPECT_TRUE(player->is_dead);
  EXPECT_EQ(player->amount_of_lives, 0);
  EXPECT_EQ(body_clip(), "Death");
}

TEST_F(PlayerTest, HitThatEmptiesTheHeartsExactlyShakesForDeath) {
  spawn();
  settle();
  player->current_health = 2;
  player->take_damage(2, false);
  EXPECT_EQ(camera->count("death"), 1);
  EXPECT_EQ(camera->count("took_damage"), 0);
}

TEST_F(PlayerTest, LastLifeLostPlaysDeathThenPausesTheGameAndStopsMoving) {
  spawn();
  settle();
  // Health is written directly instead of through take_damage, so no red tint from a hit is
  // involved when the colour is checked.
  player->current_health = 0;
  // The key stays held through the death, so the later position check proves that a dead player
  // ignores movement input.
  h.press("ui_right");
  h.step();
  ASSERT_TRUE(player->is_dead);
  EXPECT_EQ(body().modulate, (td::Color{1, 1, 1, 1}));
  const td::Vec2 at = player->position;
  // The pause must wait for the death clip: it is still off in the frame of death and on 70 frames
  // later.
  EXPECT_FALSE(h.pause().after_death_pause);
  h.step(70);
  EXPECT_TRUE(h.pause().after_death_pause);
  EXPECT_TRUE(h.tree.paused);
  EXPECT_EQ(player->position, at);
  EXPECT_EQ(player->amount_of_lives, 0);  // a dead player loses no further life
}

TEST_F(PlayerTest, PlainHitTintsRedAndProtectsForOneSecond) {
  spawn();
  settle();
  player->score = 50;
  player->take_damage(1, false);
  EXPECT_EQ(player->current_health, 5);
  EXPECT_EQ(player->score, 40);
  EXPECT_NE(body().modulate, (td::Color{1, 1, 1, 1}));
  EXPECT_EQ(cue_count("PlayerHurt"), 1);
  player->take_damage(1, false);  // dropped: still invulnerable
  EXPECT_EQ(player->current_health, 5);
  EXPECT_EQ(player->score, 40);
  h.step(15);
  EXPECT_EQ(body().modulate, (td::Color{1, 1, 1, 1}));
  // Together with the 15 frames above this makes 65, just past the second of protection, so the
  // next hit counts.
  h.step(50);
  player->take_damage(1, false);
  EXPECT_EQ(player->current_health, 4);
}

// Ice outlasts the protection of the hit that caused it, so it has to block damage by itself. The
// checks fall at frame 70, when only the ice is left, and at frame 130, after the two seconds.
TEST_F(PlayerTest, FreezingHitHoldsThePlayerForTwoSecondsThenBreaksTheIce) {
  spawn();
  settle();
  player->take_damage(1, true);
  EXPECT_EQ(ice_clip(), "Frozen");
  EXPECT_EQ(cue_count("FreezeDamage"), 1);
  EXPECT_TRUE(player->is_frozen());
  h.step(70);  // invulnerability is over, the ice is not
  const int health = player->current_health;
  player->take_damage(1, false);
  EXPECT_EQ(player->current_health, health);
  h.press("attack");
  h.step(10);
  EXPECT_TRUE(shots().empty());
  EXPECT_EQ(body_clip(), "Stand");
  // Attack is let go at frame 80, before the ice breaks, so the held key cannot fire a shot on
  // thawing.
  h.release("attack");
  h.step(50);
  EXPECT_FALSE(player->is_frozen());
  EXPECT_EQ(ice_clip(), "Break");
  EXPECT_EQ(cue_count("BreakIceSound"), 1);
}

// A row is applied in field order: the starting score, then coins, then hits, then the bonus. The
// order matters because the score stops at zero, so points lost below it are not owed by later
// gains.
struct ScoreCase {
  const char* what;
  bool master;
  int start;
  int coins;  // earned through earn_coins
  int hits;   // taken through take_damage
  int bonus;  // added directly (a boss, a level exit)
  int expected;
};

class PlayerScoreTest : public PlayerTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(PlayerScoreTest, ScoreFollowsTheRules) {
  const ScoreCase c = GetParam();
  spawn();
  settle();
  h.settings().is_on_master_mode = c.master;
  player->score = c.start;
  for (int i = 0; i < c.coins; ++i) player->earn_coins(1);
  for (int i = 0; i < c.hits; ++i) {
    // Each hit grants a second of protection, which would make the next one in the loop be
    // dropped.
    player->is_invulnerable = false;
    player->take_damage(1, false);
  }
  if (c.bonus) player->add_to_score(c.bonus);
  EXPECT_EQ(player->score, c.expected) << c.what;
}

// The master rows fit a factor of 1.5 cut down to a whole number: a coin's 5 becomes 7, a hit's 10
// becomes 15 and a bonus of 100 becomes 150. In the last row the first hit takes 3 to zero and the
// second leaves it there.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerScoreTest,
    ::testing::Values(ScoreCase{"coin", false, 0, 1, 0, 0, 5}, ScoreCase{"coin master", true, 0, 1, 0, 0, 7},
                      ScoreCase{"hit", false, 100, 0, 1, 0, 90}, ScoreCase{"hit master", true, 100, 0, 1, 0, 85},
                      ScoreCase{"level exit master", true, 0, 0, 0, 100, 150},
                      ScoreCase{"boss", false, 0, 0, 0, 100, 100},
                      ScoreCase{"never below zero", false, 5, 0, 1, 0, 0},
                      ScoreCase{"never below zero master", true, 3, 0, 2, 0, 0}));

TEST_F(PlayerTest, EveryScoreChangePlaysTheScoreClipEvenANegativeOne) {
  spawn();
  settle();
  player->add_to_score(-10);
  player->add_to_score(5);
  EXPECT_EQ(camera->count("score"), 2);
}

TEST_F(PlayerTest, MoneyPrinterDoublesACoinPickup) {
  spawn();
  settle();
  player->collected_power_ups = {"money_printer"};
  player->earn_coins(1);
  EXPECT_EQ(player->amount_of_coins, 2);
  EXPECT_EQ(player->score, 10);
  h.settings().is_on_master_mode = true;
  player->earn_coins(1);
  EXPECT_EQ(player->amount_of_coins, 4);
  // The second pickup adds 14, not 15: the master bonus is cut to 7 for a single coin and then
  // doubled, while 10 * 1.5 would give 15.
  EXPECT_EQ(player->score, 24);
  // The sound follows the pickups, not the coins: two calls, four coins, two cues.
  EXPECT_EQ(cue_count("CoinPickup"), 2);
}

// A new call replaces the time that is left, even with a shorter one. Keeping the longer of the
// two would leave the player protected at frame 125.
TEST_F(PlayerTest, MerchantGreetingCutsALongInvulnerabilityShort) {
  spawn();
  settle();
  player->make_invulnerable_for(30);  // a scrolling boss's death
  player->make_invulnerable_for(2);   // then a merchant's greeting
  h.step(115);
  EXPECT_TRUE(player->is_invulnerable);
  h.step(10);
  EXPECT_FALSE(player->is_invulnerable);
}

// The fields are public and written freely by other code, so the update restores their ranges:
// special from 0 to 100, health up to max_health, attack damage at least 1. Until the next frame a
// reader can still see the raw value.
TEST_F(PlayerTest, FieldsPushedOutOfRangeAreMendedEachFrame) {
  spawn();
  player->current_special = 140;
  player->current_health = 9;
  player->attack_damage = -2;
  h.step();
  EXPECT_DOUBLE_EQ(player->current_special, 100);
  EXPECT_EQ(player->current_health, player->max_health);
  EXPECT_EQ(player->attack_damage, 1);
  player->current_special = -5;
  h.step();
  EXPECT_DOUBLE_EQ(player->current_special, 0);
}

// The countdown runs only at one heart, and healing stops it without resetting it. After the beat
// around frame 60, 30 more frames use up half a second; the 120 frames at three hearts use none,
// so the next beat falls between 25 and 35 frames after the health drops again.
TEST_F(PlayerTest, HeartBeatsEverySecondAtOneHeartAndKeepsItsCountdown) {
  spawn();
  settle();
  player->current_health = 1;
  h.step(61);
  EXPECT_EQ(cue_count("HeartBeat"), 1);
  EXPECT_EQ(camera->count("heartbeat"), 1);
  h.step(30);
  player->current_health = 3;
  h.step(120);
  EXPECT_EQ(cue_count("HeartBeat"), 1);
  player->current_health = 1;
  h.step(25);  // about half a second was left on the countdown
  EXPECT_EQ(cue_count("HeartBeat"), 1);
  h.step(10);
  EXPECT_EQ(cue_count("HeartBeat"), 2);
}

TEST_F(PlayerTest, AWorldOpenedWithNoCharacterChosenPlaysTheFirstOfTheRoster) {
  // The layer and player are made by hand because spawn() would choose a character first.
  layer = h.tree.root()->make_child<td::Node2D>("EntityLayer");
  player = layer->add(make_player_character());
  EXPECT_EQ(player->character_name, "RD-001_Alpha");
  EXPECT_EQ(player->current_health, 5);
  h.step(5);
  EXPECT_FALSE(player->is_dead);
}

// Same damage and protection as a plain hit, but the score stays at 30 where take_damage would
// leave 20.
TEST_F(PlayerTest, TheDealersChargeHurtsWithoutCostingPoints) {
  spawn();
  settle();
  player->score = 30;
  player->take_damage_without_losing_points(2, false);
  EXPECT_EQ(player->current_health, 4);
  EXPECT_EQ(player->score, 30);
  EXPECT_TRUE(player->is_invulnerable);
}

TEST_F(PlayerTest, CountdownsStandStillWhileTheGameIsPaused) {
  spawn();
  settle();
  player->make_invulnerable_for(1);
  player->take_damage(1, true);  // ignored: still invulnerable, so no ice either
  // The 120 paused frames are twice the protection time, so a countdown that kept running would
  // have ended long before the first check.
  h.pause().showing_menu_on_screen = true;
  h.step(120);
  EXPECT_TRUE(player->is_invulnerable);
  h.pause().showing_menu_on_screen = false;
  h.step(65);
  EXPECT_FALSE(player->is_invulnerable);
  EXPECT_EQ(player->current_health, 6);
}

// Health is at -2 when the life is spent. Reviving must set it to two; adding two would leave
// zero.
TEST_F(PlayerTest, ASecondLifeComesBackWithTwoHeartsAfterAnOverkill) {
  spawn();
  settle();
  player->amount_of_lives = 2;
  player->current_health = 1;
  player->take_damage(3, false);
  h.step();
  EXPECT_EQ(player->current_health, 2);
  EXPECT_EQ(player->amount_of_lives, 1);
  EXPECT_FALSE(player->is_dead);
}

// The return value says whether the name was found, and an unknown name leaves the caller's
// statistics as they were, so a failed choice keeps the earlier one.
TEST(CharacterChoice, UnknownNamesWriteNothing) {
  CharacterStats stats;
  stats.character_name = "Fish";
  EXPECT_FALSE(write_character_stats(stats, "Shark"));
  EXPECT_EQ(stats.character_name, "Fish");
  EXPECT_TRUE(write_character_stats(stats, "Coinlike"));
  EXPECT_EQ(stats.base_greed, 1);
  EXPECT_DOUBLE_EQ(stats.base_fire_cooldown, 0.21);
}

}  // namespace
}  // namespace game::test
