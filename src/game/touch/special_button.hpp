#pragma once
// The special move's button. Its ring shows the special meter (white and glinting when full,
// black while filling), every frame and in both builds, and the "special" action fires the move
// through it; on phones a touch within 32 pixels of it does too. The move fires only on a full
// meter, which the move empties, so once per full meter; in test mode every press fires it.
#include "game/touch/touch_button.hpp"

namespace td {
class RingProgress;
class AnimationPlayer;
}  // namespace td

namespace game {

class PlayerCharacter;

class SpecialButton : public TouchButton {
 public:
  SpecialButton();

  td::Ref<td::RingProgress> special_ring;     // child "SpecialRing", the meter 0 to 100
  td::Ref<td::AnimationPlayer> animation_player;  // child "AnimationPlayer": "Full" and "Default"

  void _ready() override;
  void _process(double dt) override;

 protected:
  void on_held(const td::InputEvent& event) override;

 private:
  PlayerCharacter* player() const;
  void try_special_move();
};

}  // namespace game
