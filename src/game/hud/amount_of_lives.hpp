#pragma once
// The life icon with its count: "x " and the lives left, the one being played included.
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
};

}  // namespace game
