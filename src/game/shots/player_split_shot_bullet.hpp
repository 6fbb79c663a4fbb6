#pragma once
// The split shot: a slower shot that, at its first burst, scatters three plain shots from just
// behind the burst point in a random three-way star. It breaks crates and hurts by the gated rule.
#include <string>

#include "game/shots/shot.hpp"

namespace game {

class PlayerSplitShotBullet : public Shot {
 public:
  static constexpr int RELEASED_SHOTS = 3;
  static constexpr double RELEASE_BEHIND = 7.0;  // pixels behind the burst point

  explicit PlayerSplitShotBullet(std::string name = "PlayerSplitShotBullet");

  double& bullet_speed = speed;
  bool is_exploding = false;
  std::string& normal_bullet_scene = hit.split_scene;

  void _on_PlayerSplitShotBullet_body_entered(td::Node* body) { hit_body(body); }
  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;
  void burst() override;

  void _ready() override;
};

}  // namespace game
