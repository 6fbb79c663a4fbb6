#include "game/shots/super_bullet.hpp"

#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/shots/shot_rules.hpp"

namespace game {

void SuperBullet::explode() {
  if (has_burst_) return;
  has_burst_ = true;
  // Placed in the parent's frame at this bullet's own place; each keeps its default speed.
  for (int i = 0; i < 8; ++i) {
    const ShotLaunch ray{.position = position, .direction = td::Vec2{0.0, -1.0}.rotated(td::TAU * i / 8.0)};
    if (!spawn_shot(get_parent(), bullet_scene, ray)) break;
  }
  if (AudioManager* am = globals(*this).audio_manager) am->play_slime_attack();
  queue_free();
}

void SuperBullet::_on_SuperBullet_body_entered(td::Node* body) {
  if (!shot_rules::is_enemy(body)) explode();
  shot_rules::break_crate_if_offered(body);
  shot_rules::hurt_if_player(body, false);
}

void SuperBullet::_on_SuperBullet_area_entered(td::Node* area) {
  if (shot_rules::is_flying_meatball(area)) explode();
}

}  // namespace game
