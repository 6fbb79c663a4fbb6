/*
 * Turns the base button's hold and release calls into one flag on the camera, set again on each
 * event of a held finger and cleared when that finger lifts; with no camera, both do nothing.
 */
#include "game/touch/fire_button.hpp"

#include "game/camera/player_camera.hpp"
#include "game/camera/player_camera_tuning.hpp"

namespace game {

namespace {
constexpr double FIRE_REACH = 50.0;
}  // namespace

FireButton::FireButton() : TouchButton("FireButton", FIRE_REACH) {
  unpressed_texture = camera_tuning::FIRE_BUTTON_PICTURE;
  pressed_texture = camera_tuning::FIRE_BUTTON_PRESSED_PICTURE;
}

void FireButton::on_held(const td::InputEvent& /*event*/) {
  if (PlayerCamera* cam = player_camera.get()) cam->is_fire_button_pressed = true;
}

void FireButton::on_released() {
  if (PlayerCamera* cam = player_camera.get()) cam->is_fire_button_pressed = false;
}

}  // namespace game
