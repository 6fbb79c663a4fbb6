#pragma once
// The Desert: the bonus level behind the camel shop's secret place. The player flies a plane.
#include <string>

#include "game/bonus/bonus_level.hpp"
#include "game/data/boss_kinds.hpp"

namespace game {

class DesertLevel : public BonusLevel {
 public:
  DesertLevel() : BonusLevel("DesertLevel") {}

  std::string war_helicopter{boss_kinds::WAR_HELICOPTER.scene};

  const std::string& boss_template() const override { return war_helicopter; }
};

}  // namespace game
