// The whole game as the soak plays it, and under the sanitizers as well (make test-asan runs it):
// from the main menu by keys, the autopilot plays levels 1 to 12, the tally returns to the menu,
// and New Game and Play begin the next run.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene_tree.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "support/whole_game_pilot.hpp"

namespace {

TEST(WholeGame, ThePilotPlaysEveryLevelThenBeginsTheNextRunFromTheMenu) {
  td::SceneTree tree;
  tree.console.capture = true;
  tree.console.echo = false;
  tree.rng.fixed_seed = 5;
  trapdoor::GameOptions options;  // no data folder: the saves stay in memory
  options.seed = 5;
  trapdoor::start_game(tree, options);
  game::test::WholeGamePilot pilot(tree);
  constexpr uint64_t BUDGET = 60 * 60 * 20;  // twenty minutes of play; a run takes about seven
  for (uint64_t f = 0; f < BUDGET && pilot.log.runs_begun < 2; ++f) {
    pilot.before_frame();
    tree.frame(td::SceneTree::PHYSICS_DT);
  }
  pilot.before_frame();
  const std::set<int> story{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(pilot.log.distinct_levels(), story) << "levels entered: " << pilot.log.distinct_text();
  EXPECT_EQ(pilot.log.runs_begun, 2) << "the next run never began";
  EXPECT_EQ(pilot.log.tallies, 1);
  ASSERT_GE(pilot.log.levels_entered.size(), 13u);
  EXPECT_EQ(pilot.log.levels_entered.front(), 1);
  EXPECT_EQ(pilot.log.levels_entered.back(), 1) << "the second run begins on level 1";
  EXPECT_EQ(pilot.log.levels_entered[pilot.log.levels_entered.size() - 2], 12) << "the first run ended on level 12";
}

}  // namespace
