// The tile map: its grid, which tiles are walls, and drawing only what the view shows.
#include <gtest/gtest.h>

#include "support/physics_fixture.hpp"

namespace td::testing {
namespace {

TEST(PhysicsTileMap, CellsReadBackAndOutOfBoundsIsSafe) {
  TileMap m;
  m.resize(4, 3);
  EXPECT_EQ(m.get_cell(0, 0), -1);
  m.set_cell(3, 2, 1);
  m.set_cell(4, 0, 1);   // ignored
  m.set_cell(-1, 0, 1);  // ignored
  EXPECT_EQ(m.get_cell(3, 2), 1);
  EXPECT_EQ(m.get_cell(4, 0), -1);
  EXPECT_EQ(m.get_cell(0, -1), -1);
  EXPECT_EQ(m.cells().size(), 12u);
  EXPECT_EQ(m.cells()[2 * 4 + 3], 1);
  m.clear();
  EXPECT_EQ(m.get_cell(3, 2), -1);
  m.resize(-5, 2);
  EXPECT_EQ(m.width(), 0);
  EXPECT_FALSE(m.is_solid(0, 0));
}

TEST(PhysicsTileMap, WorldToMapFloorsAndCentresMatchTheGrid) {
  TileMap m;
  struct Case {
    Vec2 p;
    Vec2i cell;
  };
  for (const Case& c : {Case{{0, 0}, {0, 0}}, Case{{63.9, 64}, {0, 1}}, Case{{-0.1, -64}, {-1, -1}},
                        Case{{1056, 1056}, {16, 16}}})
    EXPECT_EQ(m.world_to_map(c.p), c.cell);
  EXPECT_EQ(m.cell_center({16, 16}), (Vec2{1056, 1056}));
  EXPECT_EQ(m.map_to_world({2, 3}), (Vec2{128, 192}));
}

TEST(PhysicsTileMap, SolidTilesFollowTheSetOfSolidIdsAndTheCells) {
  PhysicsFixture w;
  w.make_map({"....", "....", "...."});
  auto* b = w.place<KinematicBody2D>("Mover", Shape2D::circle(5), {32, 96});
  auto blocked = [&] {
    b->position = {32, 96};
    return b->move_and_collide({128, 0}).has_value();
  };
  EXPECT_FALSE(blocked());
  w.map->set_cell(2, 1, 0);  // tile 0 is solid
  EXPECT_TRUE(blocked());
  w.map->set_tile_solid(0, false);
  EXPECT_FALSE(blocked());
  w.map->set_tile_solid(0, true);
  EXPECT_TRUE(blocked());
  w.map->set_cell(2, 1, 1);  // floor again
  EXPECT_FALSE(blocked());
  w.map->set_cell(2, 1, 0);
  w.map->clear();  // an erased level has no walls
  EXPECT_FALSE(blocked());
  // A map moved in the world takes its walls along.
  w.map->set_cell(2, 1, 0);
  w.map->position = {64, 0};
  EXPECT_FALSE(blocked());
  b->position = {32, 96};
  EXPECT_TRUE(b->move_and_collide({200, 0}).has_value());
  EXPECT_NEAR(b->position.x, 192 - 5 - 0.05, 1e-9);
}

TEST(PhysicsTileMap, SubTilesAreStoredPerCellAndClearedWhenTheTileChanges) {
  TileMap m;
  m.resize(2, 2);
  std::array<int, TileMap::SUBTILE_COUNT> pieces{};
  for (int i = 0; i < TileMap::SUBTILE_COUNT; ++i) pieces[static_cast<size_t>(i)] = 100 + i;
  m.set_cell(1, 0, 0);
  m.set_cell_subtiles(1, 0, pieces);
  EXPECT_EQ(m.get_subtile(1, 0, 0, 0), 100);
  EXPECT_EQ(m.get_subtile(1, 0, 3, 0), 103);
  EXPECT_EQ(m.get_subtile(1, 0, 0, 1), 104);
  EXPECT_EQ(m.get_subtile(1, 0, 4, 0), -1);
  m.set_subtile(1, 0, 2, 2, -7);  // not a sheet index
  EXPECT_EQ(m.get_subtile(1, 0, 2, 2), -1);
  m.set_cell(1, 0, 1);
  EXPECT_EQ(m.get_subtile(1, 0, 0, 0), -1);
}

struct CountingCanvas : Canvas {
  Rect2 view;
  std::vector<Rect2> src, dst;
  TextureId tex_seen = -2;
  std::string asked_path;
  void draw_texture_region(TextureId tex, Rect2 s, Rect2 d, Color, bool, bool) override {
    tex_seen = tex;
    src.push_back(s);
    dst.push_back(d);
  }
  void draw_rect(Rect2, Color) override {}
  void draw_text(Vec2, std::string_view, Color, int) override {}
  void draw_ring(Vec2, double, double, double, double, Color) override {}
  Rect2 visible_local_rect() const override { return view; }
  Vec2i texture_size(TextureId) const override { return {128, 64}; }  // 8 pieces a row
  TextureId load_texture(std::string_view p) override {
    asked_path = p;
    return 5;
  }
};

TEST(PhysicsTileMap, DrawsOnlyVisibleCellsPieceByPiece) {
  TileMap m;
  m.resize(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      m.set_cell(x, y, 1);
      for (int s = 0; s < TileMap::SUBTILE_COUNT; ++s) m.set_subtile(x, y, s % 4, s / 4, 9);
    }
  m.set_cell(3, 2, -1);  // an empty cell draws nothing
  CountingCanvas c;
  c.view = {{100, 100}, {130, 10}};  // cells x 1..3, y 1..1: three cells
  m.tileset_path = "Sprites/Tiles/lab.png";
  m._draw(c);
  EXPECT_EQ(c.asked_path, "Sprites/Tiles/lab.png");
  EXPECT_EQ(c.tex_seen, 5);
  ASSERT_EQ(c.dst.size(), 3u * 16u);
  EXPECT_EQ(c.src[0], (Rect2{{16, 16}, {16, 16}}));  // piece 9 of an 8-wide sheet
  EXPECT_EQ(c.dst[0], (Rect2{{64, 64}, {16, 16}}));
  EXPECT_EQ(c.dst[5], (Rect2{{80, 80}, {16, 16}}));

  c.dst.clear();
  c.view = {{150, 100}, {100, 70}};  // cells x 2..3, y 1..2, without the empty (3, 2)
  m._draw(c);
  EXPECT_EQ(c.dst.size(), 3u * 16u);

  c.dst.clear();
  c.view = {{-500, -500}, {100, 100}};  // off the map
  m._draw(c);
  EXPECT_TRUE(c.dst.empty());

  TileMap bare;  // no tile set: nothing drawn, nothing asked
  bare.resize(2, 2);
  bare.set_cell(0, 0, 1);
  bare.set_subtile(0, 0, 0, 0, 1);
  CountingCanvas c2;
  c2.view = {{0, 0}, {640, 360}};
  bare._draw(c2);
  EXPECT_TRUE(c2.dst.empty());
  EXPECT_TRUE(c2.asked_path.empty());
}

}  // namespace
}  // namespace td::testing
