#pragma once
// The bomb maniac's bomb (and each of the four a super bomb bursts into): it slides to a stop, goes
// off at once when anything but its thrower touches it while the fuse burns, or by itself when the
// fuse is out, and its blast hurts the player and every enemy inside BlastRadius, the thrower too.
#include <string>
#include <vector>

#include "game/shots/shot.hpp"

namespace td {
class AudioStreamPlayer;
}

namespace game {

class Bomb : public Shot {
 public:
  static constexpr double SLOW_DOWN_RATE = 2.0;

  Bomb();

  td::Ref<Enemy> bomb_spawner;
  td::Ref<td::Node> player_camera;
  std::vector<td::Ref<td::Node>> bodies_in_blast_radius;

  td::Ref<td::Area2D> blast_radius;          // "BlastRadius"
  td::Ref<td::AudioStreamPlayer> bomb_fuse;  // "BombFuse"

  bool fuse_is_burning() const;

  // Called by the clips.
  void play_bomb_fuse_sound();
  void play_bomb_explosion_sound();
  void damage_bodies_inside_blast_radius();

  void _on_Bomb_body_entered(td::Node* body);
  void _on_BlastRadius_body_entered(td::Node* body);
  void _on_BlastRadius_body_exited(td::Node* body);
  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;

  void _ready() override;

 protected:
  void take_launch(const ShotLaunch& l) override;
};

// How a bomb moves: it slides along its heading, the speed decaying toward 0 by the factor 2 Δt;
// it outlives a level change, its fuse being its clock.
void slide_like_a_bomb(Shot& bomb);

}  // namespace game
