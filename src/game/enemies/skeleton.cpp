/*
 * Switches between the shared wander cycle and a straight run at the player, and picks the clip
 * from the resulting heading after the move.
 */
#include "game/enemies/skeleton.hpp"

#include <cmath>

#include "game/data/enemy_kinds.hpp"
#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/enemy_stats.hpp"
#include "game/player/player_character.hpp"

namespace game {

Skeleton::Skeleton() : WanderingEnemy(enemy_kinds::SKELETON) {
  walk_speed = 20.0;
}

td::AnimationPlayer* Skeleton::clip_player() const { return animation_player.get(); }

void Skeleton::start_up() {
  // Starts the cycle in a pause. With both cycle timers at zero neither step would run and it
  // would stand until it saw the player.
  current_walk_cooldown = get_tree()->rng.randf_range(2.0, 4.0);
}

std::string Skeleton::clip_for(bool walked, td::Vec2 heading) {
  std::string name = walked ? "Walk" : "Standard";
  // Ties go to the vertical, so (0.5, 0.5) gives "Down"; the zero heading of a pause gives "Up".
  if (std::abs(heading.x) > std::abs(heading.y)) name += heading.x > 0.0 ? "Right" : "Left";
  else name += heading.y > 0.0 ? "Down" : "Up";
  return name;
}

void Skeleton::_physics_process(double dt) {
  if (has_died) return;
  bool walked = false;
  const PlayerCharacter* p = player.get();
  if (!is_seeing_player) {
    walked = wander_cycle(dt, WANDER);
  } else if (p) {
    // Overwrites the wander heading, so a walk cut short by the chase goes on along the last chase
    // line.
    current_walk_direction = (p->global_position() - global_position()).normalized();
    move_and_slide(current_walk_direction * run_speed);
    walked = true;
  }
  knockback_step(dt);
  ask_clip(clip_for(walked, current_walk_direction));
  death_check();
}

void Skeleton::_on_TouchHitbox_body_entered(td::Node* body_that_entered) {
  if (auto* who = dynamic_cast<PlayerCharacter*>(body_that_entered)) touched_by_player(*who);
}

}  // namespace game
