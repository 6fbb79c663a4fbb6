#pragma once
// A mana potion: fills the special meter by 100 times the player's special multiplier, and is used up even on a full meter. Creeps out of walls only.
#include "game/items/pickup.hpp"

namespace game {

class ManaPotionPickup : public Pickup {
 public:
  ManaPotionPickup();

  void _on_ManaPotionPickup_body_entered(td::Node* body);
  void _on_ManaPotionPickup_body_exited(td::Node* body);

  void _ready() override;
};

}  // namespace game
