#pragma once
// The plain enemy bullet: flies straight, bursts on the first wall, crate or player it meets,
// passes through enemies. Inside a spiral it flies in the spiral's turning frame.
#include <string>

#include "engine/area.hpp"
#include "game/shots/enemy_shot.hpp"

namespace td {
class AnimationPlayer;
class Sprite;
}  // namespace td

namespace game {

class EnemyBullet : public td::Area2D, public EnemyShot {
 public:
  static constexpr double DEFAULT_SPEED = 130.0;

  explicit EnemyBullet(std::string name = "EnemyBullet", double speed = DEFAULT_SPEED, bool freezing = false);

  double bullet_speed = DEFAULT_SPEED;
  td::Vec2 direction;
  bool is_from_spiral = false;
  td::Vec2 explosion_global_pos;
  bool freezing_attack = false;  // what a hit on the player is

  td::Ref<td::Sprite> sprite;                     // "Sprite"
  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"

  void launch(td::Vec2 world_position, td::Vec2 heading) override;
  // Burst now (the spiral calls this on its bullets when it wears off).
  virtual void explode();
  bool is_exploding() const;

  virtual void _on_EnemyBullet_body_entered(td::Node* body);
  virtual void _on_EnemyBullet_area_entered(td::Node* area);
  void _on_AnimationPlayer_animation_finished(const std::string& clip);

  void _ready() override;
  void _process(double dt) override;
};

}  // namespace game
