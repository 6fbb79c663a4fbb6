#pragma once
// The power-up box (chest): touching it opens the player's three-way power-up choice. Creeps out of walls only; one inside a merchant stays put.
#include "game/items/pickup.hpp"

namespace game {

class PowerUpPickup : public Pickup {
 public:
  PowerUpPickup();

  void _on_PowerUpPickup_body_entered(td::Node* body);
  void _on_PowerUpPickup_body_exited(td::Node* body);

  void _ready() override;
};

}  // namespace game
