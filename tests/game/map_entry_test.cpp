/*
 * Boots the program through start_game with different options and checks where it lands: a printed
 * map and a quit, the main menu, or a run on a generated level. Generation happens inside
 * start_game, so several checks hold before a single frame has run. Frames are stepped where a
 * test has to let the tree settle first.
 */
#include <gtest/gtest.h>

#include "engine/camera2d.hpp"
#include "engine/scene_tree.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/game_world.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_dump.hpp"

namespace {

// The console must be capturing and the seed fixed before start_game, because that call already
// generates and prints; set later, the dump would be missed. Without a seed in the options the
// tree keeps its own.
struct Started {
  td::SceneTree tree;
  explicit Started(trapdoor::GameOptions options) {
    tree.console.capture = true;
    tree.console.echo = false;
    if (options.seed) tree.rng.fixed_seed = *options.seed;
    trapdoor::start_game(tree, options);
  }
  game::MapGenerator& map() { return *game::globals(tree).map_generator; }
};

// The level is set in every case, so these options start a run instead of opening the menu.
trapdoor::GameOptions options_for(int level, bool dump, uint64_t seed) {
  trapdoor::GameOptions o;
  o.level = level;
  o.dump_map = dump;
  o.seed = seed;
  return o;
}

}  // namespace

TEST(MapEntry, DumpMapPrintsTheGeneratedLevelAndQuits) {
  Started s(options_for(6, true, 3));
  EXPECT_TRUE(s.tree.quit_requested);
  EXPECT_EQ(s.tree.exit_code, 0);
  const std::vector<std::string> texts = s.tree.console.texts();
  // The dump is built again from the finished map and compared with the tail of the console. The
  // size check comes first because texts.end() minus a longer dump would point before the
  // beginning.
  const std::vector<std::string> dump = game::map_dump_lines(s.map());
  ASSERT_GE(texts.size(), dump.size());
  // The dump is the last thing printed, after the seed line of the generation.
  EXPECT_EQ(std::vector<std::string>(texts.end() - static_cast<std::ptrdiff_t>(dump.size()), texts.end()), dump);
  EXPECT_EQ(dump[1], "level 6");
}

// Equal seeds must match in the whole console output, while the other seed is compared by its dump
// alone.
TEST(MapEntry, TheSameSeedGivesTheSameDumpAcrossRuns) {
  Started a(options_for(9, true, 17));
  Started b(options_for(9, true, 17));
  Started c(options_for(9, true, 18));
  EXPECT_EQ(a.tree.console.texts(), b.tree.console.texts());
  EXPECT_NE(game::map_dump_lines(a.map()), game::map_dump_lines(c.map()));
}

// A seed by itself does not count as a run option.
TEST(MapEntry, WithoutRunOptionsTheProgramOpensAtTheMainMenu) {
  trapdoor::GameOptions o;
  o.seed = 5;
  Started s(o);
  s.tree.frame(td::SceneTree::PHYSICS_DT);
  EXPECT_NE(s.tree.find_node("MainMenu"), nullptr);
  EXPECT_EQ(s.tree.find_node("GameWorld"), nullptr);
  EXPECT_EQ(s.map().current_level, 0) << "nothing generated behind the menu";
}

// Neither set of options names a level, yet the run begins on level 1. The frame before the last
// check gives a menu the chance to appear.
TEST(MapEntry, EachRunOptionStartsARunAtOnce) {
  trapdoor::GameOptions by_character, by_master;
  by_character.character = "Fish";
  by_master.master_mode = true;
  for (const auto& o : {by_character, by_master}) {
    Started s(o);
    EXPECT_NE(s.tree.find_node("GameWorld"), nullptr);
    EXPECT_EQ(s.map().current_level, 1);
    s.tree.frame(td::SceneTree::PHYSICS_DT);
    EXPECT_EQ(s.tree.find_node("MainMenu"), nullptr);
  }
}

TEST(MapEntry, WithoutDumpARunStartsOnAGeneratedLevelOne) {
  trapdoor::GameOptions o;
  o.seed = 5;
  o.level = 1;
  Started s(o);
  EXPECT_FALSE(s.tree.quit_requested);
  EXPECT_EQ(s.map().current_level, 1);
  ASSERT_NE(s.tree.root()->get_node_as<game::GameWorld>("GameWorld"), nullptr);
  EXPECT_NE(s.tree.find_node("EntityLayer"), nullptr);
  auto* player = dynamic_cast<td::Node2D*>(s.tree.find_node("PlayerCharacter"));
  auto* door = dynamic_cast<td::Node2D*>(s.tree.find_node("TrapDoor"));
  // A missing node and a node of another type both end up null here, so one check covers them.
  ASSERT_TRUE(player && door);
  // Positions are compared before any frame runs, while nothing has had time to move.
  EXPECT_EQ(player->global_position(), game::MapGenerator::cell_center(s.map().start_tile));
  EXPECT_EQ(door->global_position(), game::MapGenerator::cell_center(s.map().end_tile));
  for (int i = 0; i < 30; ++i) s.tree.frame(td::SceneTree::PHYSICS_DT);
  EXPECT_NE(td::current_camera(s.tree), nullptr);
}
