#pragma once
// The in-run menus as the player and the camera carry them: the death menu (the player's child,
// beside its screen fade) and the leave menu with the phone build's pause button (the camera's).
// Both draw in screen space on layers of their own, above the level, the display and the fade.
#include <memory>

#include "engine/math.hpp"

namespace td {
class Node;
}

namespace game {

class DeathMenu;

namespace in_run_menu_look {
inline constexpr int LEAVE_MENU_LAYER = 10;
inline constexpr int DEATH_MENU_LAYER = 11;  // over the leave menu, should both ever show
inline constexpr td::Vec2 PANEL_AT{320, 170};
inline constexpr td::Vec2 QUESTION_AT{320, 118};
inline constexpr td::Vec2 HINT_AT{320, 142};
inline constexpr td::Vec2 YES_AT{252, 180};
inline constexpr td::Vec2 NO_AT{388, 180};
inline constexpr td::Vec2 SETTINGS_AT{320, 216};
inline constexpr td::Vec2 LEAVE_PROMPT_AT{320, 262};  // under the panel
inline constexpr td::Vec2 DEATH_PROMPT_AT{320, 284};  // under Return
inline constexpr td::Vec2 SUMMARY_AT{320, 200};         // the first of the run's three lines, under the hint
inline constexpr double SUMMARY_LINE_STEP = 12;
inline constexpr td::Vec2 PAUSE_SEED_AT{488, 230};      // the panel's lower right corner, beside Settings
// Right edge, under the level sign, away from the thumbs' stick and buttons.
inline constexpr td::Vec2 PAUSE_BUTTON_AT{620, 66};
inline constexpr td::Vec2 PAUSE_BUTTON_SIZE{32, 32};  // a little larger than the drawing: a thumb's reach
inline constexpr td::Vec2 DEATH_PLATE_AT{320, 140};
inline constexpr td::Vec2 RETURN_AT{320, 254};
inline constexpr double DIM_ALPHA = 0.55;  // the paused level stays visible behind the question
}  // namespace in_run_menu_look

std::unique_ptr<DeathMenu> make_death_menu();
// Adds "LeaveTheGameMenuLayer" holding "LeaveTheGameMenu" and "PauseButton" to the camera.
void add_leave_the_game_menu(td::Node& camera);

}  // namespace game
