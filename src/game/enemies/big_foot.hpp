#pragma once
// The big foot: a hulking beast that marches along the axes at random, turning on walls and on
// its timer, never at the player. Once it has seen the player long enough it plants its feet,
// opens its mouth and breathes a laser that starts half a radian to one side of the player and
// sweeps across him; it walks on when the breath is over. Its beam dies with it.
#include <string>
#include <string_view>

#include "game/data/enemy_stats.hpp"
#include "game/enemies/enemy.hpp"

namespace td {
class AnimationPlayer;
class AudioStreamPlayer;
class Timer;
}  // namespace td

namespace game {

class Laser;

class BigFoot : public Enemy {
 public:
  static constexpr double ATTACK_TIME = 3.7;
  static constexpr double LASER_DURATION = 3.2;
  static constexpr double LASER_LEAD = -0.5;  // the beam starts this far counter-clockwise of the player
  static constexpr td::Vec2 LASER_OFFSET{0.0, 2.0};

  BigFoot();

  std::string current_state = "walk";
  td::Vec2 direction{0.0, 1.0};
  double walk_speed = 75.0;
  double attack_cooldown = 1.0;
  double walk_cooldown = ATTACK_TIME;
  td::Ref<Laser> laser;
  std::string laser_scene{enemy_stats::BIG_FOOT_LASER};

  td::Ref<td::AnimationPlayer> animation_player;  // "Body/AnimationPlayer"
  td::Ref<td::Timer> change_direction_timer;      // "ChangeDirectionTimer"
  td::Ref<td::AudioStreamPlayer> laser_sound;     // "LaserSound"

  void walk(double dt);
  void attack(double dt);
  void spawn_laser();
  void _on_ChangeDirectionTimer_timeout();

  void _process(double dt) override;

 protected:
  void start_up() override;
  // Puts its beam out (it goes in its next update), then dies the ordinary way.
  void run_death_routine() override;

 private:
  void ask_clip(std::string_view clip);
};

}  // namespace game
