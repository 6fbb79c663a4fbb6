#pragma once
// The split shot: a slower shot that, at its first burst, scatters three plain shots from just
// behind the burst point in a random three-way star. It breaks crates and hurts by the gated rule.
#include <string>

#include "engine/area.hpp"
#include "game/shots/player_bullet_rules.hpp"
#include "game/shots/shot_launch.hpp"

namespace td {
class AnimationPlayer;
class Sprite;
}  // namespace td

namespace game {

class PlayerSplitShotBullet : public td::Area2D, public AimedShot, public PlayerShot {
 public:
  static constexpr int RELEASED_SHOTS = 3;
  static constexpr double RELEASE_BEHIND = 7.0;  // pixels behind the burst point

  explicit PlayerSplitShotBullet(std::string name = "PlayerSplitShotBullet") : td::Area2D(std::move(name)) {}

  double bullet_speed = 250.0;
  bool is_exploding = false;
  std::string normal_bullet_scene = "Scenes/Bullet";

  td::Ref<td::Sprite> sprite;                     // "Sprite"
  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"

  void _on_PlayerSplitShotBullet_body_entered(td::Node* body);
  void _on_AnimationPlayer_animation_finished(const std::string& clip);

  void _ready() override;
  void _process(double dt) override;

 private:
  void release_plain_shots();
};

// Adds `count` plain shots from `scene` at `at` (in `parent`'s space) at the end of the frame,
// the i-th heading straight up turned by 2*pi*i/count + offset, each at the released speed.
void release_plain_shots_in_star(td::Node& parent, const std::string& scene, td::Vec2 at, int count, double offset);

}  // namespace game
