#pragma once
// The science bullet: circles a travelling centre while it homes on the player. Its heading is
// pulled toward the player without being scaled back to unit length, so it slows in a hard turn
// and comes back after overshooting. It flies through walls and bursts on the player, a crate,
// or when its time is up.
#include <string>

#include "engine/area.hpp"
#include "game/shots/enemy_shot.hpp"

namespace td {
class AnimationPlayer;
class Sprite;
class Timer;
}  // namespace td

namespace game {

class ScienceBullet : public td::Area2D, public EnemyShot {
 public:
  ScienceBullet();

  td::Vec2 direction;
  double speed = 130.0;
  td::Vec2 center_position;
  td::Vec2 offset_position;
  double t = 0.0;
  double duration = 5.0;
  double direction_adjustment_rate = 1.2;
  td::Ref<PlayerCharacter> player;

  td::Ref<td::Sprite> sprite;                     // "Sprite"
  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"
  td::Ref<td::Timer> explode_timer;               // "ExplodeTimer"

  void launch(td::Vec2 world_position, td::Vec2 heading) override;

  void _on_ScienceBullet_body_entered(td::Node* body);
  void _on_ExplodeTimer_timeout();
  void _on_AnimationPlayer_animation_finished(const std::string& clip);

  void _ready() override;
  void _process(double dt) override;

 private:
  void burst();
};

}  // namespace game
