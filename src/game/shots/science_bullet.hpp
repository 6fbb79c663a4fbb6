#pragma once
// The science bullet: circles a travelling centre while it homes on the player. Its heading is
// pulled toward the player without being scaled back to unit length, so it slows in a hard turn
// and comes back after overshooting. It flies through walls and bursts on the player, a crate,
// or when its time is up.
#include <string>

#include "game/shots/shot.hpp"

namespace td {
class Timer;
}  // namespace td

namespace game {

class ScienceBullet : public Shot {
 public:
  ScienceBullet();

  td::Vec2 center_position;
  td::Vec2 offset_position;
  double t = 0.0;
  double duration = 5.0;
  double direction_adjustment_rate = 1.2;
  td::Ref<PlayerCharacter> player;

  td::Ref<td::Timer> explode_timer;  // "ExplodeTimer"

  void _on_ScienceBullet_body_entered(td::Node* body);
  void _on_ExplodeTimer_timeout();

  void _ready() override;

 protected:
  // The travelling centre starts where the shot does.
  void take_launch(const ShotLaunch& l) override { center_position = l.position; }
  // It moves its centre by itself (its motion is Still) and circles it.
  void after_move(double dt) override;
};

}  // namespace game
