// The tile map: its grid, which tiles are walls, and drawing only what the view shows.
#include <gtest/gtest.h>

#include "support/physics_fixture.hpp"

namespace td::testing {
namespace {

// An empty cell reads as -1, and so does a cell outside the grid, so callers can't tell the two
// apart by the value.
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
  // Cells are stored row by row, at y * width + x: here 11, the last of the 12.
  EXPECT_EQ(m.cells()[2 * 4 + 3], 1);
  m.clear();
  EXPECT_EQ(m.get_cell(3, 2), -1);
  // A negative width becomes 0, which leaves a map with no cells to be solid.
  m.resize(-5, 2);
  EXPECT_EQ(m.width(), 0);
  EXPECT_FALSE(m.is_solid(0, 0));
}

// Rounding goes down, not toward zero: -0.1 lies in cell -1, where a plain cast to int would give
// 0. A point on an edge belongs to the cell that starts there, so 64 is in cell 1.
TEST(PhysicsTileMap, WorldToMapFloorsAndCentresMatchTheGrid) {
  TileMap m;
  struct Case {
    Vec2 p;
    Vec2i cell;
  };
  for (const Case& c : {Case{{0, 0}, {0, 0}}, Case{{63.9, 64}, {0, 1}}, Case{{-0.1, -64}, {-1, -1}},
                        Case{{1056, 1056}, {16, 16}}})
    EXPECT_EQ(m.world_to_map(c.p), c.cell);
  // With cells of 64, the centre is 16 * 64 + 32 = 1056, while map_to_world gives the cell's
  // corner.
  EXPECT_EQ(m.cell_center({16, 16}), (Vec2{1056, 1056}));
  EXPECT_EQ(m.map_to_world({2, 3}), (Vec2{128, 192}));
}

TEST(PhysicsTileMap, SolidTilesFollowTheSetOfSolidIdsAndTheCells) {
  PhysicsFixture w;
  w.make_map({"....", "....", "...."});
  auto* b = w.place<KinematicBody2D>("Mover", Shape2D::circle(5), {32, 96});
  // Puts the mover back first, since a move changes its position. The path runs along row 1 from x
  // = 32 to 160, into cell (2, 1), which spans 128 to 192.
  auto blocked = [&] {
    b->position = {32, 96};
    return b->move_and_collide({128, 0}).has_value();
  };
  EXPECT_FALSE(blocked());
  // From here each step changes either the cell or the set of solid ids, with a move after it, so
  // walls left over from an earlier state would show up.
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
  // The wall now starts at 192, and the mover gets only as far as 160 + 5.
  EXPECT_FALSE(blocked());
  b->position = {32, 96};
  EXPECT_TRUE(b->move_and_collide({200, 0}).has_value());
  // The mover stops with its edge 0.05 short of the wall: 192 - 5 - 0.05 = 186.95.
  EXPECT_NEAR(b->position.x, 192 - 5 - 0.05, 1e-9);
}

TEST(PhysicsTileMap, SubTilesAreStoredPerCellAndClearedWhenTheTileChanges) {
  TileMap m;
  m.resize(2, 2);
  std::array<int, TileMap::SUBTILE_COUNT> pieces{};
  for (int i = 0; i < TileMap::SUBTILE_COUNT; ++i) pieces[static_cast<size_t>(i)] = 100 + i;
  // The tile goes in before its pieces, because changing the tile clears them.
  m.set_cell(1, 0, 0);
  m.set_cell_subtiles(1, 0, pieces);
  EXPECT_EQ(m.get_subtile(1, 0, 0, 0), 100);
  // Pieces lie four to a row, at row * 4 + column: (3, 0) is piece 3 and (0, 1) is piece 4. Column
  // 4 is out of range and must not wrap into the next row.
  EXPECT_EQ(m.get_subtile(1, 0, 3, 0), 103);
  EXPECT_EQ(m.get_subtile(1, 0, 0, 1), 104);
  EXPECT_EQ(m.get_subtile(1, 0, 4, 0), -1);
  m.set_subtile(1, 0, 2, 2, -7);  // not a sheet index
  EXPECT_EQ(m.get_subtile(1, 0, 2, 2), -1);
  m.set_cell(1, 0, 1);
  EXPECT_EQ(m.get_subtile(1, 0, 0, 0), -1);
}

// Stands in for a renderer: it keeps the last picture handed over, counts such calls and ignores
// the other kinds of drawing.
struct PictureCanvas : Canvas {
  // Shared ownership keeps the picture alive here even after the map has made a newer one.
  std::shared_ptr<const TilePicture> drawn;
  std::string asked_path;
  int draws = 0;
  void draw_texture_region(TextureId, Rect2, Rect2, Color, bool, bool) override {}
  void draw_rect(Rect2, Color) override {}
  void draw_text(Vec2, std::string_view, Color, int) override {}
  void draw_ring(Vec2, double, double, double, double, Color) override {}
  void draw_tiles(std::shared_ptr<const TilePicture> p) override {
    drawn = std::move(p);
    ++draws;
  }
  Rect2 visible_local_rect() const override { return {{0, 0}, {640, 360}}; }
  Vec2i texture_size(TextureId) const override { return {128, 64}; }  // 8 pieces a row
  TextureId load_texture(std::string_view p) override {
    asked_path = p;
    return 5;
  }
};

TEST(PhysicsTileMap, DrawsOnePictureMadeAgainOnlyWhenWhatIsDrawnChanges) {
  TileMap m;
  m.resize(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      m.set_cell(x, y, 1);
      for (int s = 0; s < TileMap::SUBTILE_COUNT; ++s) m.set_subtile(x, y, s % 4, s / 4, 9);
    }
  m.set_subtile(2, 1, 0, 0, -1);  // a cell with a hole
  m.set_cell(1, 0, 0);
  m.set_subtile(1, 0, 0, 0, 3);
  m.set_cell(1, 0, -1);  // an empty cell shows nothing even if pieces were written before
  // Written after the cell was emptied, and it still must not show.
  m.set_subtile(1, 0, 1, 0, 3);
  PictureCanvas c;
  m.tileset_path = "Sprites/Tiles/lab.png";
  m._draw(c);
  EXPECT_EQ(c.asked_path, "Sprites/Tiles/lab.png");
  ASSERT_TRUE(c.drawn);
  const TilePicture& p = *c.drawn;
  EXPECT_EQ(p.texture, 5);
  EXPECT_EQ(p.columns, 8);
  EXPECT_EQ(p.width, 3);
  EXPECT_EQ(p.height, 2);
  EXPECT_EQ(p.piece(0, 0, 0), 9);
  // Piece 9 is in column 1 of row 1 (9 = 1 * 8 + 1), and pieces are 16 wide.
  EXPECT_EQ(p.source(9), (Rect2{{16, 16}, {16, 16}}));  // piece 9 of an 8-wide sheet
  // Cell (1, 1) starts at 64, and piece 5 is one column and one row further in.
  EXPECT_EQ(p.piece_corner(1, 1, 5), (Vec2{64 + 16, 64 + 16}));
  EXPECT_EQ(p.piece(2, 1, 0), -1);
  EXPECT_EQ(p.piece(2, 1, 1), 9);
  for (int s = 0; s < TileMap::SUBTILE_COUNT; ++s) EXPECT_EQ(p.piece(1, 0, s), -1) << s;

  // Unchanged map, same picture: a renderer's cache of it stays good.
  const uint64_t serial = p.serial;
  m._draw(c);
  EXPECT_EQ(c.drawn->serial, serial);
  struct Change {
    const char* what;
    void (*apply)(TileMap&);
  };
  // The changes pile up on one map, and each serial is compared with the one just before. The
  // first change writes the id the cell already has and still has to give a new picture.
  const Change changes[] = {
      {"a cell", [](TileMap& t) { t.set_cell(0, 0, 1); }},
      {"a piece", [](TileMap& t) { t.set_subtile(0, 0, 1, 1, 2); }},
      {"a cell's pieces", [](TileMap& t) { t.set_cell_subtiles(0, 1, {}); }},
      {"the sheet", [](TileMap& t) { t.tileset_columns = 4; }},
      {"the cell size", [](TileMap& t) { t.cell_size = 32; }},
      {"everything", [](TileMap& t) { t.clear(); }},
  };
  uint64_t last = serial;
  for (const Change& ch : changes) {
    ch.apply(m);
    m._draw(c);
    EXPECT_NE(c.drawn->serial, last) << ch.what;
    last = c.drawn->serial;
  }
  // The 4 set by "the sheet" wins over the 8 worked out from the texture, and clear() leaves it
  // alone.
  EXPECT_EQ(c.drawn->columns, 4);

  TileMap bare;  // no tile set: nothing drawn, nothing asked
  bare.resize(2, 2);
  bare.set_cell(0, 0, 1);
  bare.set_subtile(0, 0, 0, 0, 1);
  PictureCanvas c2;
  bare._draw(c2);
  EXPECT_EQ(c2.draws, 0);
  EXPECT_TRUE(c2.asked_path.empty());
}

}  // namespace
}  // namespace td::testing
