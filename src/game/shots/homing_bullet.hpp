#pragma once
// The homing shot (the RD-001_Alpha special, the devil's advocate): steers toward its target
// without renormalising its heading, so it slows in tight turns; finds the nearest enemy of the
// level when its target is gone; bursts after its flight time or soon after the level runs out
// of enemies. It hurts any enemy it touches, sleeping bosses included, and flies through walls.
#include <string>

#include "engine/area.hpp"
#include "game/shots/player_bullet_rules.hpp"
#include "game/shots/shot_launch.hpp"

namespace td {
class AnimationPlayer;
class Sprite;
}  // namespace td

namespace game {

class HomingBullet : public td::Area2D,
                     public AimedShot,
                     public ShotDamage,
                     public HomingShotLaunch,
                     public PlayerShot {
 public:
  static constexpr double TURN_RATE = 2.0;
  static constexpr double FLIGHT_TIME = 3.0;

  explicit HomingBullet(std::string name = "HomingBullet") : td::Area2D(std::move(name)) {}

  double speed = 350.0;
  double timer_to_be_destroyed_if_has_no_target = 0.15;
  // damage, source, target, direction, time_since_was_shot and was_spawned_from_player_special_move
  // come from the launch pieces the shooter writes.

  td::Ref<td::Sprite> sprite;                     // "Sprite"
  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"

  void _on_HomingBullet_body_entered(td::Node* body);
  void _on_AnimationPlayer_animation_finished(const std::string& clip);

  void _ready() override;
  void _process(double dt) override;

 private:
  void burst();
};

}  // namespace game
