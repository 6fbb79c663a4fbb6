#pragma once
// The bomb maniac of the Laboratory: marches at the player along the grid axes and, once he has
// seen the player long enough, stops to pull a bomb from his backpack and drop it where he stands.
// His own bomb ignores him, but its blast hurts him like any enemy.
#include <string>

#include "game/data/enemy_stats.hpp"
#include "game/enemies/enemy.hpp"

namespace td {
class AnimationPlayer;
class Timer;
}  // namespace td

namespace game {

class BombManiac : public Enemy {
 public:
  static constexpr double ATTACK_COOLDOWN_MIN = 1.5;  // seconds of sight before a throw
  static constexpr double ATTACK_COOLDOWN_MAX = 2.3;

  BombManiac();

  std::string current_state = "walk";  // "walk" or "attack", each an operation below
  td::Vec2 direction{0.0, 1.0};        // always right, left, down or up
  double walk_speed = 120.0;
  double attack_cooldown = 0.0;        // drawn when he enters the level
  td::Vec2 facing_direction;           // the player's position while seen
  std::string bomb_scene{enemy_stats::BOMB_MANIAC_BOMB};

  td::Ref<td::AnimationPlayer> animation_player;   // "Body/AnimationPlayer"
  td::Ref<td::Timer> change_direction_timer;       // "ChangeDirectionTimer"

  void walk(double dt);
  void attack(double dt);
  // Called by the "ThrowBomb" clip.
  void throw_bomb();
  void play_backpack_sound();

  void _on_ChangeDirectionTimer_timeout();
  void _on_AnimationPlayer_animation_finished(const std::string& clip);

  void _physics_process(double dt) override;

 protected:
  void start_up() override;
};

}  // namespace game
