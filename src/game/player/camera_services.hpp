#pragma once
// What the player (and its shots and allies) ask of the camera that follows it. The camera object
// named "PlayerCamera" derives from this next to its engine base, so the player reaches these
// services through one cross-cast and stays working, aim and all, when no camera is present.
#include "engine/node2d.hpp"

namespace game {

class Enemy;

class CameraServices {
 public:
  virtual ~CameraServices() = default;

  // Nearest on-screen enemy with a clear line to the player, recomputed every camera frame.
  td::Ref<Enemy> closest_enemy;
  // Held by the touch fire button.
  bool is_fire_button_pressed = false;

  virtual Enemy* get_closest_enemy_with_a_clear_path_to_it() = 0;
  virtual void start_took_damage_screenshake() = 0;
  virtual void start_death_screenshake() = 0;
  virtual void start_fire_screenshake() = 0;
  virtual void start_heartbeat_screenshake() = 0;
  // The player's bomb burning out; a camera without it stays still.
  virtual void start_bomb_screenshake() {}
  // Plays the score display's "ChangeScore" clip.
  virtual void play_change_score() = 0;
};

}  // namespace game
