#pragma once
// The Depths: the bonus level behind the dealer's secret place. The player steers a submarine and
// every shot lets a bubble rise.
#include <string>

#include "game/bonus/bonus_level.hpp"

namespace game {

class DepthsLevel : public BonusLevel {
 public:
  DepthsLevel() : BonusLevel("DepthsLevel") {}

  std::string boss_scene = "Scenes/Bosses/GiantPiranha";

  const std::string& boss_template() const override { return boss_scene; }
};

}  // namespace game
