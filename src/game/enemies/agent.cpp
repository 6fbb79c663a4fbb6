/*
 * Fires one round per call: the next cooldown is drawn first, then the line from muzzle to facing
 * point is turned by a small random angle.
 */
#include "game/enemies/agent.hpp"

#include "game/data/enemy_kinds.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/shots/shot.hpp"

namespace game {

Agent::Agent() : GunAgent(enemy_kinds::AGENT, {}) {
  walk_speed = 75.0;
}

void Agent::fire() {
  td::Rng& rng = get_tree()->rng;
  current_fire_cooldown = rng.randf_range(1.5, 2.2);
  if (AudioManager* am = globals(*this).audio_manager) am->play_agent_fire();
  td::Vec2 from = muzzle_position();
  // Radians: at most about 15 degrees to either side.
  double spread = rng.randf_range(-0.27, 0.27);
  td::Vec2 heading = (facing_direction - from).normalized().rotated(spread);
  spawn_shot(get_parent(), bullet_scene, {.position = from, .direction = heading});
  flash_muzzle();
}

}  // namespace game
