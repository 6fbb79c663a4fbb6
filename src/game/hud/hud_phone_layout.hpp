#pragma once
// On phones the special bar gives way to the special button's ring; this lifts the counter row
// (coins, lives, key) into the bar's place so the display stays one tight block under the hearts.
#include "engine/node.hpp"

namespace game {

class HudPhoneLayout : public td::Node {
 public:
  static constexpr double LIFT = 14.0;  // the bar's row: from the counters' top to the bar's

  HudPhoneLayout() : td::Node("HudPhoneLayout") {}

  void _ready() override;
};

}  // namespace game
