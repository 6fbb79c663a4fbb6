#pragma once
// The freezing bubble: a bubble whose touch freezes the player.
#include "game/shots/bubble.hpp"

namespace game {

class IceBubble : public Bubble {
 public:
  IceBubble() : Bubble("IceBubble", true) {}
};

}  // namespace game
