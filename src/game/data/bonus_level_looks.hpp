#pragma once
// How the two bonus levels are drawn around the fixed camera (screen x -320..320, y -180..180):
// a still backdrop, the far scenery that drifts and repeats every 960 px (three 320 px frames cut
// from one seamless strip), and the near band of 64 px pieces that runs past faster. Frame counts
// are those the art script writes (assets/art/Sprites/BonusLevels/make_bonus_level_art.py).
#include <array>

#include "game/data/clip_frames.hpp"

namespace game::bonus_looks {

inline constexpr int FAR_FRAMES = 3;           // 3 x 320 = one 960 px period
inline constexpr double FAR_FRAME_WIDTH = 320.0;
// Left edges -320 .. 960: whatever the drift (0 to -960) the screen is covered.
inline constexpr int FAR_PIECES = 5;
inline constexpr double FAR_FIRST_LEFT = -320.0;
inline constexpr int BAND_PIECES = 12;         // 12 x 64 = the band's 768 px
inline constexpr double BAND_LEFT = -320.0;    // the band's first piece starts at the screen's left edge
inline constexpr int BACKDROP_PIECES = 2;      // two 320 px backdrops side by side
inline constexpr int Z_BACKDROP = -30, Z_FAR = -20, Z_BAND = -10;  // behind everything of the run

struct LevelLook {
  SheetLook backdrop;  // still
  double backdrop_y;
  SheetLook far;       // drifts
  double far_y;
  SheetLook band;      // runs past
  double band_y;
  // Which band frame each of the twelve pieces shows: plain ground mostly, a landmark now and then.
  std::array<int, BAND_PIECES> band_order;
};

// Sky down to the horizon, mesas and dunes in front of it, sand with cacti and bones below.
inline constexpr LevelLook DESERT{{"Sprites/BonusLevels/DesertSky.png"}, -40.0,
                                  {"Sprites/BonusLevels/DesertFar.png", FAR_FRAMES}, 80.0,
                                  {"Sprites/BonusLevels/DesertGround.png", 4}, 148.0,
                                  {0, 1, 0, 0, 2, 0, 3, 0, 0, 1, 0, 2}};
// Deep water darkening downward with shafts of light, rock and kelp far off, the sea bed below.
inline constexpr LevelLook DEPTHS{{"Sprites/BonusLevels/DepthsWater.png"}, 0.0,
                                  {"Sprites/BonusLevels/DepthsFar.png", FAR_FRAMES}, 80.0,
                                  {"Sprites/BonusLevels/DepthsSeabed.png", 4}, 148.0,
                                  {0, 2, 0, 1, 0, 0, 3, 0, 1, 0, 2, 0}};

// The Desert's sun stands still in the sky.
inline constexpr SheetLook DESERT_SUN{"Sprites/BonusLevels/DesertSun.png"};
inline constexpr td::Vec2 DESERT_SUN_AT{170.0, -115.0};

// The rising bubble: a small ring that shimmers.
inline constexpr SheetLook DEPTHS_BUBBLE_SHEET{"Sprites/BonusLevels/DepthsBubble.png", 3};
inline constexpr ClipFrames DEPTHS_BUBBLE_CLIP{"Default", 0, 3, 0.1, true};

}  // namespace game::bonus_looks
