#pragma once
// One of the four slimes a dying slime leaves. Only the one marked real counts as the kill, so a
// slime and its brood make one kill with one chance of a drop.
#include <string>

#include "game/data/enemy_stats.hpp"
#include "game/enemies/wandering_enemy.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class SmallSlime : public WanderingEnemy {
 public:
  static constexpr WanderCycle WANDER{1.0, 1.75, 3.5, 5.0};

  SmallSlime();

  std::string bullet_scene{enemy_stats::SMALL_SLIME_BULLET};
  bool is_real_slime = false;

  td::Ref<td::AnimationPlayer> animation_player;  // "Body/AnimationPlayer"

  void small_slime_attack();
  void small_slime_death();
  void _on_AnimationPlayer_animation_finished(const std::string& clip);

  void _physics_process(double dt) override;

 protected:
  void start_up() override;
  void run_death_routine() override { small_slime_death(); }
  td::AnimationPlayer* clip_player() const override;
};

}  // namespace game
