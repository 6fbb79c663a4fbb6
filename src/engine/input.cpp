#include "engine/input.hpp"

namespace td {

bool Input::is_action_pressed(NameId action) const {
  auto* s = find(action);
  return s && s->pressed;
}

bool Input::is_action_just_pressed(NameId action) const {
  auto* s = find(action);
  return s && s->pressed_frame == frame_;
}

bool Input::is_action_just_released(NameId action) const {
  auto* s = find(action);
  return s && s->released_frame == frame_;
}

double Input::get_action_strength(NameId action) const {
  auto* s = find(action);
  return s && s->pressed ? s->strength : 0.0;
}

uint8_t Input::action_press_modifiers(std::string_view name) const {
  auto* s = find(name);
  return s && (s->pressed || s->pressed_frame == frame_) ? s->modifiers : 0;
}

Vec2 Input::get_vector(std::string_view left, std::string_view right, std::string_view up,
                       std::string_view down) const {
  return {get_action_strength(right) - get_action_strength(left),
          get_action_strength(down) - get_action_strength(up)};
}

bool Input::is_touch_down(int finger) const { return touches_.count(finger) > 0; }

Vec2 Input::touch_position(int finger) const {
  auto it = touches_.find(finger);
  return it == touches_.end() ? Vec2{} : it->second;
}

std::vector<InputEvent> Input::begin_frame(uint64_t frame) {
  frame_ = frame;
  for (bool focused : pending_focus_) {
    if (focused_ && !focused) focus_lost_frame_ = frame;
    focused_ = focused;
  }
  pending_focus_.clear();
  std::vector<InputEvent> events;
  events.swap(pending_);
  // A touch without a finite place is no touch: it would turn every direction read from it
  // into NaN. An analog amount outside [0, 1] (or not a number) is brought into it.
  std::erase_if(events, [](const InputEvent& e) {
    return e.type != InputEvent::Type::Action && (!e.position.is_finite() || !e.relative.is_finite());
  });
  for (auto& e : events) {
    switch (e.type) {
      case InputEvent::Type::Action: {
        const NameId id = intern(e.action);
        if (id >= actions_.size()) actions_.resize(id + 1);
        ActionState& s = actions_[id];
        e.strength = e.strength > 1.0 ? 1.0 : (e.strength > 0.0 ? e.strength : 0.0);
        if (e.pressed) {
          if (!s.pressed) s.pressed_frame = frame;
          // A repeated press (a stick's new amount) carries no chord; the first one's stays.
          if (!s.pressed) s.modifiers = e.modifiers;
          s.pressed = true;
          s.strength = e.strength;
        } else if (s.pressed) {
          s.pressed = false;
          s.strength = 0;
          s.released_frame = frame;
        }
        break;
      }
      case InputEvent::Type::TouchDown:
      case InputEvent::Type::TouchMove:
        touches_[e.finger] = e.position;
        break;
      case InputEvent::Type::TouchUp:
        touches_.erase(e.finger);
        break;
      case InputEvent::Type::MouseMove:
      case InputEvent::Type::MouseDown:
      case InputEvent::Type::MouseUp:
      case InputEvent::Type::Text:
      case InputEvent::Type::KeyPress:
      case InputEvent::Type::PadPress:
        break;  // no held state: the pointer's and the text's receivers keep what they need
    }
  }
  return events;
}

void Input::release_all() {
  // What is held once the queued events apply: a press queued before the focus went must be
  // let go as well, or it would stick until the key is pressed again.
  std::map<std::string, bool, std::less<>> held;
  std::map<int, Vec2> fingers = touches_;
  for (size_t id = 1; id < actions_.size(); ++id)
    if (actions_[id].pressed) held[std::string(name_text(static_cast<NameId>(id)))] = true;
  for (const InputEvent& e : pending_) {
    if (e.type == InputEvent::Type::Action) held[e.action] = e.pressed;
    else if (e.type == InputEvent::Type::TouchUp) fingers.erase(e.finger);
    else if (e.is_touch()) fingers[e.finger] = e.position;
  }
  for (auto& [name, down] : held)
    if (down) push(InputEvent::action_event(name, false));
  for (auto& [finger, pos] : fingers) push(InputEvent::touch(InputEvent::Type::TouchUp, finger, pos));
}

}  // namespace td
