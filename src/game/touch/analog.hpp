#pragma once
// The walking direction. On phones a floating stick: a touch on the left half of the screen puts
// its centre under the thumb, and dragging away from it walks, not at all within the dead zone,
// at 0.4 of full speed just outside it and at full speed from the full deflection on. On desktop
// it is hidden and reads the arrow actions. The camera's child "AnalogBase", the stick's base picture.
#include "engine/sprite.hpp"
#include "game/player/direction_source.hpp"

namespace td {
struct InputEvent;
}

namespace game {

class Analog : public td::Sprite, public DirectionSource {
 public:
  Analog();

  td::Vec2 analog_origin{90.0, 280.0};  // screen pixels
  td::Vec2 analog_direction;             // unit, or zero
  double analog_input_strength = 0.0;    // pixels, after the dead zone and the cap
  int analog_radius = 20;
  int analog_deadzone = 8;
  int current_index_finger = -1;
  td::Vec2 screen_size;

  td::Ref<td::Sprite> stick;  // child "Stick", the knob

  void _ready() override;
  void _process(double dt) override;
  void _input(const td::InputEvent& event) override;

 private:
  bool is_shown() const;
  void read_arrow_actions();
  void place();
};

}  // namespace game
