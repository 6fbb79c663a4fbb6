#pragma once
// The Fossil's Skull, the last boss's second part, left where the Revived Fossil died. It rests
// (a bullet spiral as its jaw opens), then rolls about the room for a long while, bouncing off
// walls and homing on the player, shedding bubbles and now and then a super bullet.
#include <string>

#include "game/enemies/bosses/boss.hpp"

namespace td {
class AnimationPlayer;
class AudioStreamPlayer;
class Sprite;
}  // namespace td

namespace game {

class FossilsSkull : public Boss {
 public:
  FossilsSkull();

  double time_left_to_attack = 0.0;
  double current_speed = 0.0;
  double max_speed = 175.0;
  td::Vec2 direction;
  double time_to_spawn_next_super_bullet = 3.5;
  double time_to_spawn_next_bubble = 0.3;
  std::string bullet_spiral = "Scenes/Enemies/EnemyBulletSpiral";
  std::string bubble_scene = "Scenes/Enemies/Bubble";
  std::string super_bullet = "Scenes/Enemies/SuperBullet";

  td::Ref<td::Sprite> skull_contact;              // "SkullContact", its knock

  // The spiral "StopAndAttack" releases.
  void attack();
  void play_skull_contact(td::Vec2 at);

  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;

 protected:
  void start_up() override;
  // It has no named states: its update rests or rolls.
  bool call_state(std::string_view state, double dt) override;
  void awake_step(double dt) override;

 private:
  void roll(double dt);
};

}  // namespace game
