#pragma once
// The walking head of the Haunted Woods: a fast head on stubby legs that marches at the player
// along the grid axes, turning back at whatever it bumps into. No shot; it hurts by touch only.
#include <string_view>

#include "game/enemies/enemy.hpp"

namespace td {
class AnimationPlayer;
class Timer;
}  // namespace td

namespace game {

class WalkingHead : public Enemy {
 public:
  WalkingHead();

  double walk_speed = 150.0;
  td::Vec2 direction{0.0, 1.0};  // always right, left, down or up

  td::Ref<td::AnimationPlayer> animation_player;  // "Body/AnimationPlayer"
  td::Ref<td::Timer> change_direction_timer;      // "ChangeDirectionTimer"

  // "Up", "Down", "Right" or "Left" for a marching heading.
  static std::string_view clip_for(td::Vec2 heading);

  void _on_ChangeDirectionTimer_timeout();
  void _physics_process(double dt) override;

 protected:
  void start_up() override;
};

}  // namespace game
