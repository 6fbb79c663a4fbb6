#pragma once
// Values of the camera, its effects and the touch controls that are ours to choose: where each
// control sits, how big the pictures are, how the boss intro moves, the drawing order.
//
// Layout rule for everything the camera carries: a child's position is in screen pixels measured
// from the middle of the 640 x 360 screen (so (-320, -180) is the top-left corner). The camera
// scales its children by its own zoom, which cancels the view's zoom, so the display stays pixel
// for pixel on screen while the world zooms in.
#include "engine/math.hpp"

namespace game::camera_tuning {

// Drawing order (z). The display rides above everything in the level; the fade covers the
// display; menus that must stay readable over the fade (the death menu) sit above it.
inline constexpr int DISPLAY_Z = 50;
inline constexpr int FADE_Z = 80;
inline constexpr int MENU_OVER_FADE_Z = 90;

inline constexpr td::Vec2 SCREEN_SIZE{640.0, 360.0};

// OnScreenArea covers exactly the visible screen: an enemy starts counting as seen as soon as
// any part of it shows, and never while it is wholly out of sight (no shots from off screen).
inline constexpr td::Vec2 ON_SCREEN_AREA_SIZE = SCREEN_SIZE;

// Touch controls, in screen pixels from the top-left (the touch events' own coordinates).
// The fire button sits under the right thumb; the special button above and to its left, far
// enough that their touch circles (50 and 32 pixels) never overlap.
inline constexpr td::Vec2 FIRE_BUTTON_SCREEN_POSITION{572.0, 292.0};
inline constexpr td::Vec2 SPECIAL_BUTTON_SCREEN_POSITION{508.0, 230.0};
// The stick is half see-through so the floor and the shots under the thumb stay readable.
inline constexpr double STICK_ALPHA = 0.8;
// The special meter ring: just outside the button's 15-pixel disc.
inline constexpr double SPECIAL_RING_INNER = 17.0;
inline constexpr double SPECIAL_RING_OUTER = 20.0;
inline constexpr double SPECIAL_GLOW_STEP = 0.08;  // the full meter's glint goes round in half a second
inline constexpr int SPECIAL_GLOW_FRAMES = 6;

// Pictures (data paths).
inline constexpr const char* STICK_BASE_PICTURE = "Sprites/UI/Touch/AnalogBase.png";
inline constexpr const char* STICK_KNOB_PICTURE = "Sprites/UI/Touch/AnalogStick.png";
inline constexpr const char* FIRE_BUTTON_PICTURE = "Sprites/UI/Touch/FireButton.png";
inline constexpr const char* FIRE_BUTTON_PRESSED_PICTURE = "Sprites/UI/Touch/FireButtonPressed.png";
inline constexpr const char* SPECIAL_BUTTON_PICTURE = "Sprites/UI/Touch/SpecialButton.png";
inline constexpr const char* SPECIAL_BUTTON_PRESSED_PICTURE = "Sprites/UI/Touch/SpecialButtonPressed.png";
inline constexpr const char* SPECIAL_GLOW_PICTURE = "Sprites/UI/Touch/SpecialGlow.png";
inline constexpr const char* VICTORY_BANNER_PICTURE = "Sprites/UI/InRun/VictoryBanner.png";
inline constexpr const char* DIALOGUE_BOX_PICTURE = "Sprites/UI/Dialogue/DialogueBox.png";
inline constexpr const char* BLACK_BACKGROUND_PICTURE = "Sprites/UI/Fade/Black.png";
inline constexpr const char* WHITE_BACKGROUND_PICTURE = "Sprites/UI/Fade/White.png";
inline constexpr const char* BOSS_BAR_UNDER_PICTURE = "Sprites/UI/Boss/BossBarUnder.png";
inline constexpr const char* BOSS_BAR_FILL_PICTURE = "Sprites/UI/Boss/BossBarFill.png";

// The fade pictures are a flat 8 x 8 colour stretched over the screen, with a margin for the
// shake offsets (up to 5 pixels) and the one frame the fade may trail the camera by.
inline constexpr double FADE_PICTURE_SIZE = 8.0;
inline constexpr td::Vec2 FADE_COVER{SCREEN_SIZE.x + 32.0, SCREEN_SIZE.y + 32.0};

// Dialogue box: low in the middle of the screen, between the stick and the buttons, clear of the
// merchant the camera centres on. Two lines of the pixel font fit inside.
inline constexpr td::Vec2 DIALOGUE_POSITION{0.0, 118.0};
inline constexpr td::Vec2 DIALOGUE_TEXT_OFFSET{-112.0, -4.0};  // top-left of the first line in the box
inline constexpr double DIALOGUE_TEXT_WIDTH = 224.0;

// Boss bars: top middle under the score and the master-mode mark, the second just under the first.
inline constexpr td::Vec2 BOSS_BAR_1_POSITION{-82.0, -150.0};
inline constexpr td::Vec2 BOSS_BAR_2_POSITION{-82.0, -138.0};
inline constexpr td::Vec2 BOSS_BAR_SIZE{164.0, 10.0};

// Boss intro "ShowUp": a dark band slides its name in from the left and the boss picture from
// the right, holds long enough to read, then both leave; the fight starts as the band goes.
inline constexpr double INTRO_SLIDE_IN = 0.35;
inline constexpr double INTRO_HOLD_UNTIL = 2.0;
inline constexpr double INTRO_SLIDE_OUT = 0.35;
inline constexpr double INTRO_LENGTH = INTRO_HOLD_UNTIL + INTRO_SLIDE_OUT + 0.05;
inline constexpr double INTRO_BAND_HEIGHT = 64.0;
inline constexpr double INTRO_SLIDE_DISTANCE = 420.0;  // from just off the screen's edge
inline constexpr td::Vec2 INTRO_NAME_POSITION{24.0, -8.0};
inline constexpr td::Vec2 INTRO_SPRITE_POSITION{-120.0, 0.0};

}  // namespace game::camera_tuning
