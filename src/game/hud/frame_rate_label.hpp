#pragma once
// The frames per second and the current level number: in test mode, or when the player asks for
// the frame rate in the settings.
#include "engine/label.hpp"

namespace game {

class FrameRateLabel : public td::Label {
 public:
  FrameRateLabel();

  void _ready() override;
  void _process(double dt) override;
};

}  // namespace game
