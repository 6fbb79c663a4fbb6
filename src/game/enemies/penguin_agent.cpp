/*
 * Fires the fan for the shared gunman routine: draws the next cooldown, then spawns the shots from
 * the muzzle around the line to the facing point.
 */
#include "game/enemies/penguin_agent.hpp"

#include "game/data/enemy_kinds.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/shots/shot.hpp"

namespace game {

PenguinAgent::PenguinAgent() : GunAgent(enemy_kinds::PENGUIN_AGENT, {}) {
  walk_speed = 75.0;
}

void PenguinAgent::fire() {
  td::Rng& rng = get_tree()->rng;
  current_fire_cooldown = rng.randf_range(3.5, 5.5);
  if (AudioManager* am = globals(*this).audio_manager) am->play_bubble_sound();
  const td::Vec2 from = muzzle_position();
  const td::Vec2 toward = (facing_direction - from).normalized();
  for (int i = 0; i < FAN_SHOTS; ++i) {
    const double k = rng.randf_range(0.6, 1.4);
    // Each shot draws its own k, so shot 0 leaves at -0.3 rad while shot 5 lands anywhere from
    // 0.15 to 0.75.
    spawn_shot(get_parent(), bullet_scene, {.position = from, .direction = toward.rotated(-0.3 + i * 0.15 * k)});
  }
  flash_muzzle();
}

}  // namespace game
