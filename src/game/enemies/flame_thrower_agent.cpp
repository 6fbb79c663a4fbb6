/*
 * Steers a gunman who either closes in and sprays or wanders, chosen anew each physics step by
 * whether he sees the player. The step poses the gun before spray reads the muzzle, and ends with
 * the death check. RoarPauseGuard covers the time when that step does not run.
 */
#include "game/enemies/flame_thrower_agent.hpp"

#include "game/data/enemy_kinds.hpp"
#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot.hpp"

namespace game {

RoarPauseGuard::RoarPauseGuard() : td::Node("RoarPauseGuard") { pause_mode = td::PauseMode::Process; }

void RoarPauseGuard::_process(double /*dt*/) {
  auto* agent = dynamic_cast<FlameThrowerAgent*>(get_parent());
  // The guard has to be a direct child of the agent, and acts only while the agent himself may not
  // process.
  if (!agent || agent->can_process()) return;
  if (td::AudioStreamPlayer* roar = agent->flame_thrower_sound.get(); roar && roar->is_playing()) roar->stop();
}

FlameThrowerAgent::FlameThrowerAgent() : WanderingEnemy(enemy_kinds::FLAME_THROWER_AGENT) {
  walk_speed = 20.0;
  current_fire_cooldown = FIRE_INTERVAL;
}

td::AnimationPlayer* FlameThrowerAgent::clip_player() const { return animation_player.get(); }

void FlameThrowerAgent::start_up() {
  current_walk_cooldown = get_tree()->rng.randf_range(2.0, 4.0);
}

void FlameThrowerAgent::_physics_process(double dt) {
  if (has_died) return;
  td::Sprite* gun = gun_sprite.get();
  td::Node2D* muzzle = bullet_spawn_point.get();
  apply_facing_rule(global_position());
  if (gun && muzzle) apply_gun_rule(*gun, *muzzle, FLAME_THROWER_GUN);
  // Runs down out of sight as well, so after a longer wander the first puff comes in the very step
  // he sees the player.
  current_fire_cooldown -= dt;
  td::AudioStreamPlayer* sound = flame_thrower_sound.get();
  const PlayerCharacter* p = player.get();
  const bool sees = is_seeing_player && p;
  if (sees) {
    if (sound && !sound->is_playing()) sound->play();
    // Within a hair of zero counts as run out: six ticks of 1/60 s leave 1e-17 of the 0.1 s, and
    // the stream must come ten puffs a second, not one every seventh tick.
    if (current_fire_cooldown <= COOLDOWN_SLACK) {
      // Set afresh, not added to, so a long wait yields one puff and no burst to catch up.
      current_fire_cooldown = FIRE_INTERVAL;
      spray();
    }
    const td::Vec2 to_player = p->global_position() - global_position();
    if (to_player.length() > range_to_stop_walking) {
      current_walk_direction = to_player.normalized();
      move_and_slide(current_walk_direction * run_speed);
      ask_clip("Walk");
    } else {
      ask_clip("Stand");
    }
  } else {
    if (sound) sound->stop();
    wander_cycle(dt, WANDER, "Stand", "Walk");
  }
  // Never pushed back: no knock-back step.
  death_check();
}

void FlameThrowerAgent::spray() {
  const td::Node2D* muzzle = bullet_spawn_point.get();
  const td::Vec2 from = muzzle ? muzzle->global_position() : global_position();
  const double spread = get_tree()->rng.randf_range(-SPREAD, SPREAD);
  // facing_direction is used as a point in the world, hence the subtraction of the muzzle
  // position. The spread turns the result by up to 0.1 radians, about 5.7 degrees, either way.
  spawn_shot(get_parent(), fire_scene, {.position = from, .direction = (facing_direction - from).normalized().rotated(spread)},
             AddShot::Now);
}

}  // namespace game
