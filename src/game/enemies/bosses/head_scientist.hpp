#pragma once
// The Head Scientist: stands still and, after each pause, picks at random among three attacks
// that fill the room around it, each released when its "Attack" clip ends (a double bullet
// spiral, a ring of homing science bullets, a ring of fire), or teleports beside the player.
#include <string>

#include "game/enemies/bosses/boss.hpp"

namespace td {
class Timer;
}  // namespace td

namespace game {

class HeadScientist : public Boss {
 public:
  HeadScientist();

  double timer_to_change_state = 2.0;
  int last_state_index = 0;
  double min_distance_to_player = 50.0;
  double max_distance_to_player = 120.0;
  std::string bullet_spiral_scene = "Scenes/Enemies/EnemyBulletSpiral";
  std::string science_bullet_scene = "Scenes/Enemies/ScienceBullet";
  std::string fire_scene = "Scenes/Enemies/Fire";

  td::Ref<td::Timer> timer_to_throw_second_spiral;  // "TimerToThrowSecondSpiral"

  // States.
  void stand(double dt);
  void spiral_wave(double dt);
  void science_wave(double dt);
  void fire_attack(double dt);
  void teleport(double dt);
  void appear(double dt);

  // The attacks, released as "Attack" ends.
  void release_spiral_wave();
  void release_science_wave();
  void release_fire_ring();
  void throw_second_spiral();
  td::Vec2 determine_position_to_tp();

  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;

 protected:
  void start_up() override;
  bool call_state(std::string_view state, double dt) override;
  void after_death_check(double dt) override;

 private:
  void back_to_stand(double pause);
};

}  // namespace game
