// The player's plain shot must read on every world's floor at 1x: a bright warm-yellow core, an
// ink rim, and between them enough contrast with each colour of each floor. Read straight from the
// art sources, so a redraw that darkens the ball or drops its rim fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ArtText {
  std::map<char, std::string> palette;                      // key -> "#rrggbb" (or "transparent")
  std::map<std::string, std::vector<std::string>> frames;   // name -> rows
};

ArtText read_art(const fs::path& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  ArtText art;
  std::string line, frame;
  bool in_palette = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string first, second;
    words >> first >> second;
    if (first == "palette") {
      in_palette = true;
    } else if (first == "end") {
      in_palette = false;
    } else if (in_palette && first.size() == 1) {
      art.palette[first[0]] = second;
    } else if (first == "frame") {
      frame = second;
      art.frames[frame];
    } else if (!frame.empty() && second.empty()) {
      art.frames[frame].push_back(first);
    }
  }
  return art;
}

// Relative luminance of "#rrggbb", as contrast ratios use it.
double luminance(const std::string& hex) {
  auto channel = [&](int at) {
    double c = std::stoi(hex.substr(static_cast<size_t>(at), 2), nullptr, 16) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(1) + 0.7152 * channel(3) + 0.0722 * channel(5);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

const fs::path ART = fs::path(TRAPDOOR_SOURCE_DIR) / "assets" / "art" / "Sprites";
constexpr const char* INK = "#14101e";

TEST(ShotReadability, ThePlainShotHasABrightCoreAndAnInkRimOnEveryWorldsFloor) {
  const ArtText shot = read_art(ART / "Shots" / "Bullet.art");
  std::set<std::string> floor_colours;
  for (const char* world : {"LabCatacombs", "Laboratory", "HauntedWoods"}) {
    const ArtText tiles = read_art(ART / "Tiles" / (std::string(world) + ".art"));
    for (const auto& [name, rows] : tiles.frames)
      if (name.rfind("floor", 0) == 0)
        for (const std::string& row : rows)
          for (char k : row) floor_colours.insert(tiles.palette.at(k));
  }
  ASSERT_GE(floor_colours.size(), 6u) << "the floors were not found";

  int flying_frames = 0;
  for (const auto& frame : shot.frames) {
    const std::string& name = frame.first;
    const auto& rows = frame.second;  // not a structured binding: clang 14 cannot capture those in a lambda
    if (name.rfind("standard", 0) != 0) continue;
    ++flying_frames;
    SCOPED_TRACE(name);
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    auto at = [&](int x, int y) -> std::string {
      if (x < 0 || y < 0 || x >= w || y >= h) return "transparent";
      return shot.palette.at(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
    };
    // The core: the 2 x 2 around the frame's centre, every pixel light.
    double core = 1.0;
    for (int y = h / 2 - 1; y <= h / 2; ++y)
      for (int x = w / 2 - 1; x <= w / 2; ++x) core = std::min(core, luminance(at(x, y)));
    EXPECT_GT(core, 0.8) << "the core must be pale yellow or white, not amber";
    // The rim: every painted pixel next to a transparent one is ink.
    int painted = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (at(x, y) == "transparent") continue;
        ++painted;
        const bool edge = at(x - 1, y) == "transparent" || at(x + 1, y) == "transparent" ||
                          at(x, y - 1) == "transparent" || at(x, y + 1) == "transparent";
        if (edge) {
          EXPECT_EQ(at(x, y), INK) << "rim pixel " << x << "," << y;
        }
      }
    EXPECT_GE(painted, 6 * 6) << "a ball, not a dot";
    // On each floor colour the core or the rim stands out at 3:1 or more.
    for (const std::string& floor : floor_colours) {
      const double best = std::max(contrast(core, luminance(floor)), contrast(luminance(INK), luminance(floor)));
      EXPECT_GE(best, 3.0) << "floor " << floor;
    }
  }
  EXPECT_EQ(flying_frames, 2);
}

}  // namespace
