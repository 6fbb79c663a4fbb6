/*
 * Runs a wandering agent whose attack lasts as long as a body clip. When the cooldown has run out
 * with the player in sight, the update starts "Attack" on both the body and the gun. The charge
 * effect and the shot are separate methods that the update does not call. The end of the body clip
 * finishes the attack and draws new fire and walk cooldowns; until then is_attacking keeps the
 * wander cycle held.
 */
#include "game/enemies/mad_scientist.hpp"

#include "game/data/enemy_kinds.hpp"
#include "engine/animated_sprite.hpp"
#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/shots/shot.hpp"

namespace game {

MadScientist::MadScientist() : WanderingEnemy(enemy_kinds::MAD_SCIENTIST) {
  walk_speed = 75.0;
}

td::AnimationPlayer* MadScientist::clip_player() const { return animation_player.get(); }

void MadScientist::start_up() {
  td::Rng& rng = get_tree()->rng;
  current_fire_cooldown = rng.randf_range(0.5, 1.5);
  current_walk_cooldown = rng.randf_range(2.0, 4.0);
  if (td::AnimationPlayer* ap = animation_player.get())
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
  if (td::AnimationPlayer* gp = gun_player.get()) {
    gp->animation_finished.connect(this, [this](const std::string& c) { _on_GunAnimationPlayer_animation_finished(c); });
    gp->play("Idle");
  }
  if (td::AnimatedSprite* fx = charging_effect.get())
    fx->animation_finished.connect(this, [this](const std::string& a) { _on_ChargingEffect_animation_finished(a); });
}

void MadScientist::_physics_process(double dt) {
  if (has_died) return;
  td::Sprite* gun = gun_sprite.get();
  td::Node2D* muzzle = bullet_spawn_point.get();
  apply_facing_rule(gun ? gun->global_position() : global_position());
  if (gun && muzzle) apply_gun_rule(*gun, *muzzle, AGENT_GUN);
  // The charge gathers at the muzzle wherever the gun points.
  if (td::AnimatedSprite* fx = charging_effect.get(); fx && muzzle) fx->position = muzzle->global_position() - global_position();
  wander_cycle(dt, WANDER, "Stand", "Walk", is_attacking ? Pausing::Held : Pausing::Runs);
  // The cooldown stays at or below zero through the attack; the end of the body's "Attack" clip
  // draws the next one.
  current_fire_cooldown -= dt;
  if (is_seeing_player && current_fire_cooldown <= 0.0) {
    is_attacking = true;
    // Clears any heading the wander cycle has just set, since that ran earlier in this update.
    current_walk_direction = {};
    ask_clip("Attack");
    if (td::AnimationPlayer* gp = gun_player.get()) gp->play("Attack");
  }
  knockback_step(dt);
  death_check();
}

void MadScientist::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  // The end of any other body clip must not reset the cooldowns or end an attack.
  if (clip != "Attack") return;
  td::Rng& rng = get_tree()->rng;
  current_fire_cooldown = rng.randf_range(0.5, 1.5);
  is_attacking = false;
  current_walk_cooldown = rng.randf_range(1.5, 2.4);
}

// Whichever gun clip ends, the gun falls back to "Idle".
void MadScientist::_on_GunAnimationPlayer_animation_finished(const std::string& /*clip*/) {
  if (td::AnimationPlayer* gp = gun_player.get()) gp->play("Idle");
}

void MadScientist::_on_ChargingEffect_animation_finished(const std::string& animation) {
  if (animation != "Charge") return;
  if (td::AnimatedSprite* fx = charging_effect.get()) fx->play("Stop");
}

void MadScientist::spawn_charge_particle_effects() {
  if (has_died) return;
  if (td::AnimatedSprite* fx = charging_effect.get()) fx->play("Charge");
  if (AudioManager* am = globals(*this).audio_manager) am->play_charge_sound();
}

void MadScientist::shoot() {
  // Checked here as well as in the update, since this is called from outside it and death can come
  // between the start of the attack and the shot.
  if (has_died) return;
  if (AudioManager* am = globals(*this).audio_manager) am->play_science_bullet();
  const td::Node2D* muzzle = bullet_spawn_point.get();
  const td::Vec2 from = muzzle ? muzzle->global_position() : global_position();
  // facing_direction is used as a point in global coordinates, not a heading: subtracting the
  // muzzle position gives the line of fire. With the muzzle at (100, 50) and the point at (200,
  // 50), the heading is (1, 0) before the spread turns it.
  const double spread = get_tree()->rng.randf_range(-SPREAD, SPREAD);
  // The science bullet's travelling centre starts where the shot does.
  spawn_shot(get_parent(), bullet_scene, {.position = from, .direction = (facing_direction - from).normalized().rotated(spread)});
}

}  // namespace game
