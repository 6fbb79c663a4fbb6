#pragma once
// Which keys and gamepad controls drive which named actions. The game owns the table (the actions
// are its own, and so are the defaults); the platform is handed it and turns device events into
// the engine's action presses through it, knowing no action by name.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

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
inline constexpr int KEY_COUNT = static_cast<int>(Key::F12) + 1;

// Gamepad buttons by their place on the pad (A is the bottom face button).
enum class PadButton : uint8_t {
  A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight,
};
inline constexpr int PAD_BUTTON_COUNT = static_cast<int>(PadButton::DpadRight) + 1;

// The family of the pad in use, as far as the platform can tell: it names the buttons.
enum class PadKind : uint8_t { Unknown, Xbox, PlayStation, Nintendo };

// Names as a file stores them ("Space", "LeftShift", "F9"; "DpadUp") and read back; nullopt for
// a name that is none of them.
std::string_view key_name(Key key);
std::optional<Key> key_from_name(std::string_view name);
std::string_view pad_button_name(PadButton button);
std::optional<PadButton> pad_button_from_name(std::string_view name);
// What the player reads: "Left Shift", "Esc"; a pad's buttons by the labels printed on that kind
// of pad ("Cross" on a PlayStation pad, the bottom button "B" on a Nintendo one).
std::string_view key_label(Key key);
std::string_view pad_button_label(PadButton button, PadKind kind);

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

// A table the game may change while it runs (the player rebinding a key). Its action names must
// outlive it (the game's are constants). Whoever changes it calls changed(), and readers that
// keep a view of it take a new one when `version` moves.
class BindingTable {
 public:
  BindingTable() = default;
  explicit BindingTable(const InputBindings& b) { assign(b); }
  void assign(const InputBindings& b);
  InputBindings view() const;
  void changed() { ++version; }

  std::vector<KeyBinding> keys;
  std::vector<PadButtonBinding> pad_buttons;
  std::string_view stick_left, stick_right, stick_up, stick_down, right_trigger;
  uint64_t version = 0;
};

}  // namespace td
