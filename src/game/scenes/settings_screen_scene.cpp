/*
 * Builds the settings screen: backdrop, page tabs, a fixed set of rows, a message line and the
 * bottom buttons. The rows start with empty names and values and belong to no page, so the same
 * nodes can serve each page in turn. Pointers to the parts that change are stored in the screen's
 * own fields as the nodes are made, which spares later lookups by name.
 */
#include <string>

#include "engine/color_rect.hpp"
#include "engine/pixel_font.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/prompt_label.hpp"
#include "game/menus/settings_screen.hpp"
#include "game/menus/menu_scene_parts.hpp"
#include "game/scenes/menu_scenes.hpp"

namespace game {

namespace {

namespace look = menu_look;

constexpr const char* BUTTON = "Sprites/UI/Menu/Button.png";
constexpr double TABS_Y = 44;
constexpr td::Vec2 PANEL_AT{320, 184};
constexpr double FIRST_ROW_Y = 90;
// Row r sits at 90 + 29r, so the first three rows are at 90, 119 and 148.
constexpr double ROW_PITCH = 29;
constexpr double NAME_X = 64;
// The value is centred between its arrows, 80 pixels from each.
constexpr double LESS_X = 352, VALUE_X = 432, MORE_X = 512;
constexpr double MESSAGE_Y = 290;
constexpr double BOTTOM_Y = 322;
// Darker than the pause menu's dim: the rows are read over a busy level.
const td::Color DIM{0x14 / 255.0, 0x10 / 255.0, 0x1e / 255.0, 0.72};

}  // namespace

std::unique_ptr<td::Node> make_settings_screen() {
  auto screen = std::make_unique<SettingsScreen>();
  add_menu_backdrop(*screen);
  // The lookup by name works only after add_menu_backdrop has made the node.
  screen->backdrop = screen->get_node_as<td::Node2D>("Backdrop");
  auto* dim = screen->make_child<td::ColorRect>("Dim", td::Vec2{look::SCREEN_W, look::SCREEN_H}, DIM);
  // Hidden by default, so the plain backdrop shows until something turns the dim on.
  dim->visible = false;
  screen->dim = dim;
  add_menu_label(*screen, "Title", "Settings", {320, 13}, td::Label::Align::Center, look::TEXT_WARM);
  for (int i = 0; i < SettingsScreen::PAGE_COUNT; ++i) {
    const std::string& name = SettingsScreen::PAGE_NAMES[static_cast<size_t>(i)];
    // Tab 2 is the middle one at x 320; tab 0 lands at 84 and tab 1 at 202.
    screen->tabs[static_cast<size_t>(i)] =
        add_menu_button(*screen, "Tab" + name, BUTTON, look::BUTTON_SIZE, {320.0 + (i - 2) * 118.0, TABS_Y}, name);
  }
  screen->make_child<td::Sprite>("Panel", "Sprites/UI/Menu/SettingsPanel.png")->position = PANEL_AT;
  for (int r = 0; r < SettingsScreen::ROWS; ++r) {
    SettingsScreen::Row& row = screen->rows[static_cast<size_t>(r)];
    auto* node = screen->make_child<td::Node2D>("Row" + std::to_string(r));
    // The row node stays at x 0, so its children's x values are also screen positions, while their
    // y is measured from the row's line.
    node->position = {0, FIRST_ROW_Y + r * ROW_PITCH};
    row.node = node;
    auto* band = node->make_child<td::Sprite>("Band", "Sprites/UI/Menu/SettingsRow.png");
    band->position = {320, 0};
    band->visible = false;
    row.band = band;
    row.name = add_menu_label(*node, "Name", "", {NAME_X, 0}, td::Label::Align::Left, look::TEXT);
    row.less = add_menu_button(*node, "Less", "Sprites/UI/Menu/ArrowLeft.png", look::ARROW_SIZE, {LESS_X, 0}, "");
    row.value = add_menu_label(*node, "Value", "", {VALUE_X, 0}, td::Label::Align::Center, look::TEXT_WARM);
    row.more = add_menu_button(*node, "More", "Sprites/UI/Menu/ArrowRight.png", look::ARROW_SIZE, {MORE_X, 0}, "");
    // The slot buttons share the stretch of the row used by the arrows and value: Slot2 has the
    // same x, 512, as More. Showing both sets in one row would draw them over each other.
    row.slot1 = add_menu_button(*node, "Slot1", BUTTON, look::BUTTON_SIZE, {392, 0}, "-");
    row.slot2 = add_menu_button(*node, "Slot2", BUTTON, look::BUTTON_SIZE, {512, 0}, "-");
  }
  screen->message_label = add_menu_label(*screen, "Message", "", {320, MESSAGE_Y}, td::Label::Align::Center, look::TEXT_DIM);
  screen->back = add_menu_button(*screen, "Back", BUTTON, look::BUTTON_SIZE, {252, BOTTOM_Y}, "Back");
  screen->defaults = add_menu_button(*screen, "Defaults", BUTTON, look::BUTTON_SIZE, {388, BOTTOM_Y}, "Defaults");
  add_prompt(*screen, {{"ui_up+ui_down", "choose"}, {"ui_left+ui_right", "change"}, {"attack", "set"}, {"special", "back"}},
             {320, PROMPT_Y});
  return screen;
}

}  // namespace game
