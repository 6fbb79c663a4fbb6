#pragma once
// The Mecha Agent: an agent in a walking suit whose cannon always points at the player. Between
// short pauses it picks at random among a rapid-fire spray, shotgun bursts, slow super bullets
// and a jump that brings it down on a free spot near the player (its "Jump" and "Fall" clips call
// the take-off, the landing search and the touch-down).
#include <string>

#include "game/enemies/bosses/boss.hpp"

namespace td {
class Node2D;
class Sprite;
class Timer;
}  // namespace td

namespace game {

class AgentInSuit : public Boss {
 public:
  AgentInSuit();

  double timer_to_change_state = 1.5;
  double time_to_spend_standing = 0.1;
  int last_state_index = 0;
  double cooldown_in_rapid_fire = 0.0;
  double cooldown_in_burst = 0.0;
  double cooldown_in_super_bullet = 0.0;
  double min_distance_to_player = 50.0;
  double max_distance_to_player = 120.0;
  std::string enemy_bullet_scene = "Scenes/Enemies/EnemyBullet";
  std::string super_bullet_scene = "Scenes/Enemies/SuperBullet";

  td::Ref<td::Sprite> gun_sprite;                 // "Body/GunSprite"
  td::Ref<td::Node2D> bullet_spawn_point;         // "Body/GunSprite/BulletSpawnPoint"
  td::Ref<td::Timer> play_bullet_falling_on_floor_sound;  // "PlayBulletFallingOnFloorSound"
  td::Ref<td::Timer> play_shotgun_reload;                 // "PlayShotgunReload"

  // States.
  void stand(double dt);
  void rapid_fire(double dt);
  void burst(double dt);
  void super_bullet(double dt);
  void jump(double dt);
  void land(double dt);

  // What the clips call.
  void play_jump_sound();
  void play_land_sound();
  void determine_position_to_land();

  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;

 protected:
  void start_up() override;
  bool call_state(std::string_view state, double dt) override;
  void after_death_check(double dt) override;

 private:
  td::Vec2 muzzle() const;
  td::Vec2 aim() const;
  void face_the_player();
  void flash_gun();
  double gun_flash_left_ = 0.0;
};

}  // namespace game
