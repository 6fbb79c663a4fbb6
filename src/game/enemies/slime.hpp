#pragma once
// The green slime of the catacombs: wobbles about, spits a fan of four shots at the player it
// sees, and splits into four small slimes when it dies (one of which carries the kill).
#include <string>

#include "game/data/enemy_kinds.hpp"
#include "game/data/enemy_stats.hpp"
#include "game/enemies/wandering_enemy.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class Slime : public WanderingEnemy {
 public:
  static constexpr WanderCycle WANDER{1.0, 1.75, 3.5, 5.0};

  Slime();

  std::string bullet_scene{enemy_stats::SLIME_BULLET};
  std::string small_slime{enemy_kinds::SMALL_SLIME.scene};

  td::Ref<td::AnimationPlayer> animation_player;  // "Body/AnimationPlayer"

  void slime_attack();
  void slime_death();
  void _on_AnimationPlayer_animation_finished(const std::string& clip);

  void _physics_process(double dt) override;

 protected:
  void start_up() override;
  void run_death_routine() override { slime_death(); }
  td::AnimationPlayer* clip_player() const override;
};

}  // namespace game
