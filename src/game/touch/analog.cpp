#include "game/touch/analog.hpp"

#include <cmath>

#include "engine/input.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/camera/player_camera_tuning.hpp"

namespace game {

Analog::Analog() : td::Sprite("AnalogBase", camera_tuning::STICK_BASE_PICTURE) {
  pause_mode = td::PauseMode::Process;
  screen_size = camera_tuning::SCREEN_SIZE;
}

void Analog::_ready() {
  if (!stick) stick = get_node_as<td::Sprite>("Stick");
  const GlobalSettingsAndConstants* s = globals(*this).global_settings;
  visible = s && s->is_mobile_version;
  place();
}

bool Analog::is_shown() const { return is_visible_in_tree(); }

void Analog::_process(double /*dt*/) {
  if (is_shown()) {
    place();
    return;
  }
  read_arrow_actions();
}

void Analog::read_arrow_actions() {
  const td::SceneTree* tree = get_tree();
  if (!tree) return;
  // Keys give whole steps (a diagonal is brought back to length 1); a gamepad stick bound to the
  // same actions gives its partial push, which stays partial.
  td::Vec2 v = tree->input.get_vector("ui_left", "ui_right", "ui_up", "ui_down");
  if (v.length() > 1.0) v = v.normalized();
  direction_input = v;
  if (v.length_squared() > 0.0) last_non_zero_direction_input = v;
}

void Analog::place() {
  // The camera lays its children out in screen pixels from the middle of the screen, so this is
  // the world position analog_origin - screen_size / 2 + the camera's position.
  position = analog_origin - screen_size * 0.5;
  if (td::Sprite* s = stick.get()) s->position = analog_direction * analog_input_strength;
}

void Analog::_input(const td::InputEvent& event) {
  using T = td::InputEvent::Type;
  if (!is_shown()) return;  // hidden, the stick ignores touches
  switch (event.type) {
    case T::TouchDown:
      if (event.position.x < screen_size.x / 2.0) {
        analog_origin = event.position;
        current_index_finger = event.finger;
        analog_direction = {};
        analog_input_strength = 0.0;
      }
      break;
    case T::TouchMove:
      if (event.finger == current_index_finger) {
        const td::Vec2 d = event.position - analog_origin;
        analog_direction = d.normalized();
        const double len = d.length();
        // A push with no finite length has no direction either: it reads as no push.
        analog_input_strength = !std::isfinite(len) || len < analog_deadzone ? 0.0
                                : len > analog_radius                       ? analog_radius
                                                                            : len;
      }
      break;
    case T::TouchUp:
      if (event.finger == current_index_finger) {
        current_index_finger = -1;
        analog_input_strength = 0.0;
        analog_direction = {};
      }
      break;
    case T::Action:
    case T::MouseMove:
    case T::MouseDown:
    case T::MouseUp:
    case T::Text:
    case T::KeyPress:
    case T::PadPress:
      return;  // not a finger: the stick keeps its state
  }
  direction_input = analog_direction * (analog_input_strength / analog_radius);
  if (direction_input.length_squared() > 0.0) last_non_zero_direction_input = direction_input;
  place();
}

}  // namespace game
