/*
 * Moves in leaps: a random timer starts the jump clip, while actual motion is switched on and off
 * separately by allow_movement and forbid_movement. The physics step then applies knock-back and
 * the death check.
 */
#include "game/enemies/frog_enemy.hpp"

#include "game/data/enemy_kinds.hpp"
#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot.hpp"

namespace game {

FrogEnemy::FrogEnemy() : Enemy(enemy_kinds::FROG_ENEMY) {}

void FrogEnemy::start_up() {
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
    ap->play("Stand");
  }
}

void FrogEnemy::_physics_process(double dt) {
  if (has_died) return;
  if (is_seeing_player) {
    // Counts only while the player is seen; out of sight the remaining wait is kept, not
    // restarted.
    timer_to_next_jump -= dt;
    if (timer_to_next_jump <= 0.0) {
      timer_to_next_jump = get_tree()->rng.randf_range(JUMP_WAIT_MIN, JUMP_WAIT_MAX);
      // A leap under way runs on: the next one starts only after it has landed.
      if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Jump");
    }
  }
  // Does not depend on seeing the player, so a leap under way carries on out of sight, with its
  // direction taken anew each step.
  if (is_movement_allowed) {
    if (const PlayerCharacter* p = player.get())
      move_and_slide((p->global_position() - global_position()).normalized() * movement_speed);
  }
  knockback_step(dt);
  death_check();
}

void FrogEnemy::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip != "Jump") return;
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Stand");
}

void FrogEnemy::allow_movement() {
  if (has_died) return;
  if (AudioManager* am = globals(*this).audio_manager) am->play_frog_croak();
  is_movement_allowed = true;
}

void FrogEnemy::forbid_movement() { is_movement_allowed = false; }

void FrogEnemy::attack() {
  // Keeps a frog that has died but is not yet freed from shooting.
  if (has_died) return;
  const PlayerCharacter* p = player.get();
  if (!p) return;
  const td::Vec2 here = global_position();
  spawn_shot(get_parent(), super_bullet_scene, {.position = here, .direction = (p->global_position() - here).normalized()});
  if (AudioManager* am = globals(*this).audio_manager) am->play_slime_attack();
}

}  // namespace game
