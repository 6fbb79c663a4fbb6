/*
 * Walks diggers over a fresh generator and checks what they leave behind after single steps or a
 * whole life. A digger carves into the MapGenerator it was given and also feeds that generator's
 * spawn list and extremes, so the tests read results from both objects. Randomness comes from a
 * seeded Rng passed in beside the generator, which makes a failing seed repeatable. The last two
 * tests need no digger: they check the tie rule for the extremes and the numbers that a level
 * hands to its diggers.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/random.hpp"
#include "game/map/digger.hpp"
#include "game/map/map_generator.hpp"

using game::Digger;
using game::MapGenerator;
using td::Vec2i;

namespace {

// dig() takes no arguments and still changes gen, so the digger works on the caller's objects: gen
// must outlive the returned digger.
Digger generator_digger(MapGenerator& gen, td::Rng& rng, Vec2i start, int minimum, int maximum) {
  Digger d(gen, rng, start);
  d.keep_dir_chance = 0.0;  // the generator's values, not the digger's defaults
  d.die_chance = 0.1;
  d.can_backtrack = false;
  d.minimum_amount_of_tiles_to_create = minimum;
  d.maximum_amount_of_tiles_to_create = maximum;
  return d;
}

// A direction with x of 0 counts as vertical, whichever way y points.
bool horizontal(Vec2i d) { return d.x != 0; }

}  // namespace

// With keep_dir_chance at 0 and backtracking off, a turn has to change axis. A walk may end after
// about ten cells, so many seeds are used rather than one long walk.
TEST(MapDigger, AlternatesStrictlyBetweenAxesStartingHorizontally) {
  for (uint64_t seed = 0; seed < 200; ++seed) {
    MapGenerator gen;
    td::Rng rng;
    rng.seed(seed);
    Digger d = generator_digger(gen, rng, MapGenerator::CENTER_TILE, 10, 14);
    d.dig();
    ASSERT_TRUE(horizontal(d.current_direction)) << "seed " << seed;
    for (int step = 0; step < 60 && !d.is_dead; ++step) {
      const Vec2i before = d.current_direction;
      d.dig();
      ASSERT_NE(horizontal(before), horizontal(d.current_direction)) << "seed " << seed << " step " << step;
    }
  }
}

// Minimum and maximum of 1000 keep the digger alive: at one new cell a step at most, 300 steps
// cannot reach them.
TEST(MapDigger, BacktrackingTurnNeverRepeatsTheCurrentDirection) {
  MapGenerator gen;
  td::Rng rng;
  rng.seed(7);
  Digger d(gen, rng, MapGenerator::CENTER_TILE);
  d.keep_dir_chance = 0.0;
  d.can_backtrack = true;
  d.minimum_amount_of_tiles_to_create = 1000;
  d.maximum_amount_of_tiles_to_create = 1000;
  bool saw_same_axis_twice = false;
  for (int step = 0; step < 300; ++step) {
    const Vec2i before = d.current_direction;
    d.dig();
    ASSERT_FALSE(before == d.current_direction) << step;
    // Step 0 is left out because the direction before the first dig() is a starting value, not the
    // result of a turn. Since the direction also has to differ, the same axis twice means a
    // reversal, such as left after right.
    if (step > 0 && horizontal(before) == horizontal(d.current_direction)) saw_same_axis_twice = true;
  }
  EXPECT_TRUE(saw_same_axis_twice);  // any other direction, the reverse included
}

// One step touches two cells but counts one: the start cell becomes floor for free, and the cell
// moved to is counted and listed.
TEST(MapDigger, FirstStepFloorsTheCentreWithoutCountingIt) {
  MapGenerator gen;
  td::Rng rng;
  rng.seed(3);
  Digger d = generator_digger(gen, rng, MapGenerator::CENTER_TILE, 10, 14);
  d.dig();
  EXPECT_EQ(gen.cell(MapGenerator::CENTER_TILE), MapGenerator::FLOOR);
  EXPECT_EQ(gen.cell(d.pos), MapGenerator::FLOOR);
  EXPECT_EQ(d.amount_of_tiles_created, 1);
  ASSERT_EQ(gen.tiles_that_enemies_can_be_spawned.size(), 1u);
  EXPECT_EQ(gen.tiles_that_enemies_can_be_spawned[0], d.pos);  // the cell moved to, not the centre
}

// With the whole grid floored beforehand there is nothing to carve, so 40 steps leave the count at
// 0, below the minimum of 5.
TEST(MapDigger, WalkingOverCarvedCellsCountsNothing) {
  MapGenerator gen;
  for (auto& column : gen.grid) column.fill(MapGenerator::FLOOR);
  td::Rng rng;
  rng.seed(11);
  Digger d = generator_digger(gen, rng, MapGenerator::CENTER_TILE, 5, 5);
  for (int i = 0; i < 40; ++i) d.dig();
  EXPECT_EQ(d.amount_of_tiles_created, 0);
  EXPECT_FALSE(d.is_dead);  // the minimum was never reached, so it cannot stop
}

// A step toward the outside is not taken, yet the rest of the step runs: the cell is listed, the
// extremes move, and the stop rules apply.
TEST(MapDigger, StepOutOfTheGridStaysPutButStillCounts) {
  // All cases step up from row 0 and carve nothing, so the count is 0 when the stop rules run. 0
  // has reached a minimum of 0, and a chance of 1.0 kills; 0 has reached a maximum of 0, which
  // kills even at chance 0.0; 0 is below a minimum of 1, so even chance 1.0 does not.
  struct Case {
    const char* name;
    double die_chance;
    int minimum, maximum;
    bool dies;
  };
  const Case cases[] = {
      {"dies by chance once at its minimum", 1.0, 0, 100, true},
      {"dies at its maximum", 0.0, 0, 0, true},
      {"below its minimum it cannot die", 1.0, 1, 100, false},
  };
  for (const Case& c : cases) {
    MapGenerator gen;
    td::Rng rng;
    rng.seed(5);
    Digger d(gen, rng, {5, 0});
    d.keep_dir_chance = 1.0;  // always keeps its heading: straight into the top edge
    d.current_direction = Digger::UP;
    d.die_chance = c.die_chance;
    d.minimum_amount_of_tiles_to_create = c.minimum;
    d.maximum_amount_of_tiles_to_create = c.maximum;
    d.dig();
    EXPECT_EQ(d.pos, (Vec2i{5, 0})) << c.name;
    EXPECT_EQ(gen.cell({5, 0}), MapGenerator::WALL) << c.name;  // it did not carve either
    EXPECT_EQ(d.amount_of_tiles_created, 0) << c.name;
    EXPECT_EQ(d.is_dead, c.dies) << c.name;
    ASSERT_EQ(gen.tiles_that_enemies_can_be_spawned.size(), 1u) << c.name;
    EXPECT_EQ(gen.furthest_north_tile, (Vec2i{5, 0})) << c.name;
  }
}

TEST(MapDigger, StopsAtItsMaximumAndNeverLeavesTheGrid) {
  for (uint64_t seed = 0; seed < 100; ++seed) {
    MapGenerator gen;
    td::Rng rng;
    rng.seed(seed);
    Digger d = generator_digger(gen, rng, MapGenerator::CENTER_TILE, 10, 14);
    d.dig_until_die();
    EXPECT_GE(d.amount_of_tiles_created, 10);
    EXPECT_LE(d.amount_of_tiles_created, 14);
    EXPECT_TRUE(MapGenerator::is_inside_grid(d.pos));
  }
}

// One call weighs a cell against all four extremes, so the cells are picked to move the side under
// test and leave the sides checked later undisturbed. At x = 20 the cell (20, 12) replaces (20,
// 10); x = 19 is less than 20 and changes nothing in the east.
TEST(MapDigger, ExtremesGoToTheNewestCellOnATie) {
  MapGenerator gen;
  const Vec2i first_east{20, 10}, later_east{20, 12};
  gen.update_extremes(first_east);
  gen.update_extremes(later_east);
  EXPECT_EQ(gen.furthest_east_tile, later_east);
  const Vec2i first_west{3, 8}, later_west{3, 9};
  gen.update_extremes(first_west);
  gen.update_extremes(later_west);
  EXPECT_EQ(gen.furthest_west_tile, later_west);
  gen.update_extremes({7, 2});
  gen.update_extremes({9, 2});
  EXPECT_EQ(gen.furthest_north_tile, (Vec2i{9, 2}));
  gen.update_extremes({4, 30});
  gen.update_extremes({6, 30});
  EXPECT_EQ(gen.furthest_south_tile, (Vec2i{6, 30}));
  gen.update_extremes({19, 16});  // not a tie: the east extreme stays
  EXPECT_EQ(gen.furthest_east_tile, later_east);
}

// The rows fit 6 + level / 5 diggers, at most 10, and a minimum of 10 + level / 4 tiles, at most
// 18, in whole-number division; the maximum is the minimum plus 4. Level 9 gives 7 and 12, level
// 10 gives 8 and 12. Levels 40 and 60 show the caps: uncapped, level 40 would give 14 diggers and
// 20 tiles.
TEST(MapDigger, LevelParametersFollowTheLevelNumber) {
  struct Row {
    int level, diggers, minimum, maximum;
  };
  const Row rows[] = {{1, 6, 10, 14},  {3, 6, 10, 14},  {4, 6, 11, 15},  {5, 7, 11, 15},  {7, 7, 11, 15},
                      {8, 7, 12, 16},  {9, 7, 12, 16},  {10, 8, 12, 16}, {11, 8, 12, 16}, {12, 8, 13, 17},
                      {20, 10, 15, 19}, {40, 10, 18, 22}, {60, 10, 18, 22}};
  for (const Row& r : rows) {
    EXPECT_EQ(MapGenerator::diggers_for_level(r.level), r.diggers) << r.level;
    EXPECT_EQ(MapGenerator::minimum_tiles_for_level(r.level), r.minimum) << r.level;
    EXPECT_EQ(MapGenerator::maximum_tiles_for_level(r.level), r.maximum) << r.level;
  }
}
