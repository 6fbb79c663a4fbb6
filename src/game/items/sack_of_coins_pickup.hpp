#pragma once
// A sack of ten coins. On a bonus level it falls down the screen with the rain of sacks and is
// gone once it has passed the bottom; elsewhere it lies still. It never creeps out of walls.
#include "engine/area.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class PlayerCharacter;

class SackOFCoinsPickup : public td::Area2D {
 public:
  static constexpr double FREED_AT_Y = 300.0;  // just below the bonus level's screen
  static constexpr int COINS = 10;

  SackOFCoinsPickup();

  double vertical_speed = -200.0;  // along the upward direction: negative falls
  td::Ref<PlayerCharacter> player;

  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"

  void _on_SackOFCoinsPickup_body_entered(td::Node* body);

  void _ready() override;
  void _process(double dt) override;
};

}  // namespace game
