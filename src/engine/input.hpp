#pragma once
// Named input actions and touches, fed by backend-neutral events. The platform (or an input
// script) pushes events; SceneTree applies them at the start of a frame and dispatches them.
// The platform combines sources: when Space and J both mean "attack", it sends one press when
// the first goes down and one release when the last comes up.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_bindings.hpp"
#include "engine/interned_name.hpp"
#include "engine/math.hpp"

namespace td {

struct InputEvent {
  // Mouse*: the desktop pointer and its left button, apart from fingers so that a click never
  // drives the in-run touch controls; in the phone build the platform sends the mouse as finger 0.
  // Text: characters typed on a keyboard, for a text field ("\b" is the backspace key).
  // KeyPress, PadPress: a key or pad button went down (`code` is its Key or PadButton), whatever
  // it is bound to; a screen that waits for "the new key" reads these.
  enum class Type : uint8_t { Action, TouchDown, TouchUp, TouchMove, MouseMove, MouseDown, MouseUp, Text, KeyPress, PadPress };
  Type type = Type::Action;
  std::string action;     // Action; Text: the UTF-8 characters typed
  bool pressed = false;   // Action
  double strength = 1.0;  // Action: analog amount in [0, 1] (sticks); 1 for keys
  int finger = 0;         // Touch*: finger index
  Vec2 position;          // Touch*, Mouse*: logical screen pixels, origin top-left
  Vec2 relative;          // TouchMove: motion since the last event of that finger
  // Action press from a key: the modifier keys held as it went down. A quick chord lets go of
  // the modifier within the same frame, so its held state alone would miss it.
  uint8_t modifiers = 0;
  static constexpr uint8_t MOD_ALT = 1;
  int code = -1;  // KeyPress: a td::Key; PadPress: a td::PadButton

  static InputEvent action_event(std::string name, bool pressed, double strength = 1.0, uint8_t modifiers = 0) {
    InputEvent e;
    e.type = Type::Action;
    e.action = std::move(name);
    e.pressed = pressed;
    e.strength = pressed ? strength : 0.0;
    e.modifiers = pressed ? modifiers : 0;
    return e;
  }
  static InputEvent touch(Type t, int finger, Vec2 pos, Vec2 rel = {}) {
    InputEvent e;
    e.type = t;
    e.finger = finger;
    e.position = pos;
    e.relative = rel;
    return e;
  }
  static InputEvent mouse(Type t, Vec2 pos) {
    InputEvent e;
    e.type = t;
    e.position = pos;
    return e;
  }
  static InputEvent text(std::string typed) {
    InputEvent e;
    e.type = Type::Text;
    e.action = std::move(typed);
    return e;
  }
  static InputEvent key_press(Key key) {
    InputEvent e;
    e.type = Type::KeyPress;
    e.code = static_cast<int>(key);
    return e;
  }
  static InputEvent pad_press(PadButton button) {
    InputEvent e;
    e.type = Type::PadPress;
    e.code = static_cast<int>(button);
    return e;
  }
  bool is_touch() const { return type == Type::TouchDown || type == Type::TouchUp || type == Type::TouchMove; }
  bool is_mouse() const { return type == Type::MouseMove || type == Type::MouseDown || type == Type::MouseUp; }
};

class Input {
 public:
  void push(InputEvent e) { pending_.push_back(std::move(e)); }
  void action_press(std::string_view name, double strength = 1.0, uint8_t modifiers = 0) {
    push(InputEvent::action_event(std::string(name), true, strength, modifiers));
  }
  void action_release(std::string_view name) { push(InputEvent::action_event(std::string(name), false)); }

  // Actions are kept by interned name: a caller that asks every frame may hold the id
  // (td::intern("attack")) and skip even the hash of the text.
  bool is_action_pressed(std::string_view name) const { return is_action_pressed(find_name(name)); }
  bool is_action_just_pressed(std::string_view name) const { return is_action_just_pressed(find_name(name)); }
  bool is_action_just_released(std::string_view name) const { return is_action_just_released(find_name(name)); }
  double get_action_strength(std::string_view name) const { return get_action_strength(find_name(name)); }
  bool is_action_pressed(NameId action) const;
  bool is_action_just_pressed(NameId action) const;
  bool is_action_just_released(NameId action) const;
  double get_action_strength(NameId action) const;
  // The modifiers (InputEvent::MOD_*) that came with the action's latest press, while it is held
  // or was pressed this frame (a tap shorter than a frame); 0 otherwise.
  uint8_t action_press_modifiers(std::string_view name) const;
  // (right - left, down - up) from four actions' strengths, not normalised.
  Vec2 get_vector(std::string_view left, std::string_view right, std::string_view up, std::string_view down) const;

  bool is_touch_down(int finger) const;
  Vec2 touch_position(int finger) const;

  // What the next frame will apply, as pushed so far: a recorder reads it just before the frame.
  const std::vector<InputEvent>& pending() const { return pending_; }
  const std::vector<bool>& pending_focus() const { return pending_focus_; }

  // Applies what was pushed since the last frame and returns it, in order, for dispatch.
  std::vector<InputEvent> begin_frame(uint64_t frame);
  // Focus loss: every held action and finger is let go (as events, so handlers hear it).
  void release_all();

  // The window losing focus (or being minimised or hidden) and getting it back, as the platform
  // reports them; applied at the start of the next frame, in order, with the other events.
  void focus_changed(bool focused) { pending_focus_.push_back(focused); }
  bool has_focus() const { return focused_; }

  // The family of the gamepad plugged in last (Unknown without one), which names its buttons.
  PadKind pad_kind = PadKind::Unknown;
  int pads_connected = 0;
  // The focus went this frame (it may have come back within the same frame).
  bool focus_just_lost() const { return focus_lost_frame_ == frame_; }

 private:
  struct ActionState {
    bool pressed = false;
    double strength = 0;
    uint8_t modifiers = 0;
    uint64_t pressed_frame = UINT64_MAX;
    uint64_t released_frame = UINT64_MAX;
  };
  const ActionState* find(NameId action) const {
    return action != NO_NAME && action < actions_.size() ? &actions_[action] : nullptr;
  }
  const ActionState* find(std::string_view name) const { return find(find_name(name)); }
  std::vector<ActionState> actions_;  // by NameId
  std::map<int, Vec2> touches_;
  std::vector<InputEvent> pending_;
  std::vector<bool> pending_focus_;
  bool focused_ = true;
  uint64_t focus_lost_frame_ = UINT64_MAX;
  uint64_t frame_ = 0;
};

}  // namespace td
