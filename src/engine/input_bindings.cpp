/*
 * Turns keys and pad buttons into stored names and display labels by using the enum value as an
 * array index, and finds a value again by searching the names. The arrays must therefore stay in
 * step with the enums: a new enumerator needs its entry at the same place in each. BindingTable
 * copies a set of bindings in and lends it out again as views.
 */
#include "engine/input_bindings.hpp"

#include <array>

namespace td {

namespace {

// In the order of the enumerations.
constexpr std::array<std::string_view, KEY_COUNT> KEY_NAMES = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Left", "Right", "Up", "Down", "Space",
    "Return", "KeypadEnter", "Escape", "Tab", "Backspace", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl",
    "LeftAlt", "RightAlt", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

// For display only: key_from_name does not search these, so "Esc" reads back as nullopt while
// "Escape" is found. An entry too few would still compile and leave an empty text at the end.
constexpr std::array<std::string_view, KEY_COUNT> KEY_LABELS = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Left", "Right", "Up", "Down", "Space",
    "Enter", "Pad Enter", "Esc", "Tab", "Backspace", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl",
    "Left Alt", "Right Alt", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

constexpr std::array<std::string_view, PAD_BUTTON_COUNT> PAD_NAMES = {
    "A", "B", "X", "Y", "Back", "Start", "LeftShoulder", "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};

// By place on the pad: bottom, right, left and top face buttons, the two small middle ones, the
// shoulders, then the D-pad, which every family labels alike.
constexpr std::array<std::string_view, 8> XBOX_LABELS = {"A", "B", "X", "Y", "View", "Menu", "LB", "RB"};
constexpr std::array<std::string_view, 8> PLAYSTATION_LABELS = {"Cross", "Circle", "Square", "Triangle",
                                                                "Share", "Options", "L1", "R1"};
// The letters are swapped against the enum's: PadButton::X, index 2, reads "Y" here.
constexpr std::array<std::string_view, 8> NINTENDO_LABELS = {"B", "A", "Y", "X", "-", "+", "L", "R"};
constexpr std::array<std::string_view, 8> PLAIN_LABELS = {"A", "B", "X", "Y", "Back", "Start", "Left Bumper",
                                                          "Right Bumper"};
constexpr std::array<std::string_view, 4> DPAD_LABELS = {"D-pad Up", "D-pad Down", "D-pad Left", "D-pad Right"};

}  // namespace

std::string_view key_name(Key key) {
  const auto i = static_cast<size_t>(key);
  return i < KEY_NAMES.size() ? KEY_NAMES[i] : std::string_view{};
}

std::optional<Key> key_from_name(std::string_view name) {
  // The match is exact, case included, and its index is the enum value: "Left" follows 26 letters
  // and 10 digits, so it is found at 36.
  for (size_t i = 0; i < KEY_NAMES.size(); ++i)
    if (KEY_NAMES[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

std::string_view pad_button_name(PadButton button) {
  const auto i = static_cast<size_t>(button);
  return i < PAD_NAMES.size() ? PAD_NAMES[i] : std::string_view{};
}

std::optional<PadButton> pad_button_from_name(std::string_view name) {
  for (size_t i = 0; i < PAD_NAMES.size(); ++i)
    if (PAD_NAMES[i] == name) return static_cast<PadButton>(i);
  return std::nullopt;
}

std::string_view key_label(Key key) {
  const auto i = static_cast<size_t>(key);
  return i < KEY_LABELS.size() ? KEY_LABELS[i] : std::string_view{};
}

std::string_view pad_button_label(PadButton button, PadKind kind) {
  const auto i = static_cast<size_t>(button);
  if (i >= PAD_NAMES.size()) return {};
  // The family arrays hold only 8 labels, so the D-pad must be dealt with before they are indexed.
  // DpadLeft is 10 and DpadUp 8, which gives index 2, "D-pad Left".
  if (button >= PadButton::DpadUp) return DPAD_LABELS[i - static_cast<size_t>(PadButton::DpadUp)];
  switch (kind) {
    case PadKind::Xbox: return XBOX_LABELS[i];
    case PadKind::PlayStation: return PLAYSTATION_LABELS[i];
    case PadKind::Nintendo: return NINTENDO_LABELS[i];
    case PadKind::Unknown: break;
  }
  return PLAIN_LABELS[i];
}

void BindingTable::assign(const InputBindings& b) {
  // The lists are copied but the action names inside stay views. `b` must not be this table's own
  // view(), since a vector cannot be assigned from its own elements.
  keys.assign(b.keys.begin(), b.keys.end());
  pad_buttons.assign(b.pad_buttons.begin(), b.pad_buttons.end());
  stick_left = b.stick_left;
  stick_right = b.stick_right;
  stick_up = b.stick_up;
  stick_down = b.stick_down;
  right_trigger = b.right_trigger;
  // Comes last, and moves the version even when the new bindings equal the old.
  changed();
}

InputBindings BindingTable::view() const {
  // The spans point into this table's vectors, so adding a binding or calling assign() can leave
  // an earlier view dangling.
  return {keys, pad_buttons, stick_left, stick_right, stick_up, stick_down, right_trigger};
}

}  // namespace td
