#pragma once
// The key an enemy drops. It falls ("Drop"), then glows ("Standard") until the player walks over
// it. Dropped against a wall or a merchant, it drifts toward the player until it is clear, so a key
// is never lost inside the rock.
#include "engine/area.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class PlayerCharacter;

class KeyPickup : public td::Area2D {
 public:
  static constexpr double DRIFT_SPEED = 25.0;  // pixels per second out of a wall

  KeyPickup();

  bool is_inside_a_wall = false;
  td::Ref<PlayerCharacter> player;  // taken from the map generator when missing

  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"

  void play_drop_sound();
  void _on_KeyPickup_body_entered(td::Node* body);
  void _on_KeyPickup_body_exited(td::Node* body);

  void _ready() override;
  void _process(double dt) override;

  // The tile layer and the two merchants hold a key that lands on them.
  static bool is_wall_or_merchant(const td::Node* body);
};

}  // namespace game
