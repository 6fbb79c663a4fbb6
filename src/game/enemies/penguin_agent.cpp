#include "game/enemies/penguin_agent.hpp"

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/shots/shot.hpp"

namespace game {

PenguinAgent::PenguinAgent() : WanderingEnemy("PenguinAgent") {
  max_health = enemy_stats::PENGUIN_AGENT_MAX_HEALTH;
  walk_speed = 75.0;
}

td::AnimationPlayer* PenguinAgent::clip_player() const { return animation_player.get(); }

void PenguinAgent::start_up() {
  animation_player = get_node_as<td::AnimationPlayer>("Body/AnimationPlayer");
  gun_sprite = get_node_as<td::Sprite>("GunSprite");
  bullet_spawn_point = get_node_as<td::Node2D>("GunSprite/BulletSpawnPoint");
  td::Rng& rng = get_tree()->rng;
  current_fire_cooldown = rng.randf_range(3.0, 4.0);
  current_walk_cooldown = rng.randf_range(2.0, 4.0);
}

void PenguinAgent::_physics_process(double dt) {
  if (has_died) return;
  td::Sprite* gun = gun_sprite.get();
  td::Node2D* muzzle = bullet_spawn_point.get();
  apply_facing_rule(gun ? gun->global_position() : global_position());
  if (gun && muzzle) apply_gun_rule(*gun, *muzzle, AGENT_GUN);
  wander_cycle(dt, WANDER, "Stand", "Walk");
  current_fire_cooldown -= dt;
  if (is_seeing_player && current_fire_cooldown <= 0.0) fire();
  if (gun && muzzle_flash_left_ > 0.0) {
    muzzle_flash_left_ -= dt;
    gun->frame = muzzle_flash_left_ <= 0.0 ? 0 : (muzzle_flash_left_ > enemy_stats::GUN_FLASH_TIME * 0.5 ? 1 : 2);
  }
  knockback_step(dt);
  death_check();
}

void PenguinAgent::fire() {
  td::Rng& rng = get_tree()->rng;
  current_fire_cooldown = rng.randf_range(3.5, 5.5);
  if (AudioManager* am = globals(*this).audio_manager) am->play_bubble_sound();
  td::Node2D* muzzle = bullet_spawn_point.get();
  const td::Vec2 from = muzzle ? muzzle->global_position() : global_position();
  const td::Vec2 toward = (facing_direction - from).normalized();
  for (int i = 0; i < FAN_SHOTS; ++i) {
    const double k = rng.randf_range(0.6, 1.4);
    spawn_shot(get_parent(), bullet_scene, {.position = from, .direction = toward.rotated(-0.3 + i * 0.15 * k)});
  }
  muzzle_flash_left_ = enemy_stats::GUN_FLASH_TIME;
}

}  // namespace game
