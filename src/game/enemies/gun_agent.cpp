/*
 * Runs the update shared by agents that carry a gun: turn, place the gun, wander, count down to a
 * shot, then apply knock-back and the death check. The shot itself is left to fire(), which has to
 * set the next cooldown, because nothing in the update does.
 */
#include "game/enemies/gun_agent.hpp"

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"

namespace game {

td::AnimationPlayer* GunAgent::clip_player() const { return animation_player.get(); }

void GunAgent::start_up() {
  td::Rng& rng = get_tree()->rng;
  current_fire_cooldown = rng.randf_range(3.0, 4.0);
  current_walk_cooldown = rng.randf_range(2.0, 4.0);
}

td::Vec2 GunAgent::muzzle_position() const {
  const td::Node2D* muzzle = bullet_spawn_point.get();
  return muzzle ? muzzle->global_position() : global_position();
}

void GunAgent::_physics_process(double dt) {
  if (has_died) return;
  td::Sprite* gun = gun_sprite.get();
  td::Node2D* muzzle = bullet_spawn_point.get();
  apply_facing_rule(gun && handling_.faces_from_gun ? gun->global_position() : global_position());
  if (gun && muzzle) apply_gun_rule(*gun, *muzzle, handling_.gun);
  if (!handling_.fires_before_walking) wander_cycle(dt, WANDER, "Stand", "Walk");
  // The cooldown keeps falling below zero while the player is out of sight, so an agent that has
  // waited long enough fires on the first update that sees the player.
  current_fire_cooldown -= dt;
  if (is_seeing_player && current_fire_cooldown <= 0.0) fire();
  if (handling_.fires_before_walking) wander_cycle(dt, WANDER, "Stand", "Walk");
  if (gun && muzzle_flash_left_ > 0.0) {
    muzzle_flash_left_ -= dt;
    // Frames 1 and 2 of the gun sheet are the flash, each for half of its time.
    gun->frame = muzzle_flash_left_ <= 0.0 ? 0 : (muzzle_flash_left_ > enemy_stats::GUN_FLASH_TIME * 0.5 ? 1 : 2);
  }
  knockback_step(dt);
  death_check();
}

}  // namespace game
