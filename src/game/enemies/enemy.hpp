#pragma once
// Base of every enemy and boss: health and how a hit lowers it, the short red flash that damps
// a burst of hits, the special meter a hit gives the player, the recorded knock-back, touch
// damage, and the death routines that count kills toward the level's drops. It has no update of
// its own: each kind moves, attacks, then runs knockback_step and death_check, in that order.
#include <string>

#include "engine/kinematic_body.hpp"
#include "engine/math.hpp"

namespace td {
class Sprite;
class Timer;
class Area2D;
}  // namespace td

namespace game {

class PlayerCharacter;
class MapGenerator;
class AudioManager;

struct EnemyKind;

class Enemy : public td::KinematicBody2D {
 public:
  explicit Enemy(std::string name = "Enemy");
  // A kind of enemy_kinds.hpp: its name and starting health.
  explicit Enemy(const EnemyKind& kind);
  ~Enemy() override;

  int max_health = 3;
  int current_health = 3;
  bool is_seeing_player = false;  // written by the camera
  td::Vec2 knockback_direction;
  double current_knockback_duration = 0.0;
  bool is_red_from_taking_damage = false;
  double current_fire_cooldown = 0.0;
  td::Ref<PlayerCharacter> player;
  // Bosses set is_boss; is_active is false until a boss wakes. The
  // player's plain and split shots burst on a sleeping boss without hurting it.
  bool is_boss = false;
  bool is_active = false;

  // The six kinds of object an enemy may create, by template path.
  std::string death_particle_scene = "Scenes/DeathParticle";
  std::string boss_death_particle_scene = "Scenes/BossDeathParticle";
  std::string key_pickup_scene = "Scenes/Props/KeyPickup";
  std::string heart_pickup_scene = "Scenes/Props/HeartPickup";
  std::string powerup_pickup_scene = "Scenes/Props/PowerUpPickup";
  std::string coin_pickup_scene = "Scenes/Props/CoinPickup";

  // Named children, handed over by the template that makes them (scenes/enemy_scenes.hpp).
  td::Ref<td::Sprite> body;              // "Body"
  td::Ref<td::Timer> red_sprite_timer;   // "RedSpriteTimer"
  td::Ref<td::Area2D> touch_hitbox;      // "TouchHitbox"

  // The death routine has run: the enemy takes no further update and is freed this frame.
  bool has_died = false;

  void take_damage(int damage, td::Vec2 source_pos);
  void take_damage_without_recovering_mana(int damage, td::Vec2 source_pos);

  void death();
  virtual void boss_death();
  void scrolling_boss_death();
  void clone_death();

  void instantiate_death_particle();
  void instantiate_boss_death_particle();
  // Each drops its item at the enemy's position moved by `offset`.
  void drop_key(td::Vec2 offset = {});
  void drop_coin(td::Vec2 offset = {});
  void drop_heart(td::Vec2 offset = {});
  void drop_powerup(td::Vec2 offset = {});

  virtual void _on_RedSpriteTimer_timeout();
  virtual void _on_TouchHitbox_body_entered(td::Node* body_that_entered);
  virtual void _on_TouchHitbox_area_entered(td::Node* area);

  // Shared steps of a kind's update.
  void knockback_step(double dt);
  // Runs the death routine once health is gone; true when the enemy is dead (now or before).
  bool death_check();

  // The entry step, then the kind's own start_up.
  void _ready() final;

 protected:
  // The kind's own start-up, after the shared entry step.
  virtual void start_up() {}
  // The routine the death check runs: ordinary kinds die by death().
  virtual void run_death_routine() { death(); }
  // The touch handler's push away from the player (shared by the class and name variants).
  void touched_by_player(PlayerCharacter& who);

  MapGenerator* map_generator() const;
  AudioManager* audio_manager() const;
  // Creates a template's object at the enemy's position (plus offset) and adds it to the
  // enemy's parent at the end of the frame. Null when the template is not registered.
  td::Node2D* spawn_beside(const std::string& scene, td::Vec2 offset);

 private:
  td::Node2D* drop_item(const std::string& scene, td::Vec2 offset);
  void flash_red();
  void forget_from_camera();

  td::Color normal_body_modulate_;
};

}  // namespace game
