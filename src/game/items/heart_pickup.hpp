#pragma once
// A heart lying in the level. It is taken only by a player short of a heart; at full health it stays, and a later touch can take it. Creeps out of walls and merchants.
#include "game/items/pickup.hpp"

namespace game {

class HeartPickup : public Pickup {
 public:
  HeartPickup();

  void _on_HeartPickup_body_entered(td::Node* body);
  void _on_HeartPickup_body_exited(td::Node* body);

  void _ready() override;
};

}  // namespace game
