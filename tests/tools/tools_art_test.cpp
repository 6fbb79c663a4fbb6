/*
 * Compiles small art sheets held in strings and checks the layout, pixels, warnings and errors
 * that come out, then sends raw pixels through the PNG encoder and decoder. Each art test makes
 * its own Diagnostics and passes it through compile, which also gives the text a file name. The
 * expected positions and line numbers are counted by hand from the strings, so adding or removing
 * a line in one of them moves the numbers expected.
 */
#include <gtest/gtest.h>

#include "tools/lib/art_file.hpp"
#include "tools/lib/image_io.hpp"

using namespace tdtools;

namespace {

// The fixed name is what the expected messages begin with, as in "t.art:6: error".
ArtSheet compile(const std::string& text, Diagnostics& d) {
  d.file = "t.art";
  return compile_art(text, d);
}

// Two drawn frames and one repeat. A # starts a comment here, but it also starts a colour, so the
// palette lines hold both uses.
constexpr const char* TWO_FRAMES = R"(# a comment
size 2 2   # trailing comment
columns 2
palette
. transparent
k #14101e   # ink
w #f4f4f8
end
frame first
kw
..
repeat 1
frame
ww
.k
)";

}  // namespace

TEST(ToolsArt, FramesLaidOutWithColumnsAndRepeat) {
  Diagnostics d;
  ArtSheet s = compile(TWO_FRAMES, d);
  ASSERT_TRUE(d.ok()) << d.errors.front();
  EXPECT_TRUE(d.warnings.empty());
  EXPECT_EQ(s.frame_count, 3);
  EXPECT_EQ(s.columns, 2);
  // Three frames in two columns need a second row, which is only half filled. Each cell is 2 x 2,
  // so the sheet is 4 x 4.
  EXPECT_EQ(s.rows, 2);
  EXPECT_EQ(s.width, 4);
  EXPECT_EQ(s.height, 4);
  // frame 0 and its repeat side by side, frame 2 wrapped to the second row
  EXPECT_EQ(s.pixel(0, 0), 0x14101effu);
  // Colours are packed with red in the highest byte and alpha in the lowest: #f4f4f8 becomes
  // 0xf4f4f8ff, and a transparent pixel is 0.
  EXPECT_EQ(s.pixel(1, 0), 0xf4f4f8ffu);
  EXPECT_EQ(s.pixel(0, 1), 0x00000000u);
  EXPECT_EQ(s.pixel(2, 0), 0x14101effu);
  EXPECT_EQ(s.pixel(3, 0), 0xf4f4f8ffu);
  EXPECT_EQ(s.pixel(0, 2), 0xf4f4f8ffu);
  // The second drawn frame starts at (0, 2), so this is its own pixel (1, 1), the k of ".k".
  EXPECT_EQ(s.pixel(1, 3), 0x14101effu);
  EXPECT_EQ(s.pixel(3, 3), 0x00000000u);  // the unused cell stays clear
}

TEST(ToolsArt, WithoutColumnsAllFramesShareOneRow) {
  Diagnostics d;
  ArtSheet s = compile("size 1 1\npalette\nk #14101e\nend\nframe\nk\nframe\nk\nframe\nk\n", d);
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(s.width, 3);
  EXPECT_EQ(s.height, 1);
}

TEST(ToolsArt, RowsThatSpellKeywordsAreRowsInsideAFrame) {
  Diagnostics d;
  // The first "end" closes the palette. The second is a row of three pixels, as the size asks for,
  // and its middle letter n gives the colour checked below.
  ArtSheet s = compile("size 3 1\npalette\ne #14101e\nn #f4f4f8\nd #2a2a3a\nend\nframe\nend\n", d);
  ASSERT_TRUE(d.ok()) << d.errors.front();
  EXPECT_EQ(s.pixel(1, 0), 0xf4f4f8ffu);
}

TEST(ToolsArt, ErrorsNameTheLine) {
  const std::string head = "size 2 1\npalette\nk #14101e\nend\n";  // lines 1-4
  struct Case {
    std::string text;
    std::string expect;
  } cases[] = {
      {head + "frame\nkx\n", "t.art:6: error: unknown palette character 'x'"},
      {head + "frame\nkkk\n", "t.art:6: error: row has 3 characters, expected 2"},
      {"size 2 2\npalette\nk #14101e\nend\nframe\nkk\nframe\nkk\nkk\n", "t.art:7: error: frame starting on line 5 has 1 rows"},
      {"palette\nk #1410\nend\n", "t.art:2: error: bad colour '#1410'"},
      {"palette\nkk #14101e\nend\n", "t.art:2: error: palette entry must be one character"},
      {head + "colour 3\n", "t.art:5: error: unknown keyword 'colour'"},
      {"palette\nk #14101e\nend\nframe\nk\n", "t.art:4: error: frame before size"},
      {"size 0 4\n", "t.art:1: error: size needs"},
      {"size 1 1\npalette\nk #14101e\n", "t.art:2: error: palette block has no 'end'"},
      {head + "repeat 2\n", "t.art:5: error: repeat before any frame"},
      {"size 1000 1\npalette\nk #14101e\nend\nframe\n" + std::string(1000, 'k') + "\nrepeat 9\n",
       "t.art:1: error: the sheet would be 10000 x 1 pixels, more than 8192 on a side"},
  };
  // Any of the errors may match, since one mistake can lead to others. In the last case one frame
  // and nine repeats, each 1000 wide, make the 10000 pixels of the message.
  for (const Case& c : cases) {
    Diagnostics d;
    compile(c.text, d);
    ASSERT_FALSE(d.ok()) << c.text;
    bool found = false;
    for (const auto& e : d.errors) found = found || e.find(c.expect) != std::string::npos;
    EXPECT_TRUE(found) << "wanted: " << c.expect << "\ngot: " << d.errors.front();
  }
}

TEST(ToolsArt, OffPaletteColourWarnsOnceButCompiles) {
  Diagnostics d;
  ArtSheet s = compile("size 2 1\npalette\na #123456\nb #123456\nend\nframe\nab\n", d);
  ASSERT_TRUE(d.ok());
  ASSERT_EQ(d.warnings.size(), 1u);
  EXPECT_NE(d.warnings[0].find("t.art:3: warning: colour #123456 is not in the Trapdoor 32 palette"), std::string::npos);
  EXPECT_EQ(s.pixel(1, 0), 0x123456ffu);
}

TEST(ToolsArt, PngRoundTripAndRejects) {
  std::vector<unsigned char> out;
  std::string err;
  // The second pixel has colour but zero alpha, and the colour must survive as well.
  const std::vector<uint8_t> pixels = {1, 2, 3, 255, 4, 5, 6, 0};
  ASSERT_TRUE(encode_png(2, 1, pixels, out, err));
  int w = 0, h = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(decode_png(out, w, h, back, err)) << err;
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(back, pixels);
  // A 2 x 2 image needs 16 bytes at four a pixel, and only four are given.
  EXPECT_FALSE(encode_png(2, 2, {1, 2, 3, 4}, out, err));
  out.resize(out.size() / 2);  // cut short: an error, not a crash
  EXPECT_FALSE(decode_png(out, w, h, back, err));
  EXPECT_FALSE(decode_png({'n', 'o', 'p', 'e'}, w, h, back, err));
}
