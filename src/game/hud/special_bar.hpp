#pragma once
// The special meter as a bar from 0 to 100, shining while full. Hidden on phones, where the
// special button's ring shows the meter.
#include "engine/progress_bar.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class PlayerCharacter;

class SpecialBar : public td::ProgressBar {
 public:
  SpecialBar();

  td::Ref<PlayerCharacter> player;
  td::Ref<td::AnimationPlayer> animation_player;  // "AnimationPlayer": "Standard" and "Full"

  void show_value(double special);

  void _ready() override;
  void _process(double dt) override;
};

}  // namespace game
