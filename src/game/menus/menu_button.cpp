/*
 * Turns raw touch and mouse events into press, release and hover callbacks for one rectangle.
 * _input tracks a single holder, either a finger or the mouse, from press to lift, and only a lift
 * inside the rectangle reaches on_released. The label offset has its own flag, so menus may call
 * push_label and put_label_back freely.
 */
#include "game/menus/menu_button.hpp"

#include <cmath>

#include "engine/input.hpp"

namespace game {

MenuButton::MenuButton(std::string name, std::string texture, td::Vec2 size_)
    : td::Sprite(std::move(name), std::move(texture)), size(size_) {
  pause_mode = td::PauseMode::Process;
}

void MenuButton::_ready() {
  // A list filled before this point replaces the default, so it must name the label itself if that
  // should still move.
  if (pushed_nodes.empty())
    if (auto* label = get_node_as<td::Node2D>("Label")) pushed_nodes.emplace_back(label);
}

bool MenuButton::contains(td::Vec2 p) const {
  const td::Vec2 c = global_position();
  // Edges count as inside: a size of 100 by 40 centred on (320, 236) covers x 270 to 370 and y 216
  // to 256.
  return std::abs(p.x - c.x) <= size.x / 2.0 && std::abs(p.y - c.y) <= size.y / 2.0;
}

void MenuButton::push_label() {
  // Without this flag two pushes would sink the nodes by 16 pixels and one put_label_back would
  // leave them 8 too low.
  if (label_is_pushed) return;
  label_is_pushed = true;
  for (auto& r : pushed_nodes)
    if (td::Node2D* n = r.get()) n->position.y += LABEL_PUSH;
}

void MenuButton::put_label_back() {
  if (!label_is_pushed) return;
  label_is_pushed = false;
  for (auto& r : pushed_nodes)
    if (td::Node2D* n = r.get()) n->position.y -= LABEL_PUSH;
}

void MenuButton::press() {
  // on_pressed replaces the default push, so a handler that wants the label to sink has to call
  // push_label.
  if (on_pressed) on_pressed();
  else push_label();
}

void MenuButton::lift(bool inside) {
  holding_finger = -1;
  held_by_mouse = false;
  if (!inside) {
    put_label_back();
    return;
  }
  // Lifted before the action: a menu that only hides itself (the leave menu's "No") must not
  // keep a sunken label for its next showing.
  put_label_back();
  if (on_released) on_released();
}

void MenuButton::_input(const td::InputEvent& event) {
  using T = td::InputEvent::Type;
  if (!is_visible_in_tree()) {
    // A button hidden while held is let go without its action, at the next event it receives.
    if (holding_finger >= 0 || held_by_mouse) lift(false);
    hovered_ = false;
    return;
  }
  const bool inside = contains(event.position);
  switch (event.type) {
    case T::TouchDown:
      if (inside && holding_finger < 0 && !held_by_mouse) {
        holding_finger = event.finger;
        press();
      }
      break;
    case T::TouchUp:
      if (event.finger == holding_finger) lift(inside);
      break;
    case T::MouseDown:
      if (inside && holding_finger < 0 && !held_by_mouse) {
        held_by_mouse = true;
        // A click selects even without a preceding move; handlers must accept a repeat for a
        // button already hovered.
        if (on_hovered) on_hovered();
        press();
      }
      break;
    case T::MouseUp:
      if (held_by_mouse) lift(inside);
      break;
    case T::MouseMove:
      if (inside && !hovered_ && on_hovered) on_hovered();
      hovered_ = inside;
      break;
    case T::TouchMove:
    case T::Action:
    case T::Text:
    case T::KeyPress:
    case T::PadPress:
      break;
  }
}

}  // namespace game
