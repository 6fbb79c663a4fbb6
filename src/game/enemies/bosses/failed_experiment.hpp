#pragma once
// The Failed Experiment, one of level 4's bosses: it dashes to a free spot near the player, skids
// to a stop and attacks from there, in a fixed rotation over seven dashes: slow bullet spirals, a
// charged cross of four sweeping lasers, and small rings of bullets that chase the player. Its
// lasers go out with it. Updated at the fixed rate.
#include <array>
#include <string>
#include <string_view>

#include "game/data/boss_stats.hpp"
#include "game/enemies/bosses/boss.hpp"

namespace td {
class AudioStreamPlayer;
class Node2D;
}  // namespace td

namespace game {

class Laser;

class FailedExperiment : public Boss {
 public:
  static constexpr std::string_view NO_PLACE_LINE =
      "FailedExperiment não está achando um lugar para se mover, continuar onde estava.";
  static constexpr std::string_view PASSED_DESTINATION_LINE =
      "Algo de muito esquisito aconteceu... mas tudo bem, sepá ngm percebe :D";
  static constexpr double ACCELERATION = 5.0;      // interpolation factor of the dash's start
  static constexpr double SKID = 5.0;              // interpolation factor of the stop
  static constexpr double NEAR_ENOUGH_TO_STOP = 50.0;
  static constexpr double ARRIVED = 3.0;
  static constexpr int ATTACK_PERIOD = 7;

  FailedExperiment();
  ~FailedExperiment() override;

  double max_speed = boss_stats::FAILED_EXPERIMENT_MAX_SPEED;
  double current_speed = 0.0;
  td::Vec2 desired_position;
  td::Vec2 movement_direction;
  int number_of_times_already_attacked = 0;  // completed dashes; picks the attack
  double min_distance_to_player = boss_stats::FAILED_EXPERIMENT_MIN_DISTANCE;
  double max_distance_to_player = boss_stats::FAILED_EXPERIMENT_MAX_DISTANCE;
  std::array<td::Ref<Laser>, 4> lasers;  // the last cross: right, left, up, down
  std::string bullet_spiral_scene = "Scenes/Enemies/EnemyBulletSpiral";
  std::string laser_scene = "Scenes/Enemies/Laser";

  td::Ref<td::Node2D> bullet_spawn_point;        // "BulletSpawnPoint"
  td::Ref<td::AudioStreamPlayer> laser_sound;    // "LaserSound"

  // States.
  void decide_where_to_move(double dt);
  void start_movement(double dt);
  void movement(double dt);
  void end_movement(double dt);
  void attack(double dt);

  // Called by the attack clips.
  void spawn_bullet_spiral();
  void spawn_small_following_spiral();
  void play_charge_sound();
  void spawn_lasers();

  // The attack clip for a dash count: 0 and 3 the lasers, 1-2 the spirals, 4-6 the small rings.
  static std::string_view attack_clip_for(int count);

  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;

 protected:
  bool call_state(std::string_view state, double dt) override;
  void start_up() override;
  void free_kept_hazards() override;

 private:
  bool dashes_right() const { return movement_direction.x > 0.0; }
  td::Vec2 muzzle() const;
};

}  // namespace game
