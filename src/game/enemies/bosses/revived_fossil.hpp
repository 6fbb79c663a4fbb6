#pragma once
// The Revived Fossil, first part of the last boss: a skeleton with two floating hands. It glides
// to a spot near the player (straight through walls), strikes twice with its hands, then fires a
// sweeping cross of lasers or lets loose a fountain of fire, and glides again. Its death hands the
// fight over to its skull (next_boss_part), which wakes with its own intro.
#include <array>
#include <string>

#include "game/enemies/bosses/boss.hpp"

namespace td {
class AudioStreamPlayer;
class Sprite;
}  // namespace td

namespace game {

class Laser;
class Shot;

class RevivedFossil : public Boss {
 public:
  RevivedFossil();

  std::string last_state;
  int walk_lerp_rate = 2;
  td::Vec2 desired_position;
  double timer_to_leave_hand_attack = 0.0;
  double timer_to_leave_laser_state = 0.0;
  double timer_to_leave_fire_state = 0.0;
  int last_attack = 0;
  std::array<td::Ref<Laser>, 4> lasers{};
  td::Ref<Shot> fire_spiral_reference;
  double min_distance_to_player = 40.0;
  double max_distance_to_player = 150.0;
  std::string bullet_spiral = "Scenes/Enemies/EnemyBulletSpiral";
  std::string laser_scene = "Scenes/Enemies/Laser";
  std::string science_bullet = "Scenes/Enemies/ScienceBullet";
  std::string fire_spiral = "Scenes/Enemies/FireSpiral";
  std::string super_bullet = "Scenes/Enemies/SuperBullet";

  td::Ref<td::Sprite> left_hand;                  // "Body/LeftHand"
  td::Ref<td::Sprite> right_hand;                 // "Body/RightHand"
  td::Ref<td::AudioStreamPlayer> laser_sound;     // "LaserSound"

  // A transition: records the state left, then runs the entry of the new one.
  void transition(std::string_view state);

  // States: entries and updates.
  void enter_walk_state();
  void enter_hand_attack_state();
  void enter_laser_attack_state();
  void enter_fire_attack_state();
  void walk_state(double dt);
  void hand_attack_state(double dt);
  void laser_attack_state(double dt);
  void fire_attack_state(double dt);

  // What the clips call.
  void do_a_random_hand_attack();
  void bullet_spiral_attack();
  void super_bullet_attack();
  void science_bullet_attack();
  void laser_attack();
  void fire_spiral_attack();
  td::Vec2 determine_position_to_move_to();

  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;

 protected:
  void start_up() override;
  void on_woken() override;
  bool call_state(std::string_view state, double dt) override;
  void awake_step(double dt) override;
  void free_kept_hazards() override;
  // Dies as a boss (its cue, score and puff), but leaves no key, chest or music change: the
  // shared hand-over brings on the skull and the fight goes on.
  void run_death_routine() override;
};

}  // namespace game
