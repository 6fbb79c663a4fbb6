/*
 * Turns SDL events into the engine's actions, text, key presses and touches, one event per call of
 * handle. Keys, pad buttons, the left stick and the right trigger all end in set_source, which
 * keeps the strength of each source under its action and tells Input only when the strongest one
 * changes enough. Touches and the mouse skip that path and are pushed as events in logical
 * coordinates. A changed binding table is taken over at the start of handle, before the event is
 * read, so a whole event is handled under one table.
 */
#include "platform/sdl_input.hpp"

#include <algorithm>
#include <cmath>

namespace td {

namespace {

// The kind sits at bit 40 and above, so plain comparison sorts the ids: keys, then pad buttons,
// then pad axes. follow_live_table and drop_sources_of pick out sources by that order.
constexpr int64_t KEY_SOURCE = int64_t{1} << 40;
constexpr int64_t PAD_BUTTON_SOURCE = int64_t{2} << 40;
constexpr int64_t PAD_AXIS_SOURCE = int64_t{3} << 40;
// Strength changes smaller than this are not sent, so a resting stick does not flood the queue.
constexpr double STRENGTH_STEP = 0.02;

// Packs the pad's id from bit 12 up and the control's index below it. Button 3 of pad 1 becomes
// PAD_BUTTON_SOURCE + 4096 + 3, so the same button on two pads counts as two sources. An index
// must stay below 4096 or it would run into the pad id.
int64_t pad_source(int64_t kind, SDL_JoystickID pad, int index) {
  return kind | (int64_t{pad} << 12) | index;
}

}  // namespace

// The range tests depend on the order of Key: letters first, then digits, and the function keys at
// the end. A new key placed between them needs its own case in the switch, or it yields
// SDL_SCANCODE_UNKNOWN.
SDL_Scancode sdl_scancode(Key key) {
  const int k = static_cast<int>(key);
  // Letters, digits and function keys run in the same order in both enumerations.
  if (key <= Key::Z) return static_cast<SDL_Scancode>(SDL_SCANCODE_A + k);
  // SDL numbers the digit row 1 to 9 and then 0, hence Num1 as the base and Num0 as the upper
  // bound.
  if (key <= Key::Num0) return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (k - static_cast<int>(Key::Num1)));
  if (key >= Key::F1) return static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (k - static_cast<int>(Key::F1)));
  switch (key) {
    case Key::Left: return SDL_SCANCODE_LEFT;
    case Key::Right: return SDL_SCANCODE_RIGHT;
    case Key::Up: return SDL_SCANCODE_UP;
    case Key::Down: return SDL_SCANCODE_DOWN;
    case Key::Space: return SDL_SCANCODE_SPACE;
    case Key::Return: return SDL_SCANCODE_RETURN;
    case Key::KeypadEnter: return SDL_SCANCODE_KP_ENTER;
    case Key::Escape: return SDL_SCANCODE_ESCAPE;
    case Key::Tab: return SDL_SCANCODE_TAB;
    case Key::Backspace: return SDL_SCANCODE_BACKSPACE;
    case Key::LeftShift: return SDL_SCANCODE_LSHIFT;
    case Key::RightShift: return SDL_SCANCODE_RSHIFT;
    case Key::LeftCtrl: return SDL_SCANCODE_LCTRL;
    case Key::RightCtrl: return SDL_SCANCODE_RCTRL;
    case Key::LeftAlt: return SDL_SCANCODE_LALT;
    case Key::RightAlt: return SDL_SCANCODE_RALT;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

SDL_GameControllerButton sdl_pad_button(PadButton button) {
  switch (button) {
    case PadButton::A: return SDL_CONTROLLER_BUTTON_A;
    case PadButton::B: return SDL_CONTROLLER_BUTTON_B;
    case PadButton::X: return SDL_CONTROLLER_BUTTON_X;
    case PadButton::Y: return SDL_CONTROLLER_BUTTON_Y;
    case PadButton::Back: return SDL_CONTROLLER_BUTTON_BACK;
    case PadButton::Start: return SDL_CONTROLLER_BUTTON_START;
    case PadButton::LeftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case PadButton::RightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case PadButton::DpadUp: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadButton::DpadDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadButton::DpadLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadButton::DpadRight: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
  }
  return SDL_CONTROLLER_BUTTON_INVALID;
}

SdlInput::SdlInput(Input& input, const InputBindings& bindings) : input_(input) { use(bindings); }

// The version is noted along with the first view, so the first event does not reload the same
// table. With the other constructor live_ stays null and follow_live_table does nothing.
SdlInput::SdlInput(Input& input, const BindingTable& bindings) : input_(input), live_(&bindings) {
  live_version_ = bindings.version;
  use(bindings.view());
}

// Translates the key table once, so a key event compares scancodes directly. Callers must first
// release what the old table's keys hold, since a later key-up is looked up in the new table only.
void SdlInput::use(const InputBindings& bindings) {
  bindings_ = bindings;
  keys_.clear();
  for (const KeyBinding& b : bindings_.keys) keys_.emplace_back(sdl_scancode(b.key), b.action);
}

void SdlInput::follow_live_table() {
  if (!live_ || live_->version == live_version_) return;
  live_version_ = live_->version;
  // A key held across the change would stay pressed under its old action for ever.
  std::vector<std::pair<std::string, SourceId>> gone;
  // The sources are gathered first because set_source erases from the very maps being walked here.
  // Stick and trigger sources are left as they are.
  for (auto& [action, sources] : held_)
    for (auto& [src, v] : sources)
      if (src < PAD_AXIS_SOURCE) gone.emplace_back(action, src);
  for (auto& [action, src] : gone) set_source(action, src, 0);
  use(live_->view());
}

// Must run after each change to pads_, since both the kind and the count given to Input are read
// from it.
void SdlInput::tell_pad_kind() {
  PadKind kind = PadKind::Unknown;
  // The pad opened last names the buttons; the map is in id order, the newest id is the largest.
  if (!pads_.empty()) switch (SDL_GameControllerGetType(pads_.rbegin()->second)) {
      case SDL_CONTROLLER_TYPE_XBOX360:
      case SDL_CONTROLLER_TYPE_XBOXONE: kind = PadKind::Xbox; break;
      case SDL_CONTROLLER_TYPE_PS3:
      case SDL_CONTROLLER_TYPE_PS4:
      case SDL_CONTROLLER_TYPE_PS5: kind = PadKind::PlayStation; break;
      case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
      case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
      case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
      case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: kind = PadKind::Nintendo; break;
      default: break;
    }
  input_.pad_kind = kind;
  input_.pads_connected = static_cast<int>(pads_.size());
}

SdlInput::~SdlInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

// The pads are filed under their instance id, which stays with a pad while it is connected. The
// loop's device index can shift when another pad comes or goes.
void SdlInput::open_present_gamepads() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i))
      if (SDL_GameController* pad = SDL_GameControllerOpen(i))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
  tell_pad_kind();
}

// An action is as strong as its strongest source. With Space and J on one action, Space down sends
// a press at 1.0, J down changes nothing, Space up still leaves J at 1.0, and only J up sends the
// release.
void SdlInput::set_source(std::string_view action, SourceId source, double strength, uint8_t modifiers) {
  if (action.empty()) return;  // a control the table leaves unbound
  auto it = held_.find(action);
  if (it == held_.end()) it = held_.emplace(std::string(action), std::map<SourceId, double>{}).first;
  auto& sources = it->second;
  if (strength > 0) sources[source] = strength;
  else sources.erase(source);
  double now = 0;
  for (auto& [s, v] : sources) now = std::max(now, v);
  double before = sent_.count(action) ? sent_.find(action)->second : 0.0;
  // A stick going from 0.50 to 0.51 is not sent, but the first push from 0 and the arrival at 1.0
  // are, however small the step. The last test keeps a repeated 1.0 from being sent again.
  if (now > 0 && (before == 0 || std::fabs(now - before) >= STRENGTH_STEP || now == 1.0) && now != before) {
    input_.action_press(action, now, modifiers);
    sent_[std::string(action)] = now;
  } else if (now == 0 && before > 0) {
    input_.action_release(action);
    sent_[std::string(action)] = 0;
  }
}

// Clearing sent_ along with held_ means that the key-up arriving later finds nothing to release,
// and the next key-down counts as a fresh press. The pads stay open.
void SdlInput::release_all() {
  held_.clear();
  sent_.clear();
  fingers_.clear();
  finger_pos_.clear();
  mouse_down_ = false;
  input_.release_all();
}

// An unplugged pad sends no more button-up events, so its share of each action is taken away here;
// an action that another source still holds stays pressed.
void SdlInput::drop_sources_of(SDL_JoystickID pad) {
  std::vector<std::pair<std::string, SourceId>> gone;
  // The test for the kind is needed: a key's id has zeros where the pad id sits and would pass for
  // pad 0.
  for (auto& [action, sources] : held_)
    for (auto& [src, v] : sources)
      if (src >= PAD_BUTTON_SOURCE && ((src >> 12) & 0xfffffff) == pad) gone.emplace_back(action, src);
  for (auto& [action, src] : gone) set_source(action, src, 0);
}

// Each axis feeds two actions, and both are set on every motion, so a stick that jumps from one
// side to the other also lets go of the side it left. With a dead zone of 0.25, a deflection of
// 0.625 gives (0.625 - 0.25) / 0.75 = 0.5.
void SdlInput::stick_axis(SDL_JoystickID pad, int axis, double v) {
  // Past the dead zone the strength is rescaled to start from 0, so a slight push walks slowly.
  auto amount = [](double x) { return x <= STICK_DEAD_ZONE ? 0.0 : std::min(1.0, (x - STICK_DEAD_ZONE) / (1 - STICK_DEAD_ZONE)); };
  std::string_view neg = axis == SDL_CONTROLLER_AXIS_LEFTX ? bindings_.stick_left : bindings_.stick_up;
  std::string_view pos = axis == SDL_CONTROLLER_AXIS_LEFTX ? bindings_.stick_right : bindings_.stick_down;
  set_source(neg, pad_source(PAD_AXIS_SOURCE, pad, axis * 2), amount(-v));
  set_source(pos, pad_source(PAD_AXIS_SOURCE, pad, axis * 2 + 1), amount(v));
}

// Returns -1 for a finger that is not known and may not be added. When the mouse acts as a finger
// it owns index 0, and real touches start at 1.
int SdlInput::finger_index(SDL_FingerID id, bool allocate) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  // The lowest free index, so the first finger down is 0 like the mouse.
  int idx = mouse_is_finger ? 1 : 0;
  // With indices 0 and 2 in use, 0 is found taken and 1 is free. The break leaves before ++idx, so
  // 1 is what gets stored.
  for (bool taken = true; taken; ++idx) {
    taken = false;
    for (auto& [f, i] : fingers_) taken = taken || i == idx;
    if (!taken) break;
  }
  fingers_[id] = idx;
  return idx;
}

void SdlInput::handle(const SDL_Event& e) {
  follow_live_table();
  switch (e.type) {
    case SDL_TEXTINPUT:
      input_.push(InputEvent::text(e.text.text));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Backspace edits a text field; it is no action.
      if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) input_.push(InputEvent::text("\b"));
      // Key repeat ends here, after the backspace, so holding Backspace goes on deleting while
      // other keys count once per press.
      if (e.key.repeat) break;
      if (e.type == SDL_KEYDOWN)
        for (int k = 0; k < KEY_COUNT; ++k)
          if (sdl_scancode(static_cast<Key>(k)) == e.key.keysym.scancode) input_.push(InputEvent::key_press(static_cast<Key>(k)));
      const uint8_t modifiers = (e.key.keysym.mod & KMOD_ALT) ? InputEvent::MOD_ALT : 0;
      for (const auto& [key, action] : keys_)
        if (key == e.key.keysym.scancode)
          set_source(action, KEY_SOURCE | key, e.type == SDL_KEYDOWN ? 1.0 : 0.0, modifiers);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad, cdevice.which is a device index; for a removed one it is the instance
      // id, which is why the removal can look it up in pads_ directly.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // SDL counts the opens of a pad, so this close only gives back the second one.
        if (pads_.count(id)) SDL_GameControllerClose(pad);  // already open from start-up
        else pads_[id] = pad;
        tell_pad_kind();
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        drop_sources_of(it->first);
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
        tell_pad_kind();
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      if (e.type == SDL_CONTROLLERBUTTONDOWN)
        for (int b = 0; b < PAD_BUTTON_COUNT; ++b)
          if (sdl_pad_button(static_cast<PadButton>(b)) == e.cbutton.button)
            input_.push(InputEvent::pad_press(static_cast<PadButton>(b)));
      for (const PadButtonBinding& b : bindings_.pad_buttons)
        if (sdl_pad_button(b.button) == e.cbutton.button)
          set_source(b.action, pad_source(PAD_BUTTON_SOURCE, e.cbutton.which, e.cbutton.button),
                     e.type == SDL_CONTROLLERBUTTONDOWN ? 1.0 : 0.0);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // The lowest raw value, -32768, comes out slightly below -1, hence the clamp for the sticks.
      double v = e.caxis.value / 32767.0;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        stick_axis(e.caxis.which, e.caxis.axis, std::clamp(v, -1.0, 1.0));
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        set_source(bindings_.right_trigger, pad_source(PAD_AXIS_SOURCE, e.caxis.which, 64),
                   v > TRIGGER_THRESHOLD ? 1.0 : 0.0);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      if (!normalized_to_logical) break;
      int idx = finger_index(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      // A finger whose start was never seen, or was forgotten by release_all, is ignored until it
      // touches down again.
      if (idx < 0) break;
      Vec2 p = normalized_to_logical(e.tfinger.x, e.tfinger.y);
      Vec2 rel = finger_pos_.count(idx) ? p - finger_pos_[idx] : Vec2{};
      auto type = e.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                  : e.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                           : InputEvent::Type::TouchMove;
      input_.push(InputEvent::touch(type, idx, p, type == InputEvent::Type::TouchMove ? rel : Vec2{}));
      if (type == InputEvent::Type::TouchUp) {
        // Both entries go, so the index is free for the next finger and that finger does not
        // inherit an old position.
        fingers_.erase(e.tfinger.fingerId);
        finger_pos_.erase(idx);
      } else {
        finger_pos_[idx] = p;
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      // Mouse events that SDL made up from real touches are already handled as fingers.
      Uint32 which = e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which;
      if (which == SDL_TOUCH_MOUSEID || !window_to_logical) break;
      if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) break;
      Vec2 p = e.type == SDL_MOUSEMOTION ? window_to_logical({double(e.motion.x), double(e.motion.y)})
                                         : window_to_logical({double(e.button.x), double(e.button.y)});
      if (!mouse_is_finger) {
        // The desktop pointer: hover and clicks for the menus, never a finger.
        auto type = e.type == SDL_MOUSEMOTION       ? InputEvent::Type::MouseMove
                    : e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown
                                                    : InputEvent::Type::MouseUp;
        input_.push(InputEvent::mouse(type, p));
        break;
      }
      // mouse_down_ pairs each TouchUp with a TouchDown: after release_all in mid-drag, the moves
      // and the late button-up send nothing.
      if (e.type == SDL_MOUSEBUTTONDOWN && !mouse_down_) {
        mouse_down_ = true;
        input_.push(InputEvent::touch(InputEvent::Type::TouchDown, 0, p));
      } else if (e.type == SDL_MOUSEBUTTONUP && mouse_down_) {
        mouse_down_ = false;
        input_.push(InputEvent::touch(InputEvent::Type::TouchUp, 0, p));
      } else if (e.type == SDL_MOUSEMOTION && mouse_down_) {
        input_.push(InputEvent::touch(InputEvent::Type::TouchMove, 0, p, p - mouse_pos_));
      }
      mouse_pos_ = p;
      break;
    }
    default: break;
  }
}

}  // namespace td
