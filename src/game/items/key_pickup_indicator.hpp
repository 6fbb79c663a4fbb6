#pragma once
// An arrow at the edge of the player's surroundings that points at the level's key while the key
// lies far away. It hangs under an object centred on the player.
#include "engine/sprite.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class PlayerCharacter;

class KeyPickupIndicator : public td::Sprite {
 public:
  static constexpr double SHOW_BEYOND = 200.0;  // pixels between player and key
  static constexpr double RING_RADIUS = 150.0;  // pixels from the parent's origin

  KeyPickupIndicator();

  td::Ref<PlayerCharacter> player;  // the first PlayerCharacter, taken once at the start

  td::Ref<td::Sprite> arrow;                      // "Arrow"
  td::Ref<td::AnimationPlayer> animation_player;  // "AnimationPlayer", clip "Default"

  void _ready() override;
  void _process(double dt) override;
};

}  // namespace game
