#pragma once
// The chicken that "chicken_ally" brings: it ambles after the player in spurts, and goes for the
// nearest enemy on screen with a clear line, biting what walks into its Hitbox at most once a
// second. It is put back on the player when left far behind, and rides a saucer on the bonus levels.
#include <string>

#include "engine/kinematic_body.hpp"

namespace td {
class Area2D;
class AnimationPlayer;
class AudioStreamPlayer;
class Sprite;
}  // namespace td

namespace game {

class Enemy;
class PlayerCharacter;
class PlayerCamera;

class ChickenAlly : public td::KinematicBody2D {
 public:
  static constexpr double DAMAGE_COOLDOWN = 1.0;
  static constexpr double LEASH = 350.0;  // farther than this from the player, it is put back on it
  static constexpr double FOLLOW_START_COOLDOWN = 0.5;
  static constexpr double FOLLOW_COOLDOWN_MIN = 0.7, FOLLOW_COOLDOWN_MAX = 1.5;
  static constexpr double ATTACK_AIM_COOLDOWN = 0.6;

  ChickenAlly();

  td::Ref<PlayerCharacter> player;
  double damage_cooldown = 1.0;
  int attack_damage = 6;
  double walk_speed = 90.0;
  td::Ref<Enemy> closest_enemy;
  std::string current_state = "follow_player";
  td::Vec2 follow_direction;
  double walk_cooldown_follow = 0.7;
  bool is_standing = true;
  td::Vec2 attack_direction;
  double walk_cooldown_attack = 0.6;
  int index = 0;  // the last bite sound used, 0 to 2

  // Named children, bound at ready.
  td::Ref<td::Area2D> hitbox;                     // "Hitbox"
  td::Ref<td::Sprite> sprite;                     // "Sprite"
  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"

  // The two routines current_state names.
  void follow_player(double dt);
  void attack(double dt);

  void _on_Hitbox_body_entered(td::Node* body);

  void _ready() override;
  void _physics_process(double dt) override;

 private:
  bool on_bonus_level() const;
  PlayerCamera* camera() const;
  void choose_prey();
  void play_clip(const char* clip);
  void face(td::Vec2 direction);
  void play_bite_sound();
};

}  // namespace game
