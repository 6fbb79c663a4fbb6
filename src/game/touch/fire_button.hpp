#pragma once
// The phone's fire button: while a finger holds it the camera's is_fire_button_pressed is set and
// the player fires (as with the "attack" action). Reaches 50 pixels around its centre.
#include "game/touch/touch_button.hpp"

namespace game {

class FireButton : public TouchButton {
 public:
  FireButton();

 protected:
  void on_held(const td::InputEvent& event) override;
  void on_released() override;
};

}  // namespace game
