#pragma once
// The dialogue box the camera carries: a line typed out letter by letter, sixteen a second, shown
// for a set time. The game is paused while it shows. Merchants wait for timer_to_disappear to go
// below zero to know that their line has ended.
#include <string>

#include "engine/node2d.hpp"

namespace td {
class Label;
}

namespace game {

class Dialogue : public td::Node2D {
 public:
  Dialogue();

  // Starts with no time left (below zero), so nothing shows and nothing pauses before the first line.
  double timer_to_disappear = -1.0;
  std::string desired_text;  // letters still to type
  double cooldown_between_letters = 0.0625;
  double current_cooldown = 0.0625;

  td::Ref<td::Label> text_line;  // child "Text"

  void show_text(const std::string& text, double seconds);

  void _ready() override;
  void _physics_process(double dt) override;

 private:
  bool showing_ = false;  // the box is up: the first tick after its time runs out takes it down
};

}  // namespace game
