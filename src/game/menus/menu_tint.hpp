#pragma once
// The keyboard's selection on every menu screen: the selected button drawn tinted red, the
// others in their own colours.
#include "engine/node2d.hpp"

namespace game {

inline constexpr td::Color SELECTED_BUTTON_TINT{1.0, 0.42, 0.38, 1.0};

inline void tint_button(td::Node2D& button, bool selected) {
  button.modulate = selected ? SELECTED_BUTTON_TINT : td::Color{};
}

}  // namespace game
