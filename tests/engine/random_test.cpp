/*
 * Pins down the random generator: its exact output for a known seed, the ranges of its helpers,
 * how randomize() picks seeds, and the bookkeeping around them. Seeds come from a fixed start or a
 * sequence, each counting up by one per call.
 */
#include <gtest/gtest.h>

#include "engine/random.hpp"

using namespace td;

TEST(Rng, MatchesReferencePcg32) {
  Rng r;
  r.seed(42);
  const uint32_t want[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (uint32_t w : want) EXPECT_EQ(r.randi(), w);
}

TEST(Rng, RealsAndModulo) {
  Rng r;
  r.seed(7);
  for (int i = 0; i < 1000; ++i) {
    double f = r.randf_range(-2.0, 3.0);
    EXPECT_GE(f, -2.0);
    EXPECT_LE(f, 3.0);
    int64_t m = r.randi_mod(5);
    EXPECT_GE(m, 0);
    EXPECT_LT(m, 5);
  }
  // An empty range gives 0 instead of dividing by zero.
  EXPECT_EQ(r.randi_mod(0), 0);
  // randf is randi / (2^32 - 1): the same seed gives the same value.
  Rng a, b;
  a.seed(42);
  b.seed(42);
  EXPECT_EQ(a.randf(), 0xa15c02b7 / 4294967295.0);
  EXPECT_EQ(b.randi() % 7u, 0xa15c02b7u % 7u);
}

TEST(Rng, RandomizeWithFixedSeedCountsUp) {
  Rng r;
  r.fixed_seed = 1000;
  EXPECT_EQ(r.randomize(), 1000u);
  Rng expect;
  expect.seed(1000);
  EXPECT_EQ(r.randi(), expect.randi());
  EXPECT_EQ(r.randomize(), 1001u);
  EXPECT_EQ(r.randomize(), 1002u);
  EXPECT_EQ(r.last_seed(), 1002u);
}

TEST(Rng, ASequenceCountsFromItsBaseAgainAndOutranksTheFixedSeed) {
  Rng r;
  r.fixed_seed = 1000;
  r.randomize();
  r.randomize();
  // While a sequence is running, randomize() counts from its base and leaves fixed_seed as it was.
  r.begin_sequence(50);
  EXPECT_EQ(r.randomize(), 50u);
  EXPECT_EQ(r.randomize(), 51u);
  r.begin_sequence(50);
  EXPECT_EQ(r.randomize(), 50u) << "a second sequence from the same base starts over";
  EXPECT_EQ(r.fixed_seed, 1000u);
}

TEST(Rng, TakeStateGivesTheOthersNextDraws) {
  Rng a, b;
  a.seed(77);
  a.randi();
  b.seed(3);
  b.take_state(a);
  // Each line draws once from both. They stay level only if b took a copy of the state and did not
  // share it.
  EXPECT_EQ(b.randi(), a.randi());
  EXPECT_EQ(b.randi(), a.randi());
}

TEST(Rng, DrawCountCountsTheGamesDrawsOnly) {
  Rng r;
  EXPECT_EQ(r.draw_count(), 0u);
  r.randi();
  r.randf();
  r.randf_range(1.0, 2.0);
  r.randi_mod(6);
  // Each of the four helpers costs exactly one draw. Seeding and randomize() neither add to the
  // count nor reset it.
  EXPECT_EQ(r.draw_count(), 4u);
  r.seed(9);
  r.fixed_seed = 3;
  r.randomize();
  EXPECT_EQ(r.draw_count(), 4u);
  r.randi_mod(0);  // no draw for an empty range
  EXPECT_EQ(r.draw_count(), 4u);
}
