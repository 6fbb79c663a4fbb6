#include "game/enemies/agent.hpp"

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/shots/shot.hpp"

namespace game {

Agent::Agent() : WanderingEnemy("Agent") {
  max_health = enemy_stats::AGENT_MAX_HEALTH;
  walk_speed = 75.0;
}

td::AnimationPlayer* Agent::clip_player() const { return animation_player.get(); }

void Agent::start_up() {
  animation_player = get_node_as<td::AnimationPlayer>("Body/AnimationPlayer");
  gun_sprite = get_node_as<td::Sprite>("GunSprite");
  bullet_spawn_point = get_node_as<td::Node2D>("GunSprite/BulletSpawnPoint");
  td::Rng& rng = get_tree()->rng;
  current_fire_cooldown = rng.randf_range(3.0, 4.0);
  current_walk_cooldown = rng.randf_range(2.0, 4.0);
}

void Agent::_physics_process(double dt) {
  if (has_died) return;
  td::Sprite* gun = gun_sprite.get();
  td::Node2D* muzzle = bullet_spawn_point.get();
  apply_facing_rule(gun ? gun->global_position() : global_position());
  if (gun && muzzle) apply_gun_rule(*gun, *muzzle);
  wander_cycle(dt, WANDER, "Stand", "Walk");
  current_fire_cooldown -= dt;
  if (is_seeing_player && current_fire_cooldown <= 0.0) fire();
  if (gun && muzzle_flash_left_ > 0.0) {
    muzzle_flash_left_ -= dt;
    // Frames 1 and 2 of the gun sheet are the flash, each for half of its time.
    gun->frame = muzzle_flash_left_ <= 0.0 ? 0 : (muzzle_flash_left_ > enemy_stats::GUN_FLASH_TIME * 0.5 ? 1 : 2);
  }
  knockback_step(dt);
  death_check();
}

void Agent::fire() {
  td::Rng& rng = get_tree()->rng;
  current_fire_cooldown = rng.randf_range(1.5, 2.2);
  if (AudioManager* am = globals(*this).audio_manager) am->play_agent_fire();
  td::Node2D* muzzle = bullet_spawn_point.get();
  td::Vec2 from = muzzle ? muzzle->global_position() : global_position();
  double spread = rng.randf_range(-0.27, 0.27);
  td::Vec2 heading = (facing_direction - from).normalized().rotated(spread);
  spawn_shot(get_parent(), bullet_scene, {.position = from, .direction = heading});
  muzzle_flash_left_ = enemy_stats::GUN_FLASH_TIME;
}

}  // namespace game
