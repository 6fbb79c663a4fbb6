#pragma once
// What the agents who carry a gun share: the body's clip player, the gun and its muzzle, the
// cooldowns drawn on start-up, the update (facing, gun placement, wander cycle, fire cooldown,
// muzzle flash, knock-back) and the muzzle flash itself. Each kind says what a shot is.
#include <string>

#include "game/data/enemy_stats.hpp"
#include "game/enemies/wandering_enemy.hpp"

namespace td {
class AnimationPlayer;
class Node2D;
class Sprite;
}  // namespace td

namespace game {

class GunAgent : public WanderingEnemy {
 public:
  static constexpr WanderCycle WANDER{1.0, 1.75, 2.5, 4.0};

  td::Ref<td::AnimationPlayer> animation_player;  // "Body/AnimationPlayer"
  td::Ref<td::Sprite> gun_sprite;                 // "GunSprite"
  td::Ref<td::Node2D> bullet_spawn_point;         // "GunSprite/BulletSpawnPoint"

  void _physics_process(double dt) override;

 protected:
  // How a kind holds his gun and when, within an update, he fires.
  struct GunHandling {
    GunPlacement gun = AGENT_GUN;
    bool faces_from_gun = true;         // the facing rule is taken around the gun, not the body
    bool fires_before_walking = false;  // the shot comes before this update's wander step
  };

  GunAgent(const EnemyKind& kind, const GunHandling& handling) : WanderingEnemy(kind), handling_(handling) {}

  // Finds the body's clip player, the gun and its muzzle, then draws the first fire and walk
  // cooldowns.
  void start_up() override;
  td::AnimationPlayer* clip_player() const override;

  // Fires once the cooldown has run out while the player is seen; sets the next cooldown.
  virtual void fire() = 0;
  // Where a shot leaves: the muzzle, or the agent himself when he has none.
  td::Vec2 muzzle_position() const;
  // Starts the gun's flash frames.
  void flash_muzzle() { muzzle_flash_left_ = enemy_stats::GUN_FLASH_TIME; }

 private:
  GunHandling handling_;
  double muzzle_flash_left_ = 0.0;
};

}  // namespace game
