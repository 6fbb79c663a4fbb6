/*
 * Switches between marching and throwing in the fixed-rate update. Sight of the player runs
 * attack_cooldown down and starts the throw; the end of the ThrowBomb clip brings the walk back.
 * The retarget timer works apart from both and turns the heading toward the player even while he
 * is out of sight. The bomb itself comes from throw_bomb, not from the attack state.
 */
#include "game/enemies/bomb_maniac.hpp"

#include "game/data/enemy_kinds.hpp"
#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/enemies/axis_march.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot.hpp"

namespace game {

BombManiac::BombManiac() : Enemy(enemy_kinds::BOMB_MANIAC) {}

void BombManiac::start_up() {
  td::Rng& rng = get_tree()->rng;
  attack_cooldown = rng.randf_range(ATTACK_COOLDOWN_MIN, ATTACK_COOLDOWN_MAX);
  if (td::AnimationPlayer* ap = animation_player.get())
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
  if (td::Timer* t = change_direction_timer.get()) {
    t->one_shot = true;
    t->timeout.connect(this, [this] { _on_ChangeDirectionTimer_timeout(); });
    axis_march::restart_retarget_timer(*t, rng);
  }
}

void BombManiac::_physics_process(double dt) {
  if (has_died) return;
  // The state runs before the countdown, so a throw decided below starts in the next update.
  // During it, attack redraws the wait each time before dt is taken off, which keeps the count
  // from running out again.
  if (current_state == "walk") walk(dt);
  else if (current_state == "attack") attack(dt);
  const PlayerCharacter* p = player.get();
  if (is_seeing_player && p) {
    // A point, not a heading: out of sight he goes on facing the place where he last saw the
    // player.
    facing_direction = p->global_position();
    attack_cooldown -= dt;
    if (attack_cooldown <= 0.0) current_state = "attack";
  }
  if (td::Sprite* b = body.get()) {
    const double here = global_position().x;
    if (facing_direction.x < here) b->flip_h = true;
    else if (facing_direction.x > here) b->flip_h = false;
  }
  knockback_step(dt);
  death_check();
}

void BombManiac::walk(double dt) {
  axis_march::march(*this, direction, walk_speed, dt);
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Walk");
}

void BombManiac::attack(double /*dt*/) {
  // Standing still; each update of the state draws the next wait anew, so the last draw counts.
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("ThrowBomb");
  attack_cooldown = get_tree()->rng.randf_range(ATTACK_COOLDOWN_MIN, ATTACK_COOLDOWN_MAX);
}

void BombManiac::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "ThrowBomb") current_state = "walk";
}

void BombManiac::_on_ChangeDirectionTimer_timeout() {
  if (const PlayerCharacter* p = player.get()) direction = axis_march::heading_toward(global_position(), p->global_position());
  // The timer is one shot: without this restart the heading would be aimed just once.
  if (td::Timer* t = change_direction_timer.get()) axis_march::restart_retarget_timer(*t, get_tree()->rng);
}

void BombManiac::throw_bomb() {
  if (has_died) return;
  // Dropped in place: no speed, so it stays where he stood.
  spawn_shot(get_parent(), bomb_scene,
             {.position = global_position(), .direction = {0.0, 1.0}, .damage = 1, .speed = 0.0, .source = this});
}

void BombManiac::play_backpack_sound() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_backpack_sound();
}

}  // namespace game
