/*
 * Checks level generation from the carved grid to the painted tiles and back to an empty layer.
 * Some tests start a whole level through the Harness; others set the generator's fields by hand
 * and call one step, so that a rule can be tested on chosen numbers. The steps build on one
 * another: carving yields the extremes, these give start and end, and the distance to those two
 * decides which spawn cells survive trimming. The Harness seed stands in for the clock, and the
 * seed the generator prints is the one that fixes the layout.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "engine/node2d.hpp"
#include "engine/tile_map.hpp"
#include "game/map/map_dump.hpp"
#include "game/player/player_character.hpp"
#include "support/harness.hpp"

using game::MapGenerator;
using game::test::Harness;
using td::Vec2i;

namespace {

// Must match the printed text exactly, the closing space included, since the number is read right
// after it.
const std::string SEED_LINE = "a seed usada para gerar o mapa atual é ";

// The last matching line wins, so after several generations this gives the newest seed; without a
// match it gives -1, which the callers' range check or comparison then exposes.
int printed_seed(const td::Console& console) {
  int seed = -1;
  for (const auto& l : console.lines)
    if (l.text.rfind(SEED_LINE, 0) == 0) seed = std::stoi(l.text.substr(SEED_LINE.size()));
  return seed;
}

// The cast result is dereferenced unchecked: call it for a node that exists and is a Node2D.
td::Node2D& node2d(Harness& h, const char* name) { return *dynamic_cast<td::Node2D*>(h.tree.find_node(name)); }

}  // namespace

TEST(MapGenerator, PrintsTheSeedItReseedsWith) {
  Harness h({}, 42);
  h.start_level(1);
  const int seed = printed_seed(h.tree.console);
  ASSERT_GE(seed, 0);
  EXPECT_LT(seed, 1000);
  EXPECT_EQ(seed, h.map().map_seed);
  EXPECT_EQ(h.printed_count(SEED_LINE + std::to_string(seed)), 1u);
}

// The printed seed alone, with the level's parameters, gives back the same cave, start, end and
// spawn cells, whatever the clock seed was.
TEST(MapGenerator, ThePrintedSeedReproducesTheLayout) {
  // The three levels lie in different worlds and have different digger counts and tile ranges: 6
  // diggers on level 1, 7 on level 6 and 8 on level 12.
  for (int level : {1, 6, 12}) {
    Harness first({}, 1000 + static_cast<uint64_t>(level));
    first.start_level(level);
    const int seed = printed_seed(first.tree.console);

    Harness again({}, 77);  // another clock seed altogether
    // The world supplies the player and the door that the placing step moves. Adding it generates
    // no level, so the steps below can be run by hand.
    again.add_game_world();
    MapGenerator& gen = again.map();
    gen.current_level = level;
    gen.amount_of_diggers = MapGenerator::diggers_for_level(level);
    gen.minimum_amount_of_tiles_to_create = MapGenerator::minimum_tiles_for_level(level);
    gen.maximum_amount_of_tiles_to_create = MapGenerator::maximum_tiles_for_level(level);
    // Seeded right before the first step: a random draw in between would shift the sequence and
    // give another cave.
    again.tree.rng.seed(static_cast<uint64_t>(seed));
    gen.create_grid();
    gen.choose_start_and_end();
    gen.place_player_and_trap_door();
    gen.trim_spawn_list();

    EXPECT_EQ(gen.grid, first.map().grid) << level;
    EXPECT_EQ(gen.start_tile, first.map().start_tile) << level;
    EXPECT_EQ(gen.end_tile, first.map().end_tile) << level;
    // The first harness ran the full level start, so its list is read from the copy kept after
    // trimming; the second stopped at trimming, so its working list is compared.
    EXPECT_EQ(gen.tiles_that_enemies_can_be_spawned, first.map().spawn_tiles_after_trimming) << level;
  }
}

TEST(MapGenerator, SameOptionsGiveTheSameDumpAndOtherSeedsAnother) {
  // A new Harness for each call, so nothing but the seed can make two dumps differ.
  auto dump = [](uint64_t seed) {
    Harness h({}, seed);
    h.start_level(3);
    return game::map_dump_lines(h.map());
  };
  EXPECT_EQ(dump(9), dump(9));
  EXPECT_NE(dump(9), dump(10));
}

TEST(MapGenerator, PlacesPlayerOnStartAndDoorOnEnd) {
  Harness h({}, 5);
  h.start_level(2);
  const MapGenerator& gen = h.map();
  EXPECT_EQ(node2d(h, "PlayerCharacter").global_position(), MapGenerator::cell_center(gen.start_tile));
  EXPECT_EQ(node2d(h, "TrapDoor").global_position(), MapGenerator::cell_center(gen.end_tile));
  EXPECT_EQ(gen.trap_door.get(), h.tree.find_node("TrapDoor"));
  EXPECT_NE(gen.start_tile, gen.end_tile);
  // Cells are 64 units wide and the centre lies half a cell in: 16 * 64 + 32 = 1056.
  EXPECT_EQ(MapGenerator::cell_center({16, 16}), (td::Vec2{1056, 1056}));
}

TEST(MapGenerator, BringsTheChickenAndTheDevilToThePlayer) {
  Harness h({}, 8);
  // The two companions have to be in the entity layer before generation, so the test adds the
  // world first and calls generate_map itself instead of start_level. Plain nodes with the right
  // names are enough.
  game::GameWorld& world = h.add_game_world();
  auto* chicken = world.entity_layer->make_child<td::Node2D>("ChickenAlly");
  auto* devil = world.entity_layer->make_child<td::Node2D>("DevilsAdvocate");
  h.map().current_level = 1;
  h.map().generate_map();
  const td::Vec2 start = MapGenerator::cell_center(h.map().start_tile);
  EXPECT_EQ(chicken->global_position(), start);
  EXPECT_EQ(devil->global_position(), start);
  EXPECT_TRUE(h.printed("MapGenerator vai colocar a galinha junto ao player"));
  EXPECT_TRUE(h.printed("MapGenerator vai colocar o devil junto ao player"));

  // Same seed without the companions: the messages depend on their presence, not on the map.
  Harness alone({}, 8);
  alone.start_level(1);
  EXPECT_FALSE(alone.printed("MapGenerator vai colocar a galinha junto ao player"));
  EXPECT_FALSE(alone.printed("MapGenerator vai colocar o devil junto ao player"));
}

TEST(MapGenerator, CaveInvariantsHoldOnEveryStoryLevel) {
  for (int level = 1; level <= 12; ++level) {
    for (uint64_t seed = 0; seed < 20; ++seed) {
      // Level stays below 31, so the 240 combinations of level and seed all get different harness
      // seeds.
      Harness h({}, seed * 31 + static_cast<uint64_t>(level));
      h.start_level(level);
      const MapGenerator& gen = h.map();
      ASSERT_EQ(gen.cell(MapGenerator::CENTER_TILE), MapGenerator::FLOOR);
      std::set<std::pair<int, int>> seen;
      for (Vec2i c : gen.spawn_tiles_after_trimming) {
        // Asserted, not just expected, because the next line uses the cell to index the grid.
        ASSERT_TRUE(MapGenerator::is_inside_grid(c));
        EXPECT_EQ(gen.cell(c), MapGenerator::FLOOR);
        EXPECT_FALSE(c == MapGenerator::CENTER_TILE);
        EXPECT_TRUE(seen.insert({c.x, c.y}).second) << "listed twice";
      }
      EXPECT_EQ(gen.cell(gen.start_tile), MapGenerator::FLOOR);
      EXPECT_EQ(gen.cell(gen.end_tile), MapGenerator::FLOOR);
      // The extremes really are extremes of the carved region.
      for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
          if (gen.cell({x, y}) == MapGenerator::FLOOR) {
            // y grows downward, so north is the smallest y and south the largest.
            EXPECT_LE(x, gen.furthest_east_tile.x);
            EXPECT_GE(x, gen.furthest_west_tile.x);
            EXPECT_GE(y, gen.furthest_north_tile.y);
            EXPECT_LE(y, gen.furthest_south_tile.y);
          }
    }
  }
}

// Start and end lie 24 apart on one row, so a cell near one is far from the other and each entry
// tests a single rule. The centre is 12 away from both: distance would keep it, and the rule for
// the centre alone removes it. Survivors keep their order.
TEST(MapGenerator, TrimmingKeepsCellsAtExactlyFourAndDropsTheCentre) {
  Harness h;
  MapGenerator& gen = h.map();
  gen.start_tile = {4, 16};
  gen.end_tile = {28, 16};
  gen.tiles_that_enemies_can_be_spawned = {
      {8, 16},   // exactly 4 from the start: stays
      {7, 18},   // sqrt(13) from the start: dropped
      {4, 16},   // the start itself
      {16, 16},  // the centre
      {24, 16},  // exactly 4 from the end: stays
      {25, 13},  // sqrt(18) from the end: stays
      {26, 14},  // sqrt(8) from the end: dropped
      {7, 13},   // sqrt(18) from the start: stays
  };
  gen.trim_spawn_list();
  EXPECT_EQ(gen.tiles_that_enemies_can_be_spawned, (std::vector<Vec2i>{{8, 16}, {24, 16}, {25, 13}, {7, 13}}));
}

TEST(MapGenerator, ChoosesStartAndEndAtOppositeExtremes) {
  struct Case {
    const char* name;
    int level;
    Vec2i west, east, north, south;
    bool horizontal;
  };
  // Width is east x minus west x, height is south y minus north y. The first case is 10 by 10 and
  // counts as horizontal, the second 23 by 8, the third 8 by 25. Only a strictly greater height
  // makes a map vertical.
  const Case cases[] = {
      {"equal extents make a horizontal map", 1, {10, 16}, {20, 15}, {16, 11}, {15, 21}, true},
      {"wider than tall", 5, {4, 16}, {27, 17}, {16, 12}, {16, 20}, true},
      {"strictly taller is vertical", 9, {12, 16}, {20, 16}, {16, 3}, {16, 28}, false},
  };
  for (const Case& c : cases) {
    // A random draw picks which end is the start, so either order is accepted; the next test pins
    // down the draw itself.
    for (uint64_t seed = 0; seed < 16; ++seed) {
      Harness h({}, seed);
      MapGenerator& gen = h.map();
      gen.current_level = c.level;
      gen.furthest_west_tile = c.west;
      gen.furthest_east_tile = c.east;
      gen.furthest_north_tile = c.north;
      gen.furthest_south_tile = c.south;
      gen.choose_start_and_end();
      if (c.horizontal) {
        EXPECT_TRUE((gen.start_tile == c.west && gen.end_tile == c.east) ||
                    (gen.start_tile == c.east && gen.end_tile == c.west))
            << c.name;
      } else {
        EXPECT_TRUE((gen.start_tile == c.north && gen.end_tile == c.south) ||
                    (gen.start_tile == c.south && gen.end_tile == c.north))
            << c.name;
      }
    }
  }
}

TEST(MapGenerator, ADrawAboveOneHalfStartsWestOrNorth) {
  // The one draw decides both kinds of map: find a seed whose first draw is above 0.5 and one
  // whose first draw is not.
  int64_t high = -1, low = -1;
  // Runs until both kinds of seed are found. A seed of one kind may be overwritten by a later one
  // while the other is still sought, which does no harm as any seed of that kind will do.
  for (int64_t s = 0; high < 0 || low < 0; ++s) {
    td::Rng r;
    r.seed(static_cast<uint64_t>(s));
    (r.randf() > 0.5 ? high : low) = s;
  }
  struct Case {
    int64_t seed;
    Vec2i west, east, north, south;  // wide or tall extremes
    Vec2i start, end;
  };
  // The wide set spans 20 by 4 cells and the tall one 2 by 28, so the axis is beyond doubt and the
  // draw alone decides the order.
  const Vec2i wide_w{6, 16}, wide_e{26, 16}, wide_n{16, 14}, wide_s{16, 18};
  const Vec2i tall_w{15, 16}, tall_e{17, 16}, tall_n{16, 2}, tall_s{16, 30};
  const Case cases[] = {{high, wide_w, wide_e, wide_n, wide_s, wide_w, wide_e},
                        {low, wide_w, wide_e, wide_n, wide_s, wide_e, wide_w},
                        {high, tall_w, tall_e, tall_n, tall_s, tall_n, tall_s},
                        {low, tall_w, tall_e, tall_n, tall_s, tall_s, tall_n}};
  for (const Case& c : cases) {
    Harness h;
    MapGenerator& gen = h.map();
    gen.current_level = 2;
    gen.furthest_west_tile = c.west;
    gen.furthest_east_tile = c.east;
    gen.furthest_north_tile = c.north;
    gen.furthest_south_tile = c.south;
    // Seeded last, after the harness is built and the fields are set, so that the first draw
    // inside choose_start_and_end is the one tried out above.
    h.tree.rng.seed(static_cast<uint64_t>(c.seed));
    gen.choose_start_and_end();
    EXPECT_EQ(gen.start_tile, c.start) << c.seed;
    EXPECT_EQ(gen.end_tile, c.end) << c.seed;
  }
}

TEST(MapGenerator, AboveSixteenAMapIsVerticalAndStartsSouth) {
  for (uint64_t seed = 0; seed < 16; ++seed) {
    Harness h({}, seed);
    MapGenerator& gen = h.map();
    // 17 is the first level past the limit. The extremes span 28 cells across and 2 down, which on
    // a lower level would give a horizontal map. The result is the same for all seeds, so no draw
    // picks the side.
    gen.current_level = 17;
    gen.furthest_west_tile = {2, 16};
    gen.furthest_east_tile = {30, 16};  // far wider than tall, still vertical
    gen.furthest_north_tile = {16, 15};
    gen.furthest_south_tile = {16, 17};
    gen.choose_start_and_end();
    EXPECT_EQ(gen.start_tile, (Vec2i{16, 17}));
    EXPECT_EQ(gen.end_tile, (Vec2i{16, 15}));
  }
}

// With nothing carved, no cell is listed for spawning, and start and end share the centre although
// it is still wall.
TEST(MapGenerator, LevelsAboveSixteenStayRockWithStartAndEndOnTheCentre) {
  Harness h({}, 4);
  h.start_level(20);
  const MapGenerator& gen = h.map();
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) ASSERT_EQ(gen.cell({x, y}), MapGenerator::WALL);
  EXPECT_EQ(gen.start_tile, MapGenerator::CENTER_TILE);
  EXPECT_EQ(gen.end_tile, MapGenerator::CENTER_TILE);
  EXPECT_TRUE(gen.spawn_tiles_after_trimming.empty());
}

TEST(MapGenerator, PaintsTheGridWithASixCellBorderAndDestroyErasesIt) {
  Harness h({}, 12);
  h.start_level(7);
  MapGenerator& gen = h.map();
  td::TileMap& layer = *gen.tile_layer.get();
  EXPECT_EQ(layer.name, "TileLayer");
  EXPECT_EQ(layer.get_parent(), &gen);
  // The layer's cell (0, 0) is the game's (-6, -6): game cells keep their world centres.
  EXPECT_EQ(layer.global_position(), (td::Vec2{-384, -384}));
  EXPECT_EQ(layer.tileset_path, "Sprites/Tiles/Laboratory.png");
  // Takes a game cell and shifts it to the layer's own index: game cells -6 to 37 become layer
  // cells 0 to 43. The layer's position follows from the same border: -6 * 64 = -384.
  auto at = [&](int x, int y) { return layer.get_cell(x + 6, y + 6); };
  for (int y = -6; y < 38; ++y)
    for (int x = -6; x < 38; ++x) {
      const bool inside = x >= 0 && y >= 0 && x < 32 && y < 32;
      ASSERT_EQ(at(x, y), inside ? gen.cell({x, y}) : MapGenerator::WALL) << x << "," << y;
    }
  EXPECT_TRUE(layer.is_solid(6, 6));
  // Layer cell (22, 22) is the game's centre, which is floor on a carved level and so not solid.
  EXPECT_FALSE(layer.is_solid(16 + 6, 16 + 6));

  // The tiles are cleared within the call, so no step is needed before looking. The border goes
  // too: it ends as EMPTY, not as WALL.
  gen.destroy_map();
  for (int y = -6; y < 38; ++y)
    for (int x = -6; x < 38; ++x) ASSERT_EQ(at(x, y), MapGenerator::EMPTY);
}

TEST(MapGenerator, EachWorldHasItsOwnTileSet) {
  Harness h;
  const MapGenerator& gen = h.map();
  struct Row {
    int level;
    const char* sheet;
  };
  // The rows are the first and last level of each world, 1 to 4, 5 to 8 and 9 to 12, so a boundary
  // off by one shows up.
  for (Row r : {Row{1, "Sprites/Tiles/LabCatacombs.png"}, Row{4, "Sprites/Tiles/LabCatacombs.png"},
                Row{5, "Sprites/Tiles/Laboratory.png"}, Row{8, "Sprites/Tiles/Laboratory.png"},
                Row{9, "Sprites/Tiles/HauntedWoods.png"}, Row{12, "Sprites/Tiles/HauntedWoods.png"}})
    EXPECT_EQ(gen.tileset_for_level(r.level), r.sheet) << r.level;
}

TEST(MapGenerator, DumpHasTheAgreedForm) {
  Harness h({}, 21);
  h.start_level(1);
  const MapGenerator& gen = h.map();
  const auto lines = game::map_dump_lines(gen);
  // Three header lines, 32 grid rows and four closing lines make 39, which puts start at index 35,
  // end at 36 and spawn at 37.
  ASSERT_EQ(lines.size(), 3u + 32u + 4u);  // the last line, the placed enemies, is tested with the population
  // Expected lines built with a string stream, independently of the code under test.
  auto text = [](auto... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
  };
  EXPECT_EQ(lines[0], text("seed ", gen.map_seed));
  EXPECT_EQ(lines[1], "level 1");
  EXPECT_EQ(lines[2], "grid");
  for (int y = 0; y < 32; ++y) {
    const std::string& row = lines[static_cast<size_t>(3 + y)];
    ASSERT_EQ(row.size(), 32u);
    // A text line is one y with x running along it, while the grid is stored column by column;
    // swapping the two would mirror the picture.
    for (int x = 0; x < 32; ++x) EXPECT_EQ(row[static_cast<size_t>(x)], gen.cell({x, y}) ? '.' : '#');
  }
  EXPECT_EQ(lines[35], text("start ", gen.start_tile.x, " ", gen.start_tile.y));
  EXPECT_EQ(lines[36], text("end ", gen.end_tile.x, " ", gen.end_tile.y));
  // The count comes first, then the cells in list order: (3, 4) and (5, 6) would read "spawn 2 3,4
  // 5,6", and an empty list "spawn 0".
  std::string spawn = text("spawn ", gen.spawn_tiles_after_trimming.size());
  for (Vec2i c : gen.spawn_tiles_after_trimming) spawn += text(" ", c.x, ",", c.y);
  EXPECT_EQ(lines[37], spawn);
}

// No world is added here, so there is no player or door to find: generation has to carry on and
// leave both references null.
TEST(MapGenerator, WithoutAWorldItStillCarvesAndPlacesNothing) {
  Harness h({}, 6);
  h.map().current_level = 3;
  h.map().generate_map();
  EXPECT_EQ(h.map().cell(MapGenerator::CENTER_TILE), MapGenerator::FLOOR);
  EXPECT_EQ(h.map().player.get(), nullptr);
  EXPECT_EQ(h.map().trap_door.get(), nullptr);
}

TEST(MapGenerator, DestroyFreesWhatTheLevelHoldsFromTheBack) {
  Harness h({}, 6);
  game::GameWorld& world = h.start_level(1);
  MapGenerator& gen = h.map();
  // The level's own enemies leave first: the lists below hold stand-ins of this test's own.
  gen.destroy_map();
  h.step();
  auto* a = world.entity_layer->make_child<td::Node2D>("Slime");
  auto* b = world.entity_layer->make_child<td::Node2D>("Skeleton");
  auto* coin = world.entity_layer->make_child<td::Node2D>("DroppedCoin");
  gen.enemy_references = {td::Ref<td::Node>(a), td::Ref<td::Node>(b)};
  // An empty reference stands for a pickup already collected and freed; teardown must pass over it
  // without printing a line.
  gen.pickup_references = {td::Ref<td::Node>(coin), td::Ref<td::Node>()};  // the second one is long gone
  // Drops the lines of the first teardown, which would otherwise be counted among the deletions
  // below.
  h.tree.console.clear();
  gen.destroy_map();
  // Lets the freeing finish, so that the searches by name below no longer find the nodes.
  h.step();
  std::vector<std::string> deleted;
  for (const std::string& line : h.tree.console.texts())
    if (line.rfind("deleta o ", 0) == 0) deleted.push_back(line);
  // Enemies go before pickups, and from the back of their list: the Skeleton at index 1 before the
  // Slime at index 0.
  EXPECT_EQ(deleted, (std::vector<std::string>{"deleta o Skeleton", "deleta o Slime", "deleta o DroppedCoin"}));
  EXPECT_TRUE(gen.enemy_references.empty());
  EXPECT_TRUE(gen.pickup_references.empty());
  EXPECT_EQ(h.tree.find_node("Slime"), nullptr);
  EXPECT_EQ(h.tree.find_node("DroppedCoin"), nullptr);
  // The player is in neither list and has to survive into the next level.
  EXPECT_NE(h.tree.find_node("PlayerCharacter"), nullptr);
}
