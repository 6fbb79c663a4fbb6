#include "game/enemies/shotgun_agent.hpp"

#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot.hpp"

namespace game {

ShotgunAgent::ShotgunAgent() : WanderingEnemy("ShotgunAgent") {
  max_health = enemy_stats::SHOTGUN_AGENT_MAX_HEALTH;
  walk_speed = 20.0;
}

td::AnimationPlayer* ShotgunAgent::clip_player() const { return animation_player.get(); }

void ShotgunAgent::start_up() {
  animation_player = get_node_as<td::AnimationPlayer>("Body/AnimationPlayer");
  gun_sprite = get_node_as<td::Sprite>("GunSprite");
  bullet_spawn_point = get_node_as<td::Node2D>("GunSprite/BulletSpawnPoint");
  shotgun_sound = get_node_as<td::AudioStreamPlayer>("ShotgunSound");
  reload_sound = get_node_as<td::AudioStreamPlayer>("ReloadSound");
  timer_to_play_reload_sound = get_node_as<td::Timer>("TimerToPlayReloadSound");
  if (td::Timer* t = timer_to_play_reload_sound.get()) {
    t->one_shot = true;
    t->timeout.connect(this, [this] { _on_TimerToPlayReloadSound_timeout(); });
  }
  td::Rng& rng = get_tree()->rng;
  current_fire_cooldown = rng.randf_range(3.0, 4.0);
  current_walk_cooldown = rng.randf_range(2.0, 4.0);
}

void ShotgunAgent::_physics_process(double dt) {
  if (has_died) return;
  td::Sprite* gun = gun_sprite.get();
  td::Node2D* muzzle = bullet_spawn_point.get();
  apply_facing_rule(global_position());
  if (gun && muzzle) apply_gun_rule(*gun, *muzzle, SHOTGUN_GUN);
  current_fire_cooldown -= dt;
  if (is_seeing_player && current_fire_cooldown <= 0.0) fire();
  wander_cycle(dt, WANDER, "Stand", "Walk");
  if (gun && muzzle_flash_left_ > 0.0) {
    muzzle_flash_left_ -= dt;
    gun->frame = muzzle_flash_left_ <= 0.0 ? 0 : (muzzle_flash_left_ > enemy_stats::GUN_FLASH_TIME * 0.5 ? 1 : 2);
  }
  knockback_step(dt);
  death_check();
}

void ShotgunAgent::fire() {
  current_fire_cooldown = get_tree()->rng.randf_range(2.5, 3.5);
  if (td::AudioStreamPlayer* s = shotgun_sound.get()) s->play();
  if (td::Timer* t = timer_to_play_reload_sound.get()) t->start(current_fire_cooldown * 0.5);
  td::Node2D* muzzle = bullet_spawn_point.get();
  const td::Vec2 from = muzzle ? muzzle->global_position() : global_position();
  const PlayerCharacter* p = player.get();
  const td::Vec2 heading = p ? (p->global_position() - from).normalized() : (facing_direction - from).normalized();
  spawn_shot(get_parent(), super_bomb_scene, {.position = from, .direction = heading, .source = this},
             AddShot::Now);
  muzzle_flash_left_ = enemy_stats::GUN_FLASH_TIME;
}

void ShotgunAgent::_on_TimerToPlayReloadSound_timeout() {
  if (td::AudioStreamPlayer* s = reload_sound.get()) s->play();
}

}  // namespace game
