#pragma once
// Test mode only: what the run would save about the player's spending, deals and power-ups.
#include "engine/label.hpp"

namespace game {

class PlayerCharacter;

class DebugLabelPlayerSavedData : public td::Label {
 public:
  DebugLabelPlayerSavedData();

  td::Ref<PlayerCharacter> player;

  static std::string describe(const PlayerCharacter& p);

  void _process(double dt) override;
};

}  // namespace game
