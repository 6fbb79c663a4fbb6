/*
 * Tracks which finger holds a button and tells the derived class through on_held and on_released.
 * _ready finds the camera, then each frame refreshes the screen corner that _input uses to compare
 * touches with the button in world space. A derived class that overrides _ready or _process must
 * call these.
 */
#include "game/touch/touch_button.hpp"

#include "engine/input.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/camera/player_camera.hpp"
#include "game/camera/player_camera_tuning.hpp"

namespace game {

TouchButton::TouchButton(std::string name, double reach)
    : td::Sprite(std::move(name)), max_distance_that_will_still_detect_click(reach) {
  pause_mode = td::PauseMode::Process;
  camera_size = camera_tuning::SCREEN_SIZE;
}

void TouchButton::_ready() {
  // Climbs to the nearest ancestor that is a PlayerCamera; one set beforehand is kept.
  for (td::Node* n = get_parent(); n && !player_camera; n = n->get_parent())
    player_camera = dynamic_cast<PlayerCamera*>(n);
  const GlobalSettingsAndConstants* s = globals(*this).global_settings;
  visible = s && s->is_mobile_version;
  set_texture(unpressed_texture);
  update_top_left();
}

void TouchButton::update_top_left() {
  if (const PlayerCamera* cam = player_camera.get()) top_left_camera_global_position = cam->global_position() - camera_size * 0.5;
}

// With a 400 by 200 screen and the camera at (1000, 500), the corner is (800, 400) and a button at
// (150, 60) lies at (1150, 560).
td::Vec2 TouchButton::world_position() const { return top_left_camera_global_position + position + camera_size * 0.5; }

void TouchButton::_process(double /*dt*/) { update_top_left(); }

void TouchButton::_input(const td::InputEvent& event) {
  using T = td::InputEvent::Type;
  if (!is_visible_in_tree()) return;
  if (event.type == T::TouchDown || event.type == T::TouchMove) {
    const td::Vec2 touch_world = event.position + top_left_camera_global_position;
    const bool within = touch_world.distance_to(world_position()) <= max_distance_that_will_still_detect_click;
    // A second finger within reach replaces the first, whose lift then releases nothing.
    if (within || event.finger == current_index_finger) {
      current_index_finger = event.finger;
      set_texture(pressed_texture);
      on_held(event);
    }
  } else if (event.type == T::TouchUp && event.finger == current_index_finger) {
    current_index_finger = -1;
    set_texture(unpressed_texture);
    on_released();
  }
}

}  // namespace game
