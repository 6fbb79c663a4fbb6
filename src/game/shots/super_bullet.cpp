#include "game/shots/super_bullet.hpp"

#include "engine/scene_tree.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"

namespace game {

void SuperBullet::explode() {
  if (has_burst_) return;
  has_burst_ = true;
  td::SceneTree* tree = get_tree();
  td::Node* parent = get_parent();
  if (tree && parent) {
    for (int i = 0; i < 8; ++i) {
      std::unique_ptr<td::Node> obj = tree->scenes.instance(bullet_scene);
      auto* shot = dynamic_cast<EnemyShot*>(obj.get());
      if (!shot) break;
      // Placed in the parent's frame at this bullet's own place; each keeps its default speed.
      shot->launch(position, td::Vec2{0.0, -1.0}.rotated(td::TAU * i / 8.0));
      parent->add_child_deferred(std::move(obj));
    }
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
