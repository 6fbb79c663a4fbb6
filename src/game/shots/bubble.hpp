#pragma once
// The enemy bubble: leaves fast, slows to a drift of 20 pixels per second and pops after seven
// seconds, or on the first wall or player it meets. The bullet speed factor does not apply.
#include <string>

#include "engine/area.hpp"
#include "game/shots/enemy_shot.hpp"

namespace td {
class AnimationPlayer;
class Sprite;
}  // namespace td

namespace game {

class Bubble : public td::Area2D, public EnemyShot {
 public:
  static constexpr double DRIFT_SPEED = 20.0;

  explicit Bubble(std::string name = "Bubble", bool freezing = false);

  double bullet_speed = 0.0;  // 0 when added: drawn in [300, 400]
  td::Vec2 direction;
  double time_to_pop = 7.0;
  bool freezing_attack = false;

  td::Ref<td::Sprite> sprite;                     // "Sprite"
  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"

  void launch(td::Vec2 world_position, td::Vec2 heading) override;
  bool is_popping() const;

  void _on_Bubble_body_entered(td::Node* body);
  void _on_Bubble_area_entered(td::Node* area);
  void _on_AnimationPlayer_animation_finished(const std::string& clip);

  void _ready() override;
  void _process(double dt) override;

 private:
  void pop();
};

}  // namespace game
