/*
 * Wanders and attacks on a cooldown like its parent slime, with the clip asked for in the update
 * and the shots spawned in small_slime_attack. Its death takes one of two paths, chosen by the
 * mark the parent slime set when spawning it.
 */
#include "game/enemies/small_slime.hpp"

#include "game/data/enemy_kinds.hpp"
#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/shots/shot.hpp"

namespace game {

SmallSlime::SmallSlime() : WanderingEnemy(enemy_kinds::SMALL_SLIME) {
  walk_speed = 35.0;
}

td::AnimationPlayer* SmallSlime::clip_player() const { return animation_player.get(); }

void SmallSlime::start_up() {
  // Fixed rather than drawn: it can attack one second after entering if it sees the player by
  // then.
  current_fire_cooldown = 1.0;
  current_walk_cooldown = get_tree()->rng.randf_range(3.5, 5.0);
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
    ap->play("Standard");
  }
}

void SmallSlime::_physics_process(double dt) {
  if (has_died) return;
  apply_facing_rule(global_position());
  wander_cycle(dt, WANDER);
  // May fall far below zero while the player is out of sight; the next attack draws a fresh 5 to 7
  // s, so no attacks pile up.
  current_fire_cooldown -= dt;
  if (is_seeing_player && current_fire_cooldown <= 0.0) {
    ask_clip("Attack");
    current_fire_cooldown = get_tree()->rng.randf_range(5.0, 7.0);
  }
  knockback_step(dt);
  death_check();
}

void SmallSlime::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Attack") ask_clip("Standard");
}

void SmallSlime::small_slime_attack() {
  if (has_died) return;
  if (AudioManager* am = globals(*this).audio_manager) am->play_slime_attack();
  td::Vec2 here = global_position();
  td::Vec2 toward = (facing_direction - here).normalized();
  // Two shots 0.2 rad either side of the facing line, which leaves the line itself open.
  for (double turn : {-0.2, 0.2})
    spawn_shot(get_parent(), bullet_scene, {.position = here, .direction = toward.rotated(turn)}, AddShot::Now);
}

void SmallSlime::small_slime_death() {
  // The marked slime takes the common enemy death; the others only show the particle, play the
  // sound and go.
  if (is_real_slime) {
    death();
    return;
  }
  instantiate_death_particle();
  if (AudioManager* am = globals(*this).audio_manager) am->play_enemy_death();
  queue_free();
}

}  // namespace game
