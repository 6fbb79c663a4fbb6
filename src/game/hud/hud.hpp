#pragma once
// The on-screen display the camera carries: hearts, special meter, score, coins, lives, key, the
// master-mode mark, the level sign and the two test-mode texts. Every element reads the player's
// fields each frame and changes nothing in the game.
//
// The elements are children of the camera, placed in screen pixels from the middle of the screen
// (the camera cancels its own zoom on what it carries). The top band of the screen holds them all,
// clear of the touch stick (left half, where the thumb lands) and the buttons (bottom right).
#include "engine/handle.hpp"
#include "engine/math.hpp"

namespace td {
class Node;
class Node2D;
}  // namespace td

namespace game {

class PlayerCharacter;

namespace hud_layout {
// Top-left corner of the screen, from its middle.
inline constexpr td::Vec2 TOP_LEFT{-320.0, -180.0};
inline constexpr td::Vec2 HEARTS{-314.0, -175.0};
inline constexpr double HEART_SPACING = 14.0;  // 15-pixel pictures overlap their outlines
inline constexpr td::Vec2 SPECIAL_ICON{-314.0, -159.0};
inline constexpr td::Vec2 SPECIAL_BAR{-301.0, -157.0};
inline constexpr td::Vec2 COINS_ICON{-313.0, -145.0};
inline constexpr td::Vec2 COINS_LABEL{-298.0, -143.0};
// The life counter and the key stand here unless the count before them reaches this far
// (then each keeps COUNTER_GAP pixels after the plate of the count before it).
inline constexpr td::Vec2 LIVES{-263.0, -145.0};
inline constexpr td::Vec2 KEY{-220.0, -146.0};
inline constexpr double COUNTER_GAP = 3.0;
inline constexpr td::Vec2 SCORE{0.0, -174.0};
inline constexpr td::Vec2 MASTER_MODE{0.0, -163.0};
inline constexpr td::Vec2 FRAME_RATE{316.0, -176.0};  // right-aligned at the top-right corner
inline constexpr td::Vec2 DEBUG_TEXT{-314.0, -126.0};
}  // namespace hud_layout

namespace hud_look {
inline constexpr const char* FULL_HEART = "Sprites/UI/HUD/HeartFull.png";
inline constexpr const char* EMPTY_HEART = "Sprites/UI/HUD/HeartEmpty.png";
inline constexpr const char* COIN = "Sprites/UI/HUD/Coin.png";
inline constexpr const char* LIFE = "Sprites/UI/HUD/Life.png";
inline constexpr const char* KEY = "Sprites/UI/HUD/Key.png";
inline constexpr const char* SPECIAL_STAR = "Sprites/UI/HUD/SpecialStar.png";
inline constexpr const char* SPECIAL_UNDER = "Sprites/UI/HUD/SpecialBarUnder.png";
inline constexpr const char* SPECIAL_FILL = "Sprites/UI/HUD/SpecialBarFill.png";
inline constexpr const char* SPECIAL_SHINE = "Sprites/UI/HUD/SpecialBarShine.png";
inline constexpr const char* LEVEL_SIGN = "Sprites/UI/HUD/LevelSign.png";
inline constexpr int HEART_FRAMES = 4;
inline constexpr int COIN_FRAMES = 4;
inline constexpr int KEY_FRAMES = 4;
inline constexpr int SHINE_FRAMES = 7;
// Text: white for counts, pale yellow for the score, each with the 1-pixel ink shadow.
inline constexpr td::Color TEXT_WHITE{0xf4 / 255.0, 0xf4 / 255.0, 0xf8 / 255.0, 1.0};
inline constexpr td::Color TEXT_PALE_YELLOW{1.0, 0xf3 / 255.0, 0xb0 / 255.0, 1.0};
inline constexpr td::Color TEXT_PINK{1.0, 0x9b / 255.0, 0xe6 / 255.0, 1.0};
}  // namespace hud_look

// Builds every display element under `camera` with its named children and clips.
void add_display(td::Node2D& camera);

// The player the display shows: the one the map generator holds, else the node named
// "PlayerCharacter". `cache` keeps it between frames.
PlayerCharacter* display_player(const td::Node& element, td::Ref<PlayerCharacter>& cache);

}  // namespace game
