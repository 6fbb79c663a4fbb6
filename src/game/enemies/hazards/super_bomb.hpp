#pragma once
// The shotgun agent's super bomb: it slides like a bomb and goes off the same way, and as it goes
// off it releases four bombs along the diagonals. While it bursts, whatever walks into it is hit:
// the enemy that set it off or enters the burst, and the player at most once.
#include <string>

#include "game/shots/shot.hpp"

namespace td {
class AudioStreamPlayer;
}

namespace game {

class SuperBomb : public Shot {
 public:
  static constexpr double RELEASED_MIN_SPEED = 150.0;
  static constexpr double RELEASED_MAX_SPEED = 400.0;

  SuperBomb();

  td::Ref<Enemy> bomb_spawner;
  td::Ref<td::Node> player_camera;
  bool already_damaged_player = false;
  std::string bomb_scene = "Scenes/Enemies/Bomb";

  td::Ref<td::AudioStreamPlayer> bomb_fuse;  // "BombFuse"

  bool fuse_is_burning() const;
  void play_bomb_fuse_sound();
  void play_bomb_explosion_sound();

  void _on_SuperBomb_body_entered(td::Node* body);
  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;

  void _ready() override;

 protected:
  void take_launch(const ShotLaunch& l) override;

 private:
  void go_off(bool by_touch);
  void release_four_bombs();
};

}  // namespace game
