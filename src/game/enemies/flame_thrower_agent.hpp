#pragma once
// The flamethrower agent of the Haunted Woods: a slow gunman in a fire suit who wanders while the
// player is out of sight and, while he sees the player, plods toward them to 90 pixels and sprays
// a stream of fire, ten puffs a second, his flame roaring exactly as long. Nothing pushes him back.
#include <string>

#include "game/data/enemy_stats.hpp"
#include "game/enemies/wandering_enemy.hpp"

namespace td {
class AnimationPlayer;
class AudioStreamPlayer;
class Node2D;
class Sprite;
}  // namespace td

namespace game {

inline constexpr GunPlacement FLAME_THROWER_GUN{{4.0, 5.0}, {13.0, -2.0}, {13.0, 2.0}};

// A child of the agent that runs while the game is paused (a menu, a power-up choice, a boss
// intro, the death screen) and silences his looped roar then: his own step, which stops it when he
// loses sight of the player, does not run in a pause. His next step starts it again.
class RoarPauseGuard : public td::Node {
 public:
  RoarPauseGuard();
  void _process(double dt) override;
};

class FlameThrowerAgent : public WanderingEnemy {
 public:
  static constexpr WanderCycle WANDER{1.4, 2.3, 2.5, 4.0};
  static constexpr double FIRE_INTERVAL = 0.1;  // seconds between two puffs
  static constexpr double SPREAD = 0.1;         // radians either side of the line to the player
  static constexpr double COOLDOWN_SLACK = 1e-9;

  FlameThrowerAgent();

  double run_speed = 35.0;               // approach speed
  double range_to_stop_walking = 90.0;   // it stops approaching this close
  std::string fire_scene{enemy_stats::FLAME_THROWER_FIRE};

  td::Ref<td::AnimationPlayer> animation_player;      // "Body/AnimationPlayer"
  td::Ref<td::Sprite> gun_sprite;                     // "GunSprite"
  td::Ref<td::Node2D> bullet_spawn_point;             // "GunSprite/BulletSpawnPoint"
  td::Ref<td::AudioStreamPlayer> flame_thrower_sound; // "FlameThrowerSound"

  void _physics_process(double dt) override;

 protected:
  void start_up() override;
  td::AnimationPlayer* clip_player() const override;

 private:
  void spray();
};

}  // namespace game
