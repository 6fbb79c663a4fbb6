#pragma once
// The explosive chyme: a bomb that rolls to a stop (or arcs on a bonus level), goes off when it
// touches anything but the player or when its fuse burns out, and hurts everything in its blast,
// the player included unless "self_love" is held. With split shot it scatters four plain shots.
#include <string>
#include <vector>

#include "game/shots/shot.hpp"

namespace td {
class AudioStreamPlayer;
}  // namespace td

namespace game {

class PlayerCharacter;

class PlayerBomb : public Shot {
 public:
  static constexpr int RELEASED_SHOTS = 4;
  static constexpr int DAMAGE_FACTOR = 7;  // times the player's attack damage
  static constexpr double BONUS_SPEED = 260.0;
  static constexpr double ROLL_STOP_RATE = 2.0;

  explicit PlayerBomb(std::string name = "PlayerBomb");

  double vertical_speed = 0.0;         // 70 on levels from 50 on
  double vertical_acceleration = 0.0;  // -180 on levels from 50 on
  std::string normal_bullet_scene = "Scenes/Bullet";
  // Enemies and the player inside BlastRadius.
  std::vector<td::Ref<td::Node>> bodies_in_blast_radius;
  td::Ref<PlayerCharacter> player;

  td::Ref<td::Area2D> blast_radius;               // "BlastRadius"
  td::Ref<td::AudioStreamPlayer> bomb_fuse;       // "BombFuse"

  // Called by the clips.
  void damage_bodies_inside_blast_radius();
  void play_bomb_fuse_sound();
  void play_bomb_explosion_sound();

  void _on_PlayerBomb_body_entered(td::Node* body);
  void _on_BlastRadius_body_entered(td::Node* body);
  void _on_BlastRadius_body_exited(td::Node* body);
  // The fuse ending sets the bomb off; the blast ending frees it.
  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;

  void _ready() override;

 protected:
  // The arc of a bonus level, and its steady speed there.
  void after_move(double dt) override;

 private:
  void explode();
  void release_split_shots();
};

}  // namespace game
