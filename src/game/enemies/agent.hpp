#pragma once
// The agent: a gunman in a suit who wanders at a brisk walk and, while he sees the player, fires
// an aimed round on his cooldown, a little off the line. His gun follows his facing point.
#include <string>

#include "game/data/enemy_stats.hpp"
#include "game/enemies/wandering_enemy.hpp"

namespace td {
class AnimationPlayer;
class Node2D;
class Sprite;
}  // namespace td

namespace game {

class Agent : public WanderingEnemy {
 public:
  static constexpr WanderCycle WANDER{1.0, 1.75, 2.5, 4.0};

  Agent();

  std::string bullet_scene{enemy_stats::AGENT_BULLET};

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
