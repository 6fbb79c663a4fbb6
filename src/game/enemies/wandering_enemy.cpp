/*
 * Keeps the wander and facing state the walking kinds share. Two timers hand over to each other: a
 * pause running out draws a walk length, and a walk running out draws a pause. The walk heading
 * then feeds the facing point, which the gun rule reads, so facing should be set before the gun is
 * placed.
 */
#include "game/enemies/wandering_enemy.hpp"

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/player/player_character.hpp"

namespace game {

void WanderingEnemy::ask_clip(std::string_view name) {
  if (name.empty()) return;
  if (td::AnimationPlayer* ap = clip_player()) ap->play(name);
}

bool WanderingEnemy::wander_cycle(double dt, const WanderCycle& cycle, std::string_view pause_clip,
                                  std::string_view walk_clip, Pausing pausing) {
  td::Rng& rng = get_tree()->rng;
  bool slid = false;
  // Held freezes the pause but not a walk already under way.
  if (pausing == Pausing::Runs && current_walk_cooldown > 0.0) {
    current_walk_direction = {};
    current_walk_cooldown -= dt;
    ask_clip(pause_clip);
    if (current_walk_cooldown <= 0.0) current_walk_duration = rng.randf_range(cycle.walk_min, cycle.walk_max);
  }
  // Not an else: a pause that ends above starts its walk in the same update.
  if (current_walk_duration > 0.0) {
    // A zero heading marks a walk not yet begun; the pause clears it so that each walk draws a new
    // one.
    if (current_walk_direction == td::Vec2{}) {
      double x = rng.randf_range(-1.0, 1.0);
      double y = rng.randf_range(-1.0, 1.0);
      current_walk_direction = td::Vec2{x, y}.normalized();
      ask_clip(walk_clip);
    }
    move_and_slide(current_walk_direction * walk_speed);
    slid = true;
    current_walk_duration -= dt;
    if (current_walk_duration <= 0.0) current_walk_cooldown = rng.randf_range(cycle.pause_min, cycle.pause_max);
  }
  return slid;
}

void WanderingEnemy::apply_facing_rule(td::Vec2 reference_point) {
  const PlayerCharacter* p = player.get();
  if (is_seeing_player && p) {
    facing_direction = p->global_position();
  } else if (current_walk_direction.x < 0.0) {
    // Any point well to the side will do. With no sideways heading the previous point stays.
    facing_direction = reference_point + td::Vec2{-100.0, 0.0};
  } else if (current_walk_direction.x > 0.0) {
    facing_direction = reference_point + td::Vec2{100.0, 0.0};
  }
  if (td::Sprite* b = body.get()) {
    double here = global_position().x;
    if (facing_direction.x < here) b->flip_h = true;
    else if (facing_direction.x > here) b->flip_h = false;
  }
}

void WanderingEnemy::apply_gun_rule(td::Sprite& gun, td::Node2D& muzzle, const GunPlacement& at) {
  double here = global_position().x;
  if (facing_direction.x > here) {
    gun.flip_v = false;
    gun.position = at.gun;
    muzzle.position = at.muzzle_right;
  } else if (facing_direction.x < here) {
    gun.flip_v = true;
    // Only x is mirrored: AGENT_GUN's (5, 5) becomes (-5, 5).
    gun.position = {-at.gun.x, at.gun.y};
    muzzle.position = at.muzzle_left;
  }
  // Comes after the placement, since the angle depends on where the gun sits.
  gun.look_at(facing_direction);
}

}  // namespace game
