#pragma once
// An extra life (embryo): always taken, one more life. Creeps out of walls and merchants.
#include "game/items/pickup.hpp"

namespace game {

class EmbryoPickup : public Pickup {
 public:
  EmbryoPickup();

  void _on_EmbryoPickup_body_entered(td::Node* body);
  void _on_EmbryoPickup_body_exited(td::Node* body);

  void _ready() override;
};

}  // namespace game
