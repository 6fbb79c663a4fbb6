#pragma once
// The view of the level, named "PlayerCamera" in the GameWorld. It follows the player with the
// sum of four shake offsets, pans to another object when one is set as its target and glides
// back, zooms in during the Toothlike special, keeps the list of enemies on screen and answers
// which of them to aim at, freezes the game for a moment on hits, and carries the boss intro,
// the two boss bars, the dialogue box, the touch controls and the on-screen display. It runs
// during pause, and so does everything it carries unless marked otherwise.
#include <string>
#include <vector>

#include "engine/camera2d.hpp"
#include "game/player/camera_services.hpp"

namespace td {
class Area2D;
class Timer;
class AnimationPlayer;
class Label;
class Sprite;
}  // namespace td

namespace game {

class Enemy;
class PlayerCharacter;
class BossHealthBar;
class Dialogue;

class PlayerCamera : public td::Camera2D, public CameraServices {
 public:
  PlayerCamera();
  ~PlayerCamera() override;

  td::Ref<PlayerCharacter> player;              // the object named "PlayerCharacter"
  td::Ref<td::Node2D> alternative_camera_target;  // while alive, the camera pans to it
  double total_timer_length = 3.0;              // seconds on the target; set by whoever sets it
  bool is_returning_focus_to_player = false;
  std::vector<td::Ref<Enemy>> on_screen_enemies;  // in the order they came on screen
  td::Ref<td::Node2D> level_label;              // child "LevelLabel"

  // One strength and one offset per kind of shake.
  double took_damage_shake_strength = 0.0;
  td::Vec2 took_damage_shake_offset;
  double fire_shake_strength = 0.0;
  td::Vec2 fire_shake_offset;
  double heart_beat_shake_strength = 0.0;
  td::Vec2 heart_beat_shake_offset;
  double bomb_shake_strength = 0.0;
  td::Vec2 bomb_shake_offset;

  // Named children, bound by the template (or found by name at ready).
  td::Ref<td::Area2D> on_screen_area;                 // "OnScreenArea"
  td::Ref<td::Timer> return_focus_to_player_timer;    // "ReturnFocusToPlayerTimer"
  td::Ref<td::Timer> hitstun_freeze_timer;            // "HitstunFreezeTimer"
  td::Ref<td::AnimationPlayer> boss_intro_animator;   // "BossIntroAnimator/AnimationPlayer"
  td::Ref<td::Label> boss_name_label;                 // "BossIntroAnimator/BossNameParent/BossNameLabel"
  td::Ref<td::Sprite> boss_sprite;                    // "BossIntroAnimator/BossSprite"
  td::Ref<BossHealthBar> boss_1_health;               // "BossHealthParent/Boss1Health"
  td::Ref<BossHealthBar> boss_2_health;               // "BossHealthParent/Boss2Health"
  td::Ref<Dialogue> dialogue;                         // "Dialogue"

  // Shakes. Each start replaces what was left of its kind; the two damage shakes also freeze.
  void start_took_damage_screenshake() override;
  void start_death_screenshake() override;
  void start_fire_screenshake() override;
  void start_heartbeat_screenshake() override;
  void start_bomb_screenshake() override;

  // Aim.
  Enemy* get_closest_enemy_with_a_clear_path_to_it() override;
  Enemy* get_farthest_enemy_with_a_clear_path_to_it() const;
  Enemy* get_closest_enemy() const;
  // A ray from the player to the enemy, ignoring both, meets no body.
  bool has_clear_path_to(const Enemy& enemy) const;

  // Boss services.
  void play_boss_intro_animation(const std::string& boss_name, const std::string& boss_sprite_path);
  static int get_boss_music_index(int c_level);
  void set_boss_to_boss_health_bar(Enemy* boss, int bar_id);
  // Called by the intro clip.
  void pause_game();
  void unpause_game();
  void play_enter_boss_intro_sound();
  void play_exit_boss_intro_sound();
  void play_boss_music();

  void play_change_score() override;

  // Timer and area events.
  void _on_ReturnFocusToPlayerTimer_timeout();
  void _on_HitstunFreezeTimer_timeout();
  void _on_OnScreenArea_body_entered(td::Node* body);
  void _on_OnScreenArea_body_exited(td::Node* body);

  void _ready() override;
  void _process(double dt) override;

 private:
  void bind_children();
  PlayerCharacter* find_player();
  void freeze_for(double seconds);
  void update_display(const PlayerCharacter* p);
  void follow(double dt, const PlayerCharacter* p);
  void shake(double dt);
};

}  // namespace game
