#pragma once
// Test mode only: the frames per second and the current level number.
#include "engine/label.hpp"

namespace game {

class FrameRateLabel : public td::Label {
 public:
  FrameRateLabel();

  void _ready() override;
  void _process(double dt) override;
};

}  // namespace game
