#pragma once
// The puff left where an enemy dies (and where a merchant arrives): plays "DeathAnim" once and
// frees itself when the clip ends.
#include <string>

#include "engine/sprite.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class DeathParticle : public td::Sprite {
 public:
  explicit DeathParticle(std::string name = "DeathParticle") : td::Sprite(std::move(name)) {}

  td::Ref<td::AnimationPlayer> animation_player;  // child "AnimationPlayer"

  void _ready() override;
  void _on_AnimationPlayer_animation_finished(const std::string& clip);
};

}  // namespace game
