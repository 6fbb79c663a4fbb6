// The seed's code, both ways.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/data/seed_code.hpp"

namespace game {
namespace {

// Checks the conversion between a 64-bit seed and its typed code: a table of edge seeds goes
// through both directions, a growing run of seeds goes out and back, and loose or invalid input
// goes through parse_seed_code alone.
struct CodeCase {
  uint64_t seed;
  const char* code;
};

TEST(SeedCode, EachSeedHasOneCodeThatReadsBackAsIt) {
  const CodeCase cases[] = {
      {0, "0000-0000"},
      {4, "0000-0004"},
      {31, "0000-000Z"},
      {32, "0000-0010"},
      {1'000'000, "0000-YGJ0"},
      {RANDOM_RUN_SEED_MASK, "ZZZZ-ZZZZ"},  // the largest drawn seed: still two groups
      {RANDOM_RUN_SEED_MASK + 1, "1-0000-0000"},
      {uint64_t{1} << 63u, "8-0000-0000-0000"},
      {UINT64_MAX, "F-ZZZZ-ZZZZ-ZZZZ"},
  };
  for (const CodeCase& c : cases) {
    EXPECT_EQ(seed_code(c.seed), c.code) << c.seed;
    EXPECT_EQ(parse_seed_code(c.code), c.seed) << c.code;
    // The longest code, F-ZZZZ-ZZZZ-ZZZZ, carries three dashes, hence the 3 on top of the symbols.
    EXPECT_LE(seed_code(c.seed).size(), SEED_CODE_MAX_SYMBOLS + 3) << "the typed field holds every code";
  }
  // And a spread of seeds between them.
  for (uint64_t s = 1; s < UINT64_MAX / 3; s = s * 3 + 7) EXPECT_EQ(parse_seed_code(seed_code(s)), s) << s;
}

TEST(SeedCode, ReadingForgivesCaseDashesSpacesAndLookAlikes) {
  const CodeCase cases[] = {
      {RANDOM_RUN_SEED_MASK, "zzzz-zzzz"}, {RANDOM_RUN_SEED_MASK, "ZZZZZZZZ"}, {RANDOM_RUN_SEED_MASK, "zz zz zz zz"},
      {4, "4"},           {4, "0000-0004"},  {33, "0O-1l"},  // O reads as 0, l as 1
      {33, "0011"},       {1, "i"},
  };
  for (const CodeCase& c : cases) EXPECT_EQ(parse_seed_code(c.code), c.seed) << c.code;
}

TEST(SeedCode, ReadingRefusesWhatNoCodeHolds) {
  // A symbol carries five bits, so twelve hold 60 and a thirteenth may be at most F: G there, or a
  // 1 in a fourteenth place, passes 64 bits.
  for (const char* bad : {"", "-", "  ", "U", "uuuu-0000", "0000-000!", "12.5", "G-0000-0000-0000",
                          "10-0000-0000-0000"})
    EXPECT_EQ(parse_seed_code(bad), std::nullopt) << '"' << bad << '"';
}

}  // namespace
}  // namespace game
