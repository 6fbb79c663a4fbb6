#pragma once
// The penguin agent: a gunman who wanders like the agent and, while he sees the player, sprays
// a fan of six ice bubbles on a long cooldown. The fan starts a fixed step to one side and opens
// unevenly to the other, so no two volleys leave the same gaps.
#include <string>

#include "game/data/enemy_stats.hpp"
#include "game/enemies/wandering_enemy.hpp"

namespace td {
class AnimationPlayer;
class Node2D;
class Sprite;
}  // namespace td

namespace game {

class PenguinAgent : public WanderingEnemy {
 public:
  static constexpr WanderCycle WANDER{1.0, 1.75, 2.5, 4.0};
  static constexpr int FAN_SHOTS = 6;

  PenguinAgent();

  std::string bullet_scene{enemy_stats::PENGUIN_AGENT_BULLET};

  td::Ref<td::AnimationPlayer> animation_player;  // "Body/AnimationPlayer"
  td::Ref<td::Sprite> gun_sprite;                 // "GunSprite"
  td::Ref<td::Node2D> bullet_spawn_point;         // "GunSprite/BulletSpawnPoint"

  void _physics_process(double dt) override;

 protected:
  void start_up() override;
  td::AnimationPlayer* clip_player() const override;

 private:
  void fire();
  double muzzle_flash_left_ = 0.0;
};

}  // namespace game
