#pragma once
// The mini piranha: the small fish the Giant Piranha lets go in schools. Each swims at the player
// while it keeps clear of its neighbours (pushing hard off any within 10 px), and turns slowly
// toward where it wants to go. It is no kill and drops nothing; its boss counts it while it lives.
#include <vector>

#include "game/data/enemy_stats.hpp"
#include "game/enemies/enemy.hpp"

namespace td {
class AnimationPlayer;
class Area2D;
}  // namespace td

namespace game {

class GiantPiranha;

class MiniPiranha : public Enemy {
 public:
  static constexpr double CLOSE = 10.0;         // nearer than this, a neighbour pushes three times as hard
  static constexpr double PUSH_FAR = 1.0, PUSH_CLOSE = 3.0, PULL_TO_PLAYER = 5.0;

  MiniPiranha();

  td::Vec2 current_direction{-1.0, 0.0};  // not kept at unit length
  double walk_speed = 0.0;                // drawn in [60, 85] on entering
  td::Ref<GiantPiranha> giant_piranha;
  std::vector<td::Ref<MiniPiranha>> other_fish_close_by;

  td::Ref<td::AnimationPlayer> animation_player;  // "Body/AnimationPlayer"
  td::Ref<td::Area2D> other_fish_detector;        // "OtherFishDetector"

  // Drops the neighbours that no longer exist.
  void check_if_close_by_fish_died();
  // Where the school pulls this fish: away from its neighbours, toward the player, unit length.
  td::Vec2 desired_direction() const;

  void _on_OtherFishDetector_body_entered(td::Node* body);
  void _on_OtherFishDetector_body_exited(td::Node* body);
  void _physics_process(double dt) override;

 protected:
  void start_up() override;
  void run_death_routine() override;

 private:
  int level_when_released_ = 0;
};

}  // namespace game
