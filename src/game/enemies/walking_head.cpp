/*
 * Marches along one axis at a time and re-aims at the player whenever its timer runs out, with the
 * clip following the current heading.
 */
#include "game/enemies/walking_head.hpp"

#include "game/data/enemy_kinds.hpp"
#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "game/data/enemy_stats.hpp"
#include "game/enemies/axis_march.hpp"
#include "game/player/player_character.hpp"

namespace game {

WalkingHead::WalkingHead() : Enemy(enemy_kinds::WALKING_HEAD) {}

void WalkingHead::start_up() {
  if (td::Timer* t = change_direction_timer.get()) {
    // One-shot, so the march goes on re-aiming only because the timeout handler starts the timer
    // again.
    t->one_shot = true;
    t->timeout.connect(this, [this] { _on_ChangeDirectionTimer_timeout(); });
    axis_march::restart_retarget_timer(*t, get_tree()->rng);
  }
}

std::string_view WalkingHead::clip_for(td::Vec2 heading) {
  // The horizontal is tested first; a heading with no x and no upward y reads "Down".
  if (heading.x > 0.0) return "Right";
  if (heading.x < 0.0) return "Left";
  return heading.y < 0.0 ? "Up" : "Down";
}

void WalkingHead::_physics_process(double dt) {
  if (has_died) return;
  axis_march::march(*this, direction, walk_speed, dt);
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play(clip_for(direction));
  knockback_step(dt);
  death_check();
}

void WalkingHead::_on_ChangeDirectionTimer_timeout() {
  // Without a player the old heading stays, but the timer is still restarted so that aiming can
  // resume.
  if (const PlayerCharacter* p = player.get()) direction = axis_march::heading_toward(global_position(), p->global_position());
  if (td::Timer* t = change_direction_timer.get()) axis_march::restart_retarget_timer(*t, get_tree()->rng);
}

}  // namespace game
