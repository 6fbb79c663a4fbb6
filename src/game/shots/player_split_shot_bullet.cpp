#include "game/shots/player_split_shot_bullet.hpp"

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/enemies/enemy.hpp"
#include "game/shots/bullet.hpp"
#include "game/shots/shot_rules.hpp"

namespace game {

void release_plain_shots_in_star(td::Node& parent, const std::string& scene, td::Vec2 at, int count, double offset) {
  for (int i = 0; i < count; ++i) {
    const double turn = td::TAU * static_cast<double>(i) / static_cast<double>(count) + offset;
    const ShotLaunch star{.position = at, .direction = td::Vec2{0.0, -1.0}.rotated(turn), .speed = Bullet::RELEASED_SPEED};
    if (!spawn_shot(&parent, scene, star)) return;  // the library has already reported the missing template
  }
}

void PlayerSplitShotBullet::_ready() {
  Shot::_ready();
  body_entered.connect(this, [this](td::Node* n) { _on_PlayerSplitShotBullet_body_entered(n); });
}

void PlayerSplitShotBullet::_process(double dt) {
  if (level_has_changed()) {
    queue_free();
    return;
  }
  position += direction * (bullet_speed * dt);
}

void PlayerSplitShotBullet::release_plain_shots() {
  td::SceneTree* tree = get_tree();
  td::Node* parent = get_parent();
  if (!tree || !parent) return;
  const double offset = tree->rng.randf_range(0.0, td::TAU);
  release_plain_shots_in_star(*parent, normal_bullet_scene, position - direction * RELEASE_BEHIND, RELEASED_SHOTS,
                              offset);
}

void PlayerSplitShotBullet::_on_PlayerSplitShotBullet_body_entered(td::Node* body) {
  if (!shot_rules::is_player(body) && !is_exploding) {
    play("Explode");
    is_exploding = true;
    bullet_speed = 0.0;
    release_plain_shots();
  }
  shot_rules::break_crate_if_offered(body);
  if (Enemy* e = shot_rules::as_enemy(body)) shot_rules::damage_by_gated_rule(*e, run_player());
}

void PlayerSplitShotBullet::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  // A burst during the spawn flash keeps its burst.
  if (clip == "Spawn" && !is_exploding) play("Standard");
  else if (clip == "Explode") queue_free();
}

}  // namespace game
