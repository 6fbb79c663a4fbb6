#pragma once
// The body the user steers: run statistics, movement, automatic aim, firing, damage, freezing,
// lives, score, coins, the special meter and the eight special moves. Other objects read and write
// its fields directly. Named "PlayerCharacter" in the GameWorld.
#include <string>
#include <vector>

#include "engine/kinematic_body.hpp"
#include "game/player/direction_source.hpp"

namespace td {
class Sprite;
class AnimationPlayer;
class Timer;
}  // namespace td

namespace game {

class CameraServices;
struct Globals;

class PlayerCharacter : public td::KinematicBody2D {
 public:
  PlayerCharacter();
  ~PlayerCharacter() override;

  // Statistics copied from CharacterStats at creation.
  std::string character_name;
  int max_health = 1;
  int current_health = 1;
  int attack_damage = 1;
  double max_walk_speed = 130.0;
  double current_walk_speed = 130.0;
  double attacking_speed_multiplier = 0.25;
  double fire_cooldown = 0.2;
  bool is_on_fire_cooldown = false;
  double bullet_imprecision_range = 0.07;
  int greed_level = 0;
  int heart_eater_level = 0;
  int lock_picker_powerup_level = 0;
  double special_recover_multiplier = 1.0;
  double current_special = 0.0;

  // Run counters.
  int score = 0;
  int amount_of_coins = 0;
  int amount_of_lives = 1;
  bool has_key = false;
  bool is_dead = false;
  bool is_invulnerable = false;
  bool is_immovable = false;
  bool is_making_deal = false;
  double heart_beat_timer = 1.0;
  double timer_left_on_toothlike_special = 0.0;
  double timer_left_on_3eyes_special = 0.0;
  td::Vec2 looking_target;

  // Power-ups.
  std::vector<std::string> collected_power_ups;
  bool has_explosive_chyme = false;
  bool has_split_shot = false;
  bool has_multishot = false;
  bool has_pro_dealer = false;
  bool has_economic_growth = false;
  bool has_prosperity = false;
  int amount_of_flying_meatballs = 0;

  double time_since_game_started = 0.0;
  double time_since_level_loaded = 0.0;
  int amount_of_money_spent_on_this_run = 0;
  int amount_of_deals_made_on_this_run = 0;
  std::string unlockable_character_condition;
  int test_hazards_placed = 0;  // test mode: which hazard its key places next
  int test_enemies_placed = 0;  // test mode: which enemy kind its key places next

  // Found at creation: the camera named "PlayerCamera" (a CameraServices) and its child "AnalogBase"
  // (a DirectionSource). Either may be missing.
  td::Ref<td::Node2D> player_camera;
  td::Ref<td::Node> analog;

  // Templates of what the player creates, looked up in the tree's scene library.
  std::string bullet_scene = "Scenes/Bullet";
  std::string split_shot_bullet_scene = "Scenes/PlayerSplitShotBullet";
  std::string homing_bullet_scene = "Scenes/HomingBullet";
  std::string player_bomb_scene = "Scenes/PlayerBomb";
  std::string player_bubble = "Scenes/PlayerBubble";
  std::string depths_bubble = "Scenes/DepthsBubble";

  // Named children, bound by the template (or found by name at ready).
  td::Ref<td::Sprite> body;                         // "Body"
  td::Ref<td::AnimationPlayer> player_animation_player;  // "Body/PlayerAnimationPlayer"
  td::Ref<td::AnimationPlayer> ice_stone_player;    // "IceStone/AnimationPlayer"
  td::Ref<td::AnimationPlayer> special_effect_player;  // "SpecialMoveVisualEffect/AnimationPlayer"
  td::Ref<td::Timer> fire_cooldown_timer;           // "FireCooldownTimer"
  td::Ref<td::Timer> invulnerable_timer;            // "InvulnerableTimer"
  td::Ref<td::Timer> immovable_timer;               // "ImmovableTimer"
  td::Ref<td::Timer> color_sprite_timer;            // "ColorSpriteTimer"

  // Operations others call.
  void take_damage(int damage, bool freezing_attack);
  void take_damage_without_losing_points(int damage, bool freezing_attack);
  void make_invulnerable_for(double time);
  void earn_coins(int amount);
  void add_to_score(int amount);
  void special_move();
  void shoot(td::Vec2 direction);
  // On the Depths every shot also lets a bubble rise from the player (beside it, at the end of the frame).
  void release_depths_bubble();
  void shoot_multishot();
  void pause_game_after_death();

  // Timer and clip events.
  void _on_FireCooldownTimer_timeout();
  void _on_InvulnerableTimer_timeout();
  void _on_ImmovableTimer_timeout();
  void _on_ColorSpriteTimer_timeout();
  void _on_SpecialMoveVisualEffect_animation_finished(const std::string& name);

  void _ready() override;
  void _process(double dt) override;
  void _physics_process(double dt) override;

  // The camera's services, or null when there is no camera (yet).
  CameraServices* camera() const;
  // The walking direction: the stick when present, else the arrow keys read this frame.
  const DirectionSource& stick() const;
  bool is_frozen() const;

 private:
  void bind_children();
  void hurt(int damage, bool freezing_attack, bool loses_points);
  void read_keyboard_direction();
  // The steps of _process, in order.
  void keep_fields_in_range();
  void use_special_without_camera(const Globals& g);
  bool lose_a_life_at_no_health(const Globals& g);  // false once the last life is gone
  void hide_body_while_reviving();
  void aim_and_face(const Globals& g);
  void fire_while_attack_held();
  void play_movement_clip(const Globals& g);
  void beat_heart_on_the_last_heart(const Globals& g, double dt);
  void stay_on_the_bonus_screen(const Globals& g);
  void read_test_mode_level_keys(const Globals& g);
  void play_body_clip(const std::string& name);
  void fire();
  void fire_homing_special();
  void fire_bubble_special();

  DirectionSource keyboard_direction_;
};

}  // namespace game
