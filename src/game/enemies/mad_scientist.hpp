#pragma once
// The mad scientist of the Laboratory (also met in the Haunted Woods): wanders like the agent and,
// while he sees the player with his cooldown run out, braces for a charged shot of his ray gun, a
// homing science bullet. His pause stands still while he attacks; an attack begun while he is
// still walking restarts every update, so he jitters in place until the walk runs out.
#include <string>

#include "game/data/enemy_stats.hpp"
#include "game/enemies/wandering_enemy.hpp"

namespace td {
class AnimatedSprite;
class AnimationPlayer;
class Node2D;
class Sprite;
}  // namespace td

namespace game {

class MadScientist : public WanderingEnemy {
 public:
  static constexpr WanderCycle WANDER{1.0, 1.75, 2.5, 4.0};
  static constexpr double SPREAD = 0.27;  // radians either side of the line to the player

  MadScientist();

  bool is_attacking = false;
  std::string bullet_scene{enemy_stats::MAD_SCIENTIST_BULLET};

  td::Ref<td::AnimationPlayer> animation_player;  // "Body/AnimationPlayer"
  td::Ref<td::Sprite> gun_sprite;                 // "GunSprite"
  td::Ref<td::Node2D> bullet_spawn_point;         // "GunSprite/BulletSpawnPoint"
  td::Ref<td::AnimationPlayer> gun_player;        // "GunSprite/AnimationPlayer"
  td::Ref<td::AnimatedSprite> charging_effect;    // "ChargingEffect"

  // Called by the body's "Attack" clip: the charge begins, then the shot leaves.
  void spawn_charge_particle_effects();
  void shoot();

  void _on_AnimationPlayer_animation_finished(const std::string& clip);
  void _on_GunAnimationPlayer_animation_finished(const std::string& clip);
  void _on_ChargingEffect_animation_finished(const std::string& animation);

  void _physics_process(double dt) override;

 protected:
  void start_up() override;
  td::AnimationPlayer* clip_player() const override;
};

}  // namespace game
