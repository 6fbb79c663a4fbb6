#include "game/shots/super_bullet.hpp"

#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"

namespace game {

SuperBullet::SuperBullet() : EnemyBullet("SuperBullet", DEFAULT_SPEED, false) {
  // Placed in the parent's frame at this bullet's own place; each keeps its default speed. Two
  // bodies met in one tick still make eight, not sixteen.
  hit.split_count = 8;
  hit.split_scene = "Scenes/Enemies/EnemyBullet";
  hit.freed_on_split = true;
}

void SuperBullet::burst() {
  if (has_burst()) return;
  EnemyBullet::burst();
  if (AudioManager* am = globals(*this).audio_manager) am->play_slime_attack();
}

}  // namespace game
