#include <gtest/gtest.h>

#include <set>

#include "engine/tile_map.hpp"
#include "game/map/auto_edge.hpp"
#include "game/map/tile_layer.hpp"
#include "support/harness.hpp"

using namespace game::subtile;

namespace {

bool is_floor_piece(int s) { return s >= FLOOR_0 && s <= FLOOR_SHADOW_CORNER; }
bool is_plain_floor(int s) { return s >= FLOOR_0 && s <= FLOOR_4; }
bool is_top_piece(int s) { return s >= TOP_0 && s <= TOP_INNER_SE; }
bool is_plain_top(int s) { return s >= TOP_0 && s <= TOP_2; }
bool is_front_piece(int s) { return s >= FRONT_UPPER_L && s <= FRONT_LOWER_R; }

// A small layer painted from rows of '#' and '.', edges recomputed over all of it. Layer cell
// (x, y) is game cell (x - 6, y - 6), so the picture is placed at the game's origin.
std::unique_ptr<td::TileMap> painted(const std::vector<std::string>& rows) {
  auto layer = game::make_tile_layer();
  game::paint_rect(*layer, {-6, -6}, {38, 38}, game::TILE_WALL);
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      if (rows[y][x] == '.') layer->set_cell(static_cast<int>(x) + 6, static_cast<int>(y) + 6, game::TILE_FLOOR);
  game::update_edge_tiles(*layer, {-6, -6}, {38, 38});
  return layer;
}

int piece(const td::TileMap& layer, int cx, int cy, int sx, int sy) { return layer.get_subtile(cx + 6, cy + 6, sx, sy); }

}  // namespace

TEST(MapAutoEdge, AFloorCellUnderAWallShowsTheWallsFrontAndItsShadow) {
  auto layer = painted({"#####",
                        "#####",
                        "##.##",
                        "#####",
                        "#####"});
  // The wall above the floor cell shows its front face on its lower half, ends at both sides.
  EXPECT_EQ(piece(*layer, 2, 1, 0, 2), FRONT_UPPER_L);
  EXPECT_EQ(piece(*layer, 2, 1, 3, 2), FRONT_UPPER_R);
  EXPECT_EQ(piece(*layer, 2, 1, 0, 3), FRONT_LOWER_L);
  EXPECT_EQ(piece(*layer, 2, 1, 3, 3), FRONT_LOWER_R);
  for (int sx = 1; sx <= 2; ++sx) {
    EXPECT_TRUE(piece(*layer, 2, 1, sx, 2) == FRONT_UPPER_M0 || piece(*layer, 2, 1, sx, 2) == FRONT_UPPER_M1);
    EXPECT_TRUE(piece(*layer, 2, 1, sx, 3) == FRONT_LOWER_M0 || piece(*layer, 2, 1, sx, 3) == FRONT_LOWER_M1);
  }
  // Its top face ends in a lip just above the front face.
  EXPECT_EQ(piece(*layer, 2, 1, 1, 1), TOP_RIM_S);
  // Walls beside the front face turn their rim down along it.
  EXPECT_EQ(piece(*layer, 1, 1, 3, 2), TOP_RIM_E);
  EXPECT_EQ(piece(*layer, 3, 1, 0, 3), TOP_RIM_W);
  EXPECT_EQ(piece(*layer, 1, 1, 3, 1), TOP_INNER_SE);
  EXPECT_EQ(piece(*layer, 3, 1, 0, 1), TOP_INNER_SW);
  // The wall below shows its northern rim; those at the sides their rims toward the floor.
  EXPECT_EQ(piece(*layer, 2, 3, 1, 0), TOP_RIM_N);
  EXPECT_EQ(piece(*layer, 2, 3, 0, 0), TOP_RIM_N);
  EXPECT_EQ(piece(*layer, 1, 2, 3, 1), TOP_RIM_E);
  EXPECT_EQ(piece(*layer, 3, 2, 0, 1), TOP_RIM_W);
  EXPECT_EQ(piece(*layer, 1, 3, 3, 0), TOP_INNER_NE);
  EXPECT_EQ(piece(*layer, 3, 3, 0, 0), TOP_INNER_NW);
  // Shadows fall on the floor's north and west sides: light comes from the top left.
  EXPECT_EQ(piece(*layer, 2, 2, 0, 0), FLOOR_SHADOW_NW);
  EXPECT_EQ(piece(*layer, 2, 2, 2, 0), FLOOR_SHADOW_N);
  EXPECT_EQ(piece(*layer, 2, 2, 0, 2), FLOOR_SHADOW_W);
  EXPECT_TRUE(is_plain_floor(piece(*layer, 2, 2, 2, 2)));
  // Deep rock is plain top.
  EXPECT_TRUE(is_plain_top(piece(*layer, 0, 4, 1, 1)));
}

TEST(MapAutoEdge, AWallCornerCastsOnlyACornerShadow) {
  auto layer = painted({"#...",
                        "....",
                        "...."});
  // Cell (1, 1) has rock only on its north-west diagonal.
  EXPECT_EQ(piece(*layer, 1, 1, 0, 0), FLOOR_SHADOW_CORNER);
  EXPECT_TRUE(is_plain_floor(piece(*layer, 1, 1, 1, 1)));
}

// Over real caves of every world: no plain top touches open ground (every edge got its rim),
// front faces sit only on a wall's lower half above floor, and every painted cell is covered.
TEST(MapAutoEdge, EveryEdgeOfAGeneratedCaveGetsItsPiece) {
  for (int level : {1, 6, 11}) {
    game::test::Harness h({}, 90 + static_cast<uint64_t>(level));
    h.start_level(level);
    const td::TileMap& layer = *h.map().tile_layer.get();
    const int n = layer.width() * td::TileMap::SUBTILES;
    auto at = [&](int px, int py) {
      if (px < 0 || py < 0 || px >= n || py >= n) return static_cast<int>(TOP_0);
      return layer.get_subtile(px / 4, py / 4, px % 4, py % 4);
    };
    for (int py = 0; py < n; ++py)
      for (int px = 0; px < n; ++px) {
        const int s = at(px, py);
        const int cell = layer.get_cell(px / 4, py / 4);
        ASSERT_GE(s, 0);
        ASSERT_LT(s, static_cast<int>(COUNT));
        if (cell == game::TILE_FLOOR) {
          ASSERT_TRUE(is_floor_piece(s)) << px << "," << py;
        } else {
          ASSERT_TRUE(is_top_piece(s) || is_front_piece(s)) << px << "," << py;
        }
        if (is_front_piece(s)) {
          ASSERT_GE(py % 4, 2);
          ASSERT_EQ(layer.get_cell(px / 4, py / 4 + 1), game::TILE_FLOOR);
        }
        if (!is_plain_top(s)) continue;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) ASSERT_TRUE(is_top_piece(at(px + dx, py + dy))) << px << "," << py;
      }
  }
}

TEST(MapAutoEdge, FloorVariantsComeFromTheCellAndVary) {
  std::vector<std::string> open(20, std::string(20, '.'));
  auto a = painted(open);
  auto b = painted(open);
  std::set<int> variants;
  for (int y = 2; y < 18; ++y)
    for (int x = 2; x < 18; ++x)
      for (int s = 0; s < 16; ++s) {
        const int p = piece(*a, x, y, s % 4, s / 4);
        ASSERT_EQ(p, piece(*b, x, y, s % 4, s / 4));  // the same cell always looks the same
        variants.insert(p);
      }
  EXPECT_EQ(variants, (std::set<int>{FLOOR_0, FLOOR_1, FLOOR_2, FLOOR_3, FLOOR_4}));
}

// Deep rock is read from a table worked out once; it must be exactly what the rules give, and it
// covers the painted area only.
TEST(MapAutoEdge, DeepRockTableAgreesWithTheRulesOverThePaintedArea) {
  for (int y = -6; y < 38; ++y)
    for (int x = -6; x < 38; ++x) {
      const std::array<int, 16>* cached = game::deep_rock_subtiles(x, y);
      ASSERT_NE(cached, nullptr) << x << "," << y;
      std::array<int, 16> computed{};
      game::edge_subtiles_into(511u, x, y, computed);
      ASSERT_EQ(*cached, computed) << x << "," << y;
    }
  for (auto [x, y] : {std::pair{-7, 0}, std::pair{0, -7}, std::pair{38, 5}, std::pair{5, 38}})
    EXPECT_EQ(game::deep_rock_subtiles(x, y), nullptr) << x << "," << y;
}
