#pragma once
// The shotgun agent: a slow, heavy gunman who lobs a super bomb at the player on his cooldown
// while he sees him, and racks the gun half a cooldown later, so the reload is heard as the
// warning of the next throw.
#include <string>

#include "game/data/enemy_stats.hpp"
#include "game/enemies/wandering_enemy.hpp"

namespace td {
class AnimationPlayer;
class AudioStreamPlayer;
class Node2D;
class Sprite;
class Timer;
}  // namespace td

namespace game {

class ShotgunAgent : public WanderingEnemy {
 public:
  static constexpr WanderCycle WANDER{1.0, 1.75, 2.5, 4.0};

  ShotgunAgent();

  std::string super_bomb_scene{enemy_stats::SHOTGUN_AGENT_BOMB};

  td::Ref<td::AnimationPlayer> animation_player;     // "Body/AnimationPlayer"
  td::Ref<td::Sprite> gun_sprite;                    // "GunSprite"
  td::Ref<td::Node2D> bullet_spawn_point;            // "GunSprite/BulletSpawnPoint"
  td::Ref<td::AudioStreamPlayer> shotgun_sound;      // "ShotgunSound"
  td::Ref<td::AudioStreamPlayer> reload_sound;       // "ReloadSound"
  td::Ref<td::Timer> timer_to_play_reload_sound;     // "TimerToPlayReloadSound"

  void _physics_process(double dt) override;
  void _on_TimerToPlayReloadSound_timeout();

 protected:
  void start_up() override;
  td::AnimationPlayer* clip_player() const override;

 private:
  void fire();
  double muzzle_flash_left_ = 0.0;
};

}  // namespace game
