#pragma once
// Which keys and gamepad controls drive which named actions. The game owns the table (the actions
// are its own, and so are the defaults); the platform is handed it and turns device events into
// the engine's action presses through it, knowing no action by name.
#include <cstdint>
#include <span>
#include <string_view>

namespace td {

// Keys by their position on a US layout, so a binding names the same physical key on any
// keyboard layout (WASD stays where it is on AZERTY).
enum class Key : uint8_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Num0,
  Left, Right, Up, Down,
  Space, Return, KeypadEnter, Escape, Tab, Backspace,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// Gamepad buttons by their place on the pad (A is the bottom face button).
enum class PadButton : uint8_t {
  A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight,
};

struct KeyBinding {
  Key key;
  std::string_view action;
};

struct PadButtonBinding {
  PadButton button;
  std::string_view action;
};

// Several sources may drive one action (two keys and a button): the platform presses it when the
// first goes down and releases it when the last comes up. An empty action name binds nothing.
struct InputBindings {
  std::span<const KeyBinding> keys;
  std::span<const PadButtonBinding> pad_buttons;
  // The left stick drives these four actions with analog strength, past a dead zone.
  std::string_view stick_left, stick_right, stick_up, stick_down;
  // The right trigger holds this action while pulled past half its travel.
  std::string_view right_trigger;
};

}  // namespace td
