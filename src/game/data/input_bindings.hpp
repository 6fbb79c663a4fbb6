#pragma once
// The game's named actions and the keys and gamepad controls that drive them by default (the
// README's controls table lists the same). The platform reads DEFAULT_BINDINGS; input scripts may
// name any of ACTIONS.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/input_bindings.hpp"

namespace game {

inline constexpr std::array<std::string_view, 14> ACTIONS = {
    "attack", "special", "ui_up", "ui_down", "ui_left", "ui_right", "esc", "alt", "enter",
    // Test mode only: the power-up menu at once, the two bonus levels, and the next hazard or
    // enemy kind near the player.
    "ui_focus_next", "load_depths", "load_desert", "test_hazard", "test_enemy"};

inline constexpr std::array<td::KeyBinding, 23> DEFAULT_KEYS{{
    {td::Key::Left, "ui_left"},    {td::Key::A, "ui_left"},
    {td::Key::Right, "ui_right"},  {td::Key::D, "ui_right"},
    {td::Key::Up, "ui_up"},        {td::Key::W, "ui_up"},
    {td::Key::Down, "ui_down"},    {td::Key::S, "ui_down"},
    {td::Key::Space, "attack"},    {td::Key::J, "attack"},
    {td::Key::K, "special"},       {td::Key::LeftShift, "special"}, {td::Key::RightShift, "special"},
    {td::Key::Escape, "esc"},
    {td::Key::LeftAlt, "alt"},     {td::Key::RightAlt, "alt"},
    {td::Key::Return, "enter"},    {td::Key::KeypadEnter, "enter"},
    {td::Key::Tab, "ui_focus_next"},
    {td::Key::F9, "load_depths"},  {td::Key::F10, "load_desert"},
    {td::Key::F6, "test_hazard"},  {td::Key::F7, "test_enemy"},
}};

inline constexpr std::array<td::PadButtonBinding, 7> DEFAULT_PAD_BUTTONS{{
    {td::PadButton::A, "attack"},
    {td::PadButton::B, "special"},
    {td::PadButton::Start, "esc"},
    {td::PadButton::DpadLeft, "ui_left"},
    {td::PadButton::DpadRight, "ui_right"},
    {td::PadButton::DpadUp, "ui_up"},
    {td::PadButton::DpadDown, "ui_down"},
}};

inline constexpr td::InputBindings DEFAULT_BINDINGS{
    DEFAULT_KEYS, DEFAULT_PAD_BUTTONS, "ui_left", "ui_right", "ui_up", "ui_down", "attack"};

constexpr bool is_action(std::string_view name) {
  return std::find(ACTIONS.begin(), ACTIONS.end(), name) != ACTIONS.end();
}

// A misspelt action in a binding would leave its key dead without a word: refuse to compile.
constexpr bool every_binding_names_an_action(const td::InputBindings& b) {
  for (const td::KeyBinding& k : b.keys)
    if (!is_action(k.action)) return false;
  for (const td::PadButtonBinding& p : b.pad_buttons)
    if (!is_action(p.action)) return false;
  for (std::string_view a : {b.stick_left, b.stick_right, b.stick_up, b.stick_down, b.right_trigger})
    if (!is_action(a)) return false;
  return true;
}
static_assert(every_binding_names_an_action(DEFAULT_BINDINGS));

}  // namespace game
