#pragma once
// The player's plain shot: flies straight, bursts on the first body that is not the player,
// breaks crates, and hurts enemies by the gated rule (a sleeping boss takes nothing).
#include <string>

#include "engine/area.hpp"
#include "game/shots/player_bullet_rules.hpp"
#include "game/shots/shot_launch.hpp"

namespace td {
class AnimationPlayer;
class Sprite;
}  // namespace td

namespace game {

class Bullet : public td::Area2D, public AimedShot, public PlayerShot {
 public:
  static constexpr double DEFAULT_SPEED = 450.0;
  // The speed of the plain shots that split shots and bombs release.
  static constexpr double RELEASED_SPEED = 250.0;

  explicit Bullet(std::string name = "Bullet") : td::Area2D(std::move(name)) {}

  double bullet_speed = DEFAULT_SPEED;

  td::Ref<td::Sprite> sprite;                     // "Sprite"
  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"
  td::Ref<td::Sprite> trail_near, trail_far;      // "TrailNear", "TrailFar": drawn only, never hit

  // How far behind the ball's centre the two trail blobs sit, along the flight.
  static constexpr double TRAIL_NEAR_DISTANCE = 4.0;
  static constexpr double TRAIL_FAR_DISTANCE = 8.0;

  void _on_Bullet_body_entered(td::Node* body);
  void _on_AnimationPlayer_animation_finished(const std::string& clip);

  void _ready() override;
  void _process(double dt) override;

 private:
  void place_trail();
};

}  // namespace game
