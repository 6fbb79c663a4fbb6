#pragma once
// What the fire and special buttons share: a picture that swaps between its unpressed and pressed
// textures, and the finger that holds it. A touch pressed or dragged within reach of the button,
// or any event of the finger already holding it, holds it; that finger's release frees it. So a
// finger that slides off keeps the button until it lifts, and one that slides on takes it over.
// Shown, and listening, only on phones.
#include <string>

#include "engine/sprite.hpp"

namespace td {
struct InputEvent;
}

namespace game {

class PlayerCamera;

class TouchButton : public td::Sprite {
 public:
  TouchButton(std::string name, double reach);

  std::string unpressed_texture;
  std::string pressed_texture;
  td::Ref<PlayerCamera> player_camera;  // the camera that carries the button
  td::Vec2 camera_size;                 // the visible screen
  td::Vec2 top_left_camera_global_position;  // world position of the screen's top-left corner
  double max_distance_that_will_still_detect_click;
  int current_index_finger = -1;

  // Where the button is in the world: the camera lays its children out in screen pixels from the
  // middle of the screen, so this is the screen's top-left corner plus the button's screen place.
  td::Vec2 world_position() const;

  void _ready() override;
  void _process(double dt) override;
  void _input(const td::InputEvent& event) override;

 protected:
  // The holding finger pressed or dragged.
  virtual void on_held(const td::InputEvent& /*event*/) {}
  virtual void on_released() {}

 private:
  void update_top_left();
};

}  // namespace game
