#pragma once
// The power-up menu's template: the three choice panels (its first three children, in slot order),
// the selection frame, a dark band behind them and the heading, laid out in screen pixels around
// the menu's origin, which the slide puts on the camera.
#include <memory>

#include "engine/math.hpp"

namespace game {

class PowerUpMenu;

namespace power_up_menu_look {
inline constexpr int MENU_Z = 70;               // over the display, under the fade and the death menu
inline constexpr td::Vec2 PANEL_SIZE{172.0, 104.0};  // as the art script draws ChoiceButton.png
inline constexpr double PANEL_SPACING = 182.0;  // three panels and two 10 px gaps fill 536 of the 640 px
// High enough that no panel reaches the touch special button's circle (32 px round (508, 230) on
// screen, 50 px below the panels' bottom edge at most), so choosing never fires the special.
inline constexpr double PANELS_Y = -36.0;
inline constexpr double ICON_Y = -26.0;         // the icon's slot, from the panel's centre
inline constexpr double TITLE_Y = -10.0;
inline constexpr double DESCRIPTION_Y = 14.0;
inline constexpr double KIND_Y = 32.0;          // the bottom line, dimmer: whether taking it again adds up
inline constexpr double HEADING_Y = PANELS_Y - 70.0;
inline constexpr double BACKDROP_TOP = HEADING_Y - 10.0;
inline constexpr td::Vec2 BACKDROP_SIZE{640.0, PANELS_Y + PANEL_SIZE.y / 2.0 + 12.0 - BACKDROP_TOP};
inline constexpr double BACKDROP_ALPHA = 0.7;   // the paused level stays visible, the text readable
inline constexpr double OUTLINE_FRAME = 0.25;   // the frame's glint
}  // namespace power_up_menu_look

std::unique_ptr<PowerUpMenu> make_power_up_menu();

}  // namespace game
