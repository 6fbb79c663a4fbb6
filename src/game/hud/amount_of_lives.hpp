#pragma once
// The life icon with its count: "x " and the lives left, the one being played included.
// It also keeps the counter row apart: a coin count too long for its place pushes the life
// counter right, and a long life count pushes the key, so no count runs into the next picture.
#include "engine/node2d.hpp"

namespace td {
class Label;
}

namespace game {

class PlayerCharacter;

class AmountOfLives : public td::Node2D {
 public:
  AmountOfLives();

  td::Ref<PlayerCharacter> player;
  td::Ref<td::Label> label;  // "Label"

  void _ready() override;
  void _process(double dt) override;

 private:
  void flow_row();
};

}  // namespace game
