#pragma once
// The player's plain shot: flies straight, bursts on the first body that is not the player,
// breaks crates, and hurts enemies by the gated rule (a sleeping boss takes nothing).
#include <string>

#include "game/shots/shot.hpp"

namespace game {

class Bullet : public Shot {
 public:
  static constexpr double DEFAULT_SPEED = 450.0;
  // The speed of the plain shots that split shots and bombs release.
  static constexpr double RELEASED_SPEED = 250.0;

  explicit Bullet(std::string name = "Bullet");

  double& bullet_speed = speed;

  td::Ref<td::Sprite> trail_near, trail_far;  // "TrailNear", "TrailFar": drawn only, never hit

  // How far behind the ball's centre the two trail blobs sit, along the flight.
  static constexpr double TRAIL_NEAR_DISTANCE = 4.0;
  static constexpr double TRAIL_FAR_DISTANCE = 8.0;

  void _on_Bullet_body_entered(td::Node* body);

  void _ready() override;

 protected:
  void after_move(double dt) override;

 private:
  void place_trail();
};

}  // namespace game
