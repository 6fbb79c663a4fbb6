#pragma once
// The imp that "devils_advocate" brings: it glides after the player and, while the camera sees
// an enemy with a clear line, casts a homing shot at the farthest such enemy every 1.5 seconds.
// The shot leaves sideways and curves in; its hits fill the special meter like the player's own.
#include <string>

#include "engine/node2d.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class Enemy;
class PlayerCharacter;
class PlayerCamera;

class DevilsAdvocate : public td::Node2D {
 public:
  static constexpr double ATTACK_COOLDOWN = 1.5;
  static constexpr double KEEP_CLOSE = 30.0;  // nearer than this to the player it stays put

  DevilsAdvocate();

  td::Ref<PlayerCharacter> player;
  double cooldown = 1.5;
  int damage = 6;
  std::string homing_bullet_scene = "Scenes/HomingBullet";
  // The farthest enemy on screen with a clear line, as of this frame; the shot goes there.
  td::Ref<Enemy> farthest_enemy;

  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"

  // Called by the "Attack" clip.
  void shoot();
  void _on_AnimationPlayer_animation_finished(const std::string& clip);

  void _ready() override;
  void _process(double dt) override;

 private:
  PlayerCamera* camera() const;
};

}  // namespace game
