#pragma once
// The skeleton: shuffles about until it sees the player, then runs at them. No shot; it hurts by
// touch only. Its eight clips follow its heading and whether it moved this update.
#include <string>

#include "game/enemies/wandering_enemy.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class Skeleton : public WanderingEnemy {
 public:
  static constexpr WanderCycle WANDER{1.4, 2.3, 2.5, 4.0};

  Skeleton();

  double run_speed = 70.0;
  td::Ref<td::AnimationPlayer> animation_player;  // own child "AnimationPlayer"

  // "Walk" or "Standard" followed by the heading's dominant direction.
  static std::string clip_for(bool walked, td::Vec2 heading);

  void _on_TouchHitbox_body_entered(td::Node* body_that_entered) override;
  void _physics_process(double dt) override;

 protected:
  void start_up() override;
  td::AnimationPlayer* clip_player() const override;
};

}  // namespace game
