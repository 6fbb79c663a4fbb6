#pragma once
// A coin lying in the level: announces itself as it appears, spins, and is always taken. Creeps out of walls and merchants.
#include "game/items/pickup.hpp"

namespace game {

class CoinPickup : public Pickup {
 public:
  CoinPickup();

  void _on_CoinPickup_body_entered(td::Node* body);
  void _on_CoinPickup_body_exited(td::Node* body);

  void _ready() override;
};

}  // namespace game
