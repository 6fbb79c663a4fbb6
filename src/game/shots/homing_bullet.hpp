#pragma once
// The homing shot (the RD-001_Alpha special, the devil's advocate): steers toward its target
// without renormalising its heading, so it slows in tight turns; finds the nearest enemy of the
// level when its target is gone; bursts after its flight time or soon after the level runs out
// of enemies. It hurts any enemy it touches, sleeping bosses included, and flies through walls.
// Its damage, source, target, heading, age and whether a special fired it come with the launch.
#include <string>

#include "game/shots/shot.hpp"

namespace game {

class HomingBullet : public Shot {
 public:
  static constexpr double TURN_RATE = 2.0;
  static constexpr double FLIGHT_TIME = 3.0;

  explicit HomingBullet(std::string name = "HomingBullet");

  double timer_to_be_destroyed_if_has_no_target = 0.15;

  void _on_HomingBullet_body_entered(td::Node* body);
  // Any clip ending frees it.
  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;
  // Its burst stops it by its heading, not its speed.
  void burst() override;

  void _ready() override;

 protected:
  // Toward the target, or a new one; the flight time runs out here.
  void steer(double dt) override;
};

}  // namespace game
