#pragma once
// The Depths: the bonus level behind the dealer's secret place. The player steers a submarine and
// every shot lets a bubble rise.
#include <string>

#include "game/bonus/bonus_level.hpp"
#include "game/data/boss_kinds.hpp"

namespace game {

class DepthsLevel : public BonusLevel {
 public:
  DepthsLevel() : BonusLevel("DepthsLevel") {}

  std::string boss_scene{boss_kinds::GIANT_PIRANHA.scene};

  const std::string& boss_template() const override { return boss_scene; }
};

}  // namespace game
