#include "game/shots/player_split_shot_bullet.hpp"

#include <memory>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/enemies/enemy.hpp"
#include "game/shots/bullet.hpp"

namespace game {

namespace rules = player_shot_rules;

void release_plain_shots_in_star(td::Node& parent, const std::string& scene, td::Vec2 at, int count, double offset) {
  td::SceneTree* tree = parent.get_tree();
  if (!tree) return;
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<td::Node> n = tree->scenes.instance(scene);
    if (!n) return;  // the library has already reported the missing template
    const double turn = td::TAU * static_cast<double>(i) / static_cast<double>(count) + offset;
    if (auto* n2 = dynamic_cast<td::Node2D*>(n.get())) n2->position = at;
    if (auto* aimed = dynamic_cast<AimedShot*>(n.get())) aimed->direction = td::Vec2{0.0, -1.0}.rotated(turn);
    if (auto* b = dynamic_cast<Bullet*>(n.get())) b->bullet_speed = Bullet::RELEASED_SPEED;
    parent.add_child_deferred(std::move(n));
  }
}

void PlayerSplitShotBullet::_ready() {
  enter_level(*this);
  sprite = get_node_as<td::Sprite>("Sprite");
  animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
  body_entered.connect(this, [this](td::Node* n) { _on_PlayerSplitShotBullet_body_entered(n); });
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
    ap->play("Spawn");
  }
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
  if (!rules::is_player(body) && !is_exploding) {
    if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Explode");
    is_exploding = true;
    bullet_speed = 0.0;
    release_plain_shots();
  }
  rules::break_crate_if_offered(body);
  if (Enemy* e = rules::as_enemy(body)) rules::damage_by_gated_rule(*e, shooter());
}

void PlayerSplitShotBullet::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Spawn") {
    // A burst during the spawn flash keeps its burst.
    if (td::AnimationPlayer* ap = animation_player.get(); ap && !is_exploding) ap->play("Standard");
  } else if (clip == "Explode") {
    queue_free();
  }
}

}  // namespace game
