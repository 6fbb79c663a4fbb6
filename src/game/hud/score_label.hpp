#pragma once
// "Score: " and the player's score. Its parent ScoreZIndex carries the "ChangeScore" clip that
// the camera plays on every score change.
#include "engine/label.hpp"

namespace game {

class PlayerCharacter;

class ScoreLabel : public td::Label {
 public:
  ScoreLabel();

  td::Ref<PlayerCharacter> player;

  void _process(double dt) override;
};

}  // namespace game
