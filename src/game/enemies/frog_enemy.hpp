#pragma once
// The frog of the Haunted Woods: sits still until it sees the player, then leaps at them again and
// again, spitting a super bullet from the top of each leap. It moves only while in the air, and a
// leap once begun is finished toward the player even if the player has gone out of sight.
#include <string>

#include "game/data/enemy_stats.hpp"
#include "game/enemies/enemy.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class FrogEnemy : public Enemy {
 public:
  static constexpr double JUMP_WAIT_MIN = 0.5;  // seconds of sight between two asks for a leap
  static constexpr double JUMP_WAIT_MAX = 1.0;

  FrogEnemy();

  std::string super_bullet_scene{enemy_stats::FROG_BULLET};
  double movement_speed = 100.0;    // leap speed
  double timer_to_next_jump = 0.5;  // counts only while it sees the player
  bool is_movement_allowed = false; // in the air

  td::Ref<td::AnimationPlayer> animation_player;  // "Body/AnimationPlayer"

  // Called by the "Jump" clip: take-off, the spit, landing.
  void allow_movement();
  void attack();
  void forbid_movement();
  void _on_AnimationPlayer_animation_finished(const std::string& clip);

  void _physics_process(double dt) override;

 protected:
  void start_up() override;
};

}  // namespace game
