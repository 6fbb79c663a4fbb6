/*
 * Writes tiny PNG headers into a temporary folder and checks how the texture cache turns paths
 * into ids, sizes and error lines, and how a Sprite keeps its id in step with its path. Each test
 * writes its files, points data_dir at the folder and only then loads. DataDir is declared before
 * the tree, so the folder is removed after the tree is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "engine/draw_list_builder.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"

using namespace td;
namespace fs = std::filesystem;

namespace {
// A temp data folder with a PNG header (the cache reads no further than IHDR).
struct DataDir {
  fs::path dir;
  // The folder name joins this object's address and the test's name to keep tests apart.
  // current_test_info() is null outside a running test, so build a DataDir only inside one.
  DataDir() {
    dir = fs::temp_directory_path() /
          ("td_tex_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "Sprites");
  }
  ~DataDir() { fs::remove_all(dir); }
  // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
  // statement, so the file is complete before a load.
  void write(const std::string& rel, const std::string& bytes) {
    std::ofstream(dir / rel, std::ios::binary) << bytes;
  }
  static std::string png(uint32_t w, uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    // The length 8 must be given: the literal starts with zero bytes, and a plain C string would
    // end there.
    s += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores both sizes with the high byte first: 96 becomes 00 00 00 60.
    for (uint32_t v : {w, h})
      for (int sh = 24; sh >= 0; sh -= 8) s += static_cast<char>((v >> sh) & 0xff);
    // The string ends here at 29 bytes, with no checksum or image data after the header.
    s += std::string("\x08\x06\0\0\0", 5);
    return s;
  }
};
}  // namespace

TEST(TextureCache, ReadsSizeFromThePngHeaderAndCachesByPath) {
  DataDir d;
  d.write("Sprites/Hero.png", DataDir::png(96, 24));
  SceneTree tree;
  tree.textures.data_dir = d.dir.string();
  TextureId id = tree.textures.load("Sprites/Hero.png");
  ASSERT_GE(id, 0);
  EXPECT_EQ(tree.textures.size(id), (Vec2i{96, 24}));
  // The path with its scheme finds the same entry, so the count stays at 1.
  EXPECT_EQ(tree.textures.load("res://Sprites/Hero.png"), id);
  EXPECT_EQ(tree.textures.count(), 1u);
  EXPECT_EQ(tree.textures.path(id), "Sprites/Hero.png");
  EXPECT_EQ(tree.textures.file_path(id), (d.dir / "Sprites/Hero.png").string());
}

TEST(TextureCache, MissingOrBrokenFilesGiveMinusOneAndOneLineEach) {
  DataDir d;
  d.write("Sprites/Text.png", "not a png at all, just some text");
  // Twenty bytes hold the signature (8), the chunk's length and type (8) and the width (4), so the
  // height is cut off.
  d.write("Sprites/Short.png", DataDir::png(4, 4).substr(0, 20));
  d.write("Sprites/Zero.png", DataDir::png(0, 4));
  // A header claiming more pixels than any sheet of the game: refused before a pixel is read.
  d.write("Sprites/Bomb.png", DataDir::png(20000, 20000));
  // One row over the limit, though the image has far fewer pixels than 4096 x 4096: the limit
  // holds for each side.
  d.write("Sprites/Tall.png", DataDir::png(16, 4097));
  d.write("Sprites/Largest.png", DataDir::png(4096, 4096));
  SceneTree tree;
  tree.console.capture = true;
  tree.console.echo = false;
  tree.textures.data_dir = d.dir.string();
  const struct {
    const char* path;
    const char* line;
  } cases[] = {
      {"Sprites/Missing.png", "erro: imagem Sprites/Missing.png não encontrada"},
      {"Sprites/Text.png", "erro: imagem Sprites/Text.png não é um PNG válido"},
      {"Sprites/Short.png", "erro: imagem Sprites/Short.png não é um PNG válido"},
      {"Sprites/Zero.png", "erro: imagem Sprites/Zero.png não é um PNG válido"},
      {"Sprites/Bomb.png", "erro: imagem Sprites/Bomb.png grande demais (20000 x 20000, máximo 4096 x 4096)"},
      {"Sprites/Tall.png", "erro: imagem Sprites/Tall.png grande demais (16 x 4097, máximo 4096 x 4096)"},
  };
  // Not a regular file: never opened, or a FIFO with no writer would hold the game for ever.
  ASSERT_EQ(::mkfifo((d.dir / "Sprites/Fifo.png").c_str(), 0600), 0);
  fs::create_directories(d.dir / "Sprites/Folder.png");
  fs::create_symlink("/dev/zero", d.dir / "Sprites/Device.png");
  for (const char* odd : {"Sprites/Fifo.png", "Sprites/Folder.png", "Sprites/Device.png"}) {
    EXPECT_EQ(tree.textures.load(odd), -1) << odd;
    EXPECT_EQ(tree.console.count("erro: imagem " + std::string(odd) + " não é um arquivo comum"), 1u) << odd;
  }
  // Drops the three lines above so that the total below counts the table's cases alone.
  tree.console.clear();
  for (const auto& c : cases) {
    EXPECT_EQ(tree.textures.load(c.path), -1) << c.path;
    // The second load must fail again without a second line.
    EXPECT_EQ(tree.textures.load(c.path), -1) << c.path;
    EXPECT_EQ(tree.console.count(c.line), 1u) << c.line;
  }
  EXPECT_EQ(tree.console.lines.size(), std::size(cases));
  // Exactly 4096 on both sides is still accepted.
  EXPECT_EQ(tree.textures.size(tree.textures.load("Sprites/Largest.png")), (Vec2i{4096, 4096}));
  EXPECT_TRUE(tree.console.lines[0].error);
  // An id that was never handed out gives an empty size or path instead of failing.
  EXPECT_EQ(tree.textures.size(-1), (Vec2i{0, 0}));
  EXPECT_EQ(tree.textures.size(12345), (Vec2i{0, 0}));
  EXPECT_EQ(tree.textures.path(7), "");
}

TEST(TextureCache, SpriteLoadsItsPathOnEnteringTheTree) {
  DataDir d;
  d.write("Sprites/Coin.png", DataDir::png(48, 12));
  SceneTree tree;
  tree.textures.data_dir = d.dir.string();
  auto s = std::make_unique<Sprite>("Coin", "Sprites/Coin.png");
  EXPECT_EQ(s->texture, -1);
  Sprite* raw = tree.root()->add(std::move(s));
  EXPECT_EQ(tree.textures.size(raw->texture), (Vec2i{48, 12}));
  raw->hframes = 4;
  // Four frames across 48 pixels are 12 wide; the height stays 12 with a single row.
  EXPECT_EQ(raw->frame_size(tree.textures.size(raw->texture)), (Vec2{12, 12}));
  // A failed load replaces the old id with -1, so the former picture does not linger.
  raw->set_texture("Sprites/Gone.png");
  EXPECT_EQ(raw->texture, -1);
}

TEST(TextureCache, APathWrittenStraightIntoTheFieldIsPickedUpWhenDrawn) {
  DataDir d;
  d.write("Sprites/A.png", DataDir::png(8, 8));
  d.write("Sprites/B.png", DataDir::png(16, 4));
  SceneTree tree;
  tree.textures.data_dir = d.dir.string();
  auto* s = tree.root()->make_child<Sprite>("Icon", "Sprites/A.png");
  TextureId a = s->texture;
  s->texture_path = "Sprites/B.png";  // a field write, no call
  DrawList l = build_draw_list(tree);
  ASSERT_EQ(l.commands.size(), 1u);
  EXPECT_EQ(l.commands[0].size, (Vec2{16, 4}));
  EXPECT_NE(s->texture, a);
  s->texture = a;  // an id set by hand stands while the path does not change
  l = build_draw_list(tree);
  // The path still names B.png, yet A's 8 x 8 is drawn.
  EXPECT_EQ(l.commands[0].size, (Vec2{8, 8}));
}
