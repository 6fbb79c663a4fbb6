#pragma once
// Pieces every menu template is built from: the stone backdrop, text in the menus' colours,
// buttons with their label and glint clip, and looping frame clips.
#include <string>
#include <utility>
#include <vector>

#include "engine/label.hpp"
#include "engine/math.hpp"

namespace td {
class AnimationPlayer;
class Node;
class Sprite;
}  // namespace td

namespace game {

class MenuButton;
class PromptLabel;

namespace menu_look {
inline constexpr td::Color TEXT = td::Color::hex("#f4f4f8");
inline constexpr td::Color TEXT_WARM = td::Color::hex("#fff3b0");
inline constexpr td::Color TEXT_DIM = td::Color::hex("#c5cce0");
inline constexpr td::Vec2 BUTTON_SIZE{112, 28};
inline constexpr td::Vec2 TALL_BUTTON_SIZE{112, 38};
inline constexpr td::Vec2 ARROW_SIZE{28, 28};
inline constexpr int BUTTON_FRAMES = 4;     // plain, then a glint crossing the top edge
inline constexpr double GLINT_STEP = 0.08;  // seconds a glint frame shows
inline constexpr double GLINT_PERIOD = 2.4; // seconds between glints
inline constexpr double SCREEN_W = 640, SCREEN_H = 360;
}  // namespace menu_look

// The tiled stone wall behind every menu, with a darker band at the top and bottom.
void add_menu_backdrop(td::Node& screen);
// A label in the pixel font with the ink shadow; centred on `at` unless told otherwise.
td::Label* add_menu_label(td::Node& parent, std::string name, std::string text, td::Vec2 at,
                          td::Label::Align align = td::Label::Align::Center, td::Color color = menu_look::TEXT);
// A button with its "Label" child centred on it (`label_dy` lifts or lowers the text).
MenuButton* add_menu_button(td::Node& parent, std::string name, std::string texture, td::Vec2 size, td::Vec2 at,
                            std::string text, double label_dy = 0.0);
// The line of key hints "Prompt", centred on `at`: each action's bound key, then what it does.
PromptLabel* add_prompt(td::Node& parent, std::vector<std::pair<std::string, std::string>> hints, td::Vec2 at);
// The y of the hint line at the foot of a full screen, in its dark band.
inline constexpr double PROMPT_Y = 348;
// The glint that runs along a button's top edge now and then ("Default", looping).
void add_glint_clip(MenuButton& button);
// A looping clip of `frames`, `step` seconds each, on a sprite.
td::AnimationPlayer* add_frame_loop(td::Sprite& sprite, std::string clip, double step, const std::vector<int>& frames);

}  // namespace game
