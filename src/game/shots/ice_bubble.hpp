#pragma once
// The freezing bubble: a bubble whose touch freezes the player. Only a setting and a look
// (ICE_BUBBLE_LOOK); the name stays for the code that looks for it among the shots.
#include "game/shots/bubble.hpp"

namespace game {

class IceBubble : public Bubble {
 public:
  IceBubble() : Bubble("IceBubble", true) {}
};

}  // namespace game
