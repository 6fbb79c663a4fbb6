#pragma once
// The game's named actions and the keys and gamepad controls that drive them by default (the
// README's controls table lists the same). The platform starts from DEFAULT_BINDINGS, which the
// player's settings then change; input scripts may name any of ACTIONS.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/input_bindings.hpp"

namespace game {

inline constexpr std::array<std::string_view, 16> ACTIONS = {
    "attack", "special", "ui_up", "ui_down", "ui_left", "ui_right", "esc", "alt", "enter",
    // The selection screen's direct browsing, from wherever its selection stands.
    "browse_previous", "browse_next",
    // Test mode only: the power-up menu at once, the two bonus levels, and the next hazard or
    // enemy kind near the player.
    "ui_focus_next", "load_depths", "load_desert", "test_hazard", "test_enemy"};

// The actions a player may rebind, in the order the settings screen lists them, each with two
// keys and one pad button by default (none where the second key is absent). The left stick walks
// and the right trigger attacks whatever the buttons are bound to.
struct ControlRow {
  std::string_view action;
  std::string_view label;  // as the settings screen and the prompts name it
  td::Key key;
  std::optional<td::Key> second_key;
  std::optional<td::PadButton> pad_button;
};
inline constexpr int KEY_SLOTS = 2;
inline constexpr std::array<ControlRow, 7> CONTROL_ROWS{{
    {"attack", "Attack", td::Key::Space, td::Key::J, td::PadButton::A},
    {"special", "Special", td::Key::K, td::Key::LeftShift, td::PadButton::B},
    {"esc", "Pause", td::Key::Escape, std::nullopt, td::PadButton::Start},
    {"ui_up", "Up", td::Key::Up, td::Key::W, td::PadButton::DpadUp},
    {"ui_down", "Down", td::Key::Down, td::Key::S, td::PadButton::DpadDown},
    {"ui_left", "Left", td::Key::Left, td::Key::A, td::PadButton::DpadLeft},
    {"ui_right", "Right", td::Key::Right, td::Key::D, td::PadButton::DpadRight},
}};

// Keys that keep their meaning: the fullscreen chord and test mode's shortcuts. The settings
// screen refuses them as a new key, saying what they are kept for.
struct FixedKey {
  td::Key key;
  std::string_view action;
  std::string_view kept_for;
};
inline constexpr std::array<FixedKey, 9> FIXED_KEYS{{
    {td::Key::LeftAlt, "alt", "fullscreen"},
    {td::Key::RightAlt, "alt", "fullscreen"},
    {td::Key::Return, "enter", "fullscreen"},
    {td::Key::KeypadEnter, "enter", "fullscreen"},
    {td::Key::Tab, "ui_focus_next", "test mode"},
    {td::Key::F9, "load_depths", "test mode"},
    {td::Key::F10, "load_desert", "test mode"},
    {td::Key::F6, "test_hazard", "test mode"},
    {td::Key::F7, "test_enemy", "test mode"},
}};

// Keys and pad buttons that browse the characters on the selection screen. They give way to a
// rebinding: a key or button the player binds to one of the rows above browses no more, so they
// never stand in the way of a key the player chose.
struct BrowseControl {
  std::string_view action;
  td::Key key;
  td::PadButton pad_button;
};
inline constexpr std::array<BrowseControl, 2> BROWSE_CONTROLS{{
    {"browse_previous", td::Key::Q, td::PadButton::LeftShoulder},
    {"browse_next", td::Key::E, td::PadButton::RightShoulder},
}};

constexpr size_t default_key_count() {
  size_t n = FIXED_KEYS.size() + BROWSE_CONTROLS.size();
  for (const ControlRow& r : CONTROL_ROWS) n += r.second_key ? 2 : 1;
  return n;
}

constexpr std::array<td::KeyBinding, default_key_count()> make_default_keys() {
  std::array<td::KeyBinding, default_key_count()> out{};
  size_t i = 0;
  for (const ControlRow& r : CONTROL_ROWS) {
    out[i++] = {r.key, r.action};
    if (r.second_key) out[i++] = {*r.second_key, r.action};
  }
  for (const FixedKey& f : FIXED_KEYS) out[i++] = {f.key, f.action};
  for (const BrowseControl& b : BROWSE_CONTROLS) out[i++] = {b.key, b.action};
  return out;
}
inline constexpr auto DEFAULT_KEYS = make_default_keys();

inline constexpr std::array<td::PadButtonBinding, 9> DEFAULT_PAD_BUTTONS{{
    {td::PadButton::A, "attack"},
    {td::PadButton::B, "special"},
    {td::PadButton::Start, "esc"},
    {td::PadButton::DpadLeft, "ui_left"},
    {td::PadButton::DpadRight, "ui_right"},
    {td::PadButton::DpadUp, "ui_up"},
    {td::PadButton::DpadDown, "ui_down"},
    {BROWSE_CONTROLS[0].pad_button, BROWSE_CONTROLS[0].action},
    {BROWSE_CONTROLS[1].pad_button, BROWSE_CONTROLS[1].action},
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
