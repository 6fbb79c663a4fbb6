#pragma once
// The freezing bubble: a bubble whose touch freezes the player. Only numbers and a look: its
// template is a row of data/enemy_shot_rows.hpp; the name stays for the code that looks for it.
#include "game/shots/bubble.hpp"

namespace game {

class IceBubble : public Bubble {
 public:
  IceBubble() : Bubble("IceBubble", true) {}
};

}  // namespace game
