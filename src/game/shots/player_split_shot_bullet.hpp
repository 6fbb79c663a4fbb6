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

  explicit PlayerSplitShotBullet(std::string name = "PlayerSplitShotBullet") : Shot(std::move(name), "Spawn") {}

  double bullet_speed = 250.0;
  bool is_exploding = false;
  std::string normal_bullet_scene = "Scenes/Bullet";

  void _on_PlayerSplitShotBullet_body_entered(td::Node* body);
  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;

  void _ready() override;
  void _process(double dt) override;

 protected:
  void take_launch(const ShotLaunch& l) override {
    if (l.speed) bullet_speed = *l.speed;
  }

 private:
  void release_plain_shots();
};

// Launches `count` plain shots from `scene` at `at` (in `parent`'s space) at the end of the frame,
// the i-th heading straight up turned by 2*pi*i/count + offset, each at the released speed.
void release_plain_shots_in_star(td::Node& parent, const std::string& scene, td::Vec2 at, int count, double offset);

}  // namespace game
