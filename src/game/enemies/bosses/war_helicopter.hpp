#pragma once
// The War Helicopter, the Desert's boss: it drifts in from the right with the scrolling until it
// has seen the player for a second, then hovers in the right part of the screen and attacks with
// its swivelling machine gun. A sweep attack swings the gun three times across 140 degrees,
// firing all the while, and ends at the far end, from which a giant laser sweeps back to the
// middle with the gun; the science attack lets seven homing bullets go, one every 0.75 s. After
// each attack it picks a new spot to hover at, and the next attack by a draw without memory.
//
// The gun's angle is in degrees, 0 pointing straight left and growing clockwise on screen: it
// aims along (-cos a, -sin a), so +70 points up and to the left and -70 down and to the left.
#include <string>

#include "game/data/boss_stats.hpp"
#include "game/enemies/bosses/boss.hpp"

namespace td {
class AudioStreamPlayer;
class Sprite;
}  // namespace td

namespace game {

class WarHelicopter : public Boss {
 public:
  static constexpr double NORMAL_BULLET_COOLDOWN = 0.07;
  static constexpr double SWEEP_END = 70.0;         // degrees either side of straight left
  static constexpr double BULLET_SPEED = 170.0;
  static constexpr double GIANT_LASER_DURATION = 1.8;
  static constexpr double GIANT_LASER_TURN = 0.698;  // radians per second: the gun's 40 degrees
  static constexpr double SCIENCE_COOLDOWN = 0.75;
  static constexpr int SCIENCE_VOLLEY = 7;
  static constexpr double SCIENCE_DURATION = 8.0;
  static constexpr double SCIENCE_ADJUSTMENT_RATE = 0.7;

  WarHelicopter();

  td::Vec2 desired_position;
  double gun_rotation_speed = 120.0;  // degrees per second
  double gun_angle = 0.0;             // degrees; GunSprite shows it
  double current_normal_bullet_cooldown = 0.0;
  int state_stage = 0;
  bool already_spawned_laser = false;
  double science_attack_cooldown = 0.0;
  int science_counter = 0;

  std::string enemy_bullet_scene = "Scenes/Enemies/EnemyBullet";
  std::string science_bullet_scene = "Scenes/Enemies/ScienceBullet";
  std::string large_laser_scene = "Scenes/Enemies/LargeLaser";

  td::Ref<td::Sprite> gun_sprite;               // "GunSprite"
  td::Ref<td::AudioStreamPlayer> laser_sound;   // "LaserSound"

  // The states.
  void reposition(double dt);
  void choose_position(double dt);
  void up_down_up(double dt);
  void down_up_down(double dt);
  void large_laser_top_to_middle(double dt);
  void large_laser_bottom_to_middle(double dt);
  void science_attack(double dt);

  void shoot_bullet();
  void spawn_descending_giant_laser();
  void spawn_ascending_giant_laser();

  // Where the gun points: (-cos a, -sin a).
  td::Vec2 gun_aim() const;

 protected:
  bool call_state(std::string_view state, double dt) override;
  void sleep_step(double dt) override;
  void after_death_check(double dt) override;
  void start_up() override;

 private:
  void turn_gun(double degrees);
  void fire_if_ready();
  // One of the three sweeps: turn by `sign` × 120 × dt, fire unless silent, and say whether the
  // far end (`sign` × 70) has been passed.
  bool sweep(double dt, double sign, bool firing);
  void spawn_giant_laser(double rotation_speed);
  td::Vec2 gun_position() const;
  double muzzle_flash_left_ = 0.0;
};

}  // namespace game
