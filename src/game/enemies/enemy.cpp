/*
 * Carries an enemy from setup through hits to its death. A hit only lowers health and records a
 * push; knockback_step and death_check, called from the kind's own update, act on them later.
 * death_check runs the overridable death routine, which reports to the map generator and sound,
 * leaves particles or pickups beside the enemy and queues it for freeing. Children, player and
 * managers may be absent, and the code tests for that before using them.
 */
#include "game/enemies/enemy.hpp"
#include "game/data/power_up_catalogue.hpp"
#include "game/globals/player_settings.hpp"

#include <algorithm>
#include <string_view>

#include "engine/area.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/data/enemy_stats.hpp"
#include "game/shots/shot_rules.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/camera/player_camera.hpp"
#include "game/player/player_character.hpp"
#include "game/data/special_meter.hpp"

namespace game {

namespace st = enemy_stats;

Enemy::Enemy(std::string name) : td::KinematicBody2D(std::move(name)) {}
// Only the maximum is set here; current_health keeps its default of 3 until _ready copies the
// maximum over.
Enemy::Enemy(const EnemyKind& kind) : Enemy(std::string(kind.name)) { max_health = kind.max_health; }
Enemy::~Enemy() = default;

MapGenerator* Enemy::map_generator() const { return globals(*this).map_generator; }
AudioManager* Enemy::audio_manager() const { return globals(*this).audio_manager; }

void Enemy::_ready() {
  // Saved before a hit can tint the sprite, since the flash timer puts this colour back.
  if (td::Sprite* b = body.get()) normal_body_modulate_ = b->modulate;
  if (td::Timer* t = red_sprite_timer.get()) {
    t->one_shot = true;
    t->timeout.connect(this, [this] { _on_RedSpriteTimer_timeout(); });
  }
  if (td::Area2D* hb = touch_hitbox.get()) {
    hb->body_entered.connect(this, [this](td::Node* n) { _on_TouchHitbox_body_entered(n); });
    hb->area_entered.connect(this, [this](td::Node* n) { _on_TouchHitbox_area_entered(n); });
  }
  current_health = max_health;
  if (get_tree()) player = dynamic_cast<PlayerCharacter*>(get_tree()->find_node("PlayerCharacter"));
  // Runs last, so a kind's start_up can rely on player and health being set, and may overwrite
  // them.
  start_up();
}

void Enemy::take_damage(int damage, td::Vec2 source_pos) {
  // A second shot landing in the frame of the kill would otherwise fill the meter from a corpse.
  if (has_died) return;
  if (is_red_from_taking_damage) {
    // Hits during the flash are damped but still cost at least 1: 20 becomes 7, while 6 gives 0
    // and 3 gives -1, both raised to 1. They neither fill the meter nor call flash_red, so a
    // stream of such hits does not prolong the damping.
    damage = (damage - 5) / 2;  // integer division truncates toward zero
    if (damage <= 0) damage = 1;
  } else {
    if (PlayerCharacter* p = player.get()) {
      const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
      double f = (gs && gs->is_on_master_mode) ? 0.8 : 1.0;
      bool lungs = std::find(p->collected_power_ups.begin(), p->collected_power_ups.end(), power_up::LARGE_LUNGS) !=
                   p->collected_power_ups.end();
      // With large lungs in master mode a hit gives 2.0 × 0.8 = 1.6 times the player's multiplier,
      // and the sum is capped at a full meter.
      double gain = (lungs ? 2.0 : 1.0) * p->special_recover_multiplier * f;
      p->current_special = std::min(special_meter::FULL, p->current_special + gain);
    }
    flash_red();
    is_red_from_taking_damage = true;
  }
  current_health -= damage;
  // Points from the source of the hit to the enemy. A new hit replaces the previous push instead
  // of adding to it.
  knockback_direction = (global_position() - source_pos).normalized();
  current_knockback_duration = st::HIT_KNOCKBACK_TIME;
}

// Takes the full damage even during a flash. It tints the body but leaves
// is_red_from_taking_damage alone, so on an enemy not yet flashing the next ordinary hit still
// counts in full and fills the meter.
void Enemy::take_damage_without_recovering_mana(int damage, td::Vec2 source_pos) {
  if (has_died) return;
  current_health -= damage;
  flash_red();
  knockback_direction = (global_position() - source_pos).normalized();
  current_knockback_duration = st::HIT_KNOCKBACK_TIME;
}

void Enemy::flash_red() {
  const td::Color red{st::RED_TINT_R, st::RED_TINT_G, st::RED_TINT_B, 1.0};
  const PlayerSettings* settings = player_settings(*this);
  if (td::Sprite* b = body.get()) b->modulate = settings ? settings->tint(red) : red;
  if (td::Timer* t = red_sprite_timer.get()) t->start(st::RED_FLASH_TIME);
}

void Enemy::_on_RedSpriteTimer_timeout() {
  if (td::Sprite* b = body.get()) b->modulate = normal_body_modulate_;
  // The damping ends together with the tint, so the next take_damage is a full hit again.
  is_red_from_taking_damage = false;
}

// The player loses health, while the enemy is only pushed away and keeps its own.
void Enemy::touched_by_player(PlayerCharacter& who) {
  who.take_damage(1, false);
  current_knockback_duration = st::TOUCH_KNOCKBACK_TIME;
  knockback_direction = (global_position() - who.global_position()).normalized();
}

void Enemy::_on_TouchHitbox_body_entered(td::Node* body_that_entered) {
  if (!body_that_entered || body_that_entered->name != "PlayerCharacter") return;
  if (auto* p = dynamic_cast<PlayerCharacter*>(body_that_entered)) touched_by_player(*p);
}

void Enemy::_on_TouchHitbox_area_entered(td::Node* area) {
  if (!shot_rules::is_flying_meatball(area)) return;
  // The push points away from the player, not from the meatball.
  PlayerCharacter* p = player.get();
  if (!p) return;
  current_knockback_duration = st::TOUCH_KNOCKBACK_TIME;
  knockback_direction = (global_position() - p->global_position()).normalized();
}

void Enemy::knockback_step(double dt) {
  if (current_knockback_duration <= 0.0) return;
  // Time is taken off before the move, so the step in which it runs out still pushes. The push has
  // constant speed and does not fade.
  current_knockback_duration -= dt;
  move_and_slide(knockback_direction * st::KNOCKBACK_SPEED);
}

bool Enemy::death_check() {
  if (has_died) return true;
  if (current_health > 0) return false;
  // Set before the routine runs, so further calls return true at once and kills, score and drops
  // are counted a single time.
  has_died = true;
  forget_from_camera();
  run_death_routine();
  return true;
}

void Enemy::forget_from_camera() {
  // A dying enemy leaves the aim list at once, so no shot of this frame homes on the corpse.
  PlayerCharacter* p = player.get();
  auto* camera = p ? dynamic_cast<PlayerCamera*>(p->player_camera.get()) : nullptr;
  if (!camera) return;
  std::erase(camera->on_screen_enemies, td::Ref<Enemy>(this));
}

void Enemy::death() {
  if (AudioManager* am = audio_manager()) am->play_enemy_death();
  MapGenerator* mg = map_generator();
  bool dropped = false;
  if (mg) {
    ++mg->run_kills;
    // At most one of the three drops falls per kill, and a counter further down the chain is
    // lowered only if those before it did not reach zero. With key and power-up both at 1, this
    // kill drops the key and the power-up stays at 1 for the next. The test is for exactly zero,
    // so a counter that has gone below it drops nothing more until it is set again.
    if (--mg->number_of_enemies_left_to_drop_key == 0) {
      drop_key();
      dropped = true;
    } else if (--mg->number_of_enemies_left_to_drop_powerup == 0) {
      drop_powerup();
      dropped = true;
    } else if (--mg->number_of_enemies_left_to_drop_heart_pickup == 0) {
      drop_heart();
      dropped = true;
    }
  }
  if (!dropped && get_tree()) {
    double chance = get_tree()->rng.randf_range(0.0, 10.0);
    const PlayerCharacter* p = player.get();
    // Without another drop, a draw from 0 to 10 below 4 gives a coin in about 40 percent of kills;
    // has_prosperity makes it certain.
    if (chance < 4.0 || (p && p->has_prosperity)) drop_coin();
  }
  instantiate_death_particle();
  queue_free();
}

void Enemy::boss_death() {
  if (AudioManager* am = audio_manager()) am->play_boss_death();
  if (PlayerCharacter* p = player.get()) p->add_to_score(100);
  if (MapGenerator* mg = map_generator()) ++mg->run_kills;
  instantiate_boss_death_particle();
  // Both drops are certain and bypass the countdowns in death(). The offsets put the key above and
  // the power-up below the spot, so they do not lie on top of each other.
  drop_key({0.0, -10.0});
  drop_powerup({0.0, 14.0});
  if (AudioManager* am = audio_manager()) {
    const MapGenerator* mg = map_generator();
    am->play_level_music(mg ? mg->current_level : 0);
  }
  queue_free();
}

// Unlike boss_death it leaves no key or power-up and does not change the music, but it makes the
// player invulnerable for a while.
void Enemy::scrolling_boss_death() {
  if (AudioManager* am = audio_manager()) am->play_boss_death();
  if (PlayerCharacter* p = player.get()) {
    p->add_to_score(100);
    p->make_invulnerable_for(30);
  }
  if (MapGenerator* mg = map_generator()) ++mg->run_kills;
  instantiate_boss_death_particle();
  queue_free();
}

// Counts no kill, gives no score and drops nothing, so clones cannot advance the level's drop
// counters.
void Enemy::clone_death() {
  if (AudioManager* am = audio_manager()) am->play_enemy_death();
  instantiate_boss_death_particle();
  queue_free();
}

td::Node2D* Enemy::spawn_beside(const std::string& scene, td::Vec2 offset) {
  td::SceneTree* tree = get_tree();
  td::Node* parent = get_parent();
  if (!tree || !parent) return nullptr;
  std::unique_ptr<td::Node> obj = tree->scenes.instance(scene);
  auto* placed = dynamic_cast<td::Node2D*>(obj.get());
  if (!placed) return nullptr;
  // The new object becomes a sibling of the enemy, so the local position can be copied without
  // conversion.
  placed->position = position + offset;
  // Ownership passes to the parent here. The object itself does not move, so the raw pointer stays
  // good to return, though the node joins the tree only later.
  parent->add_child_deferred(std::move(obj));
  return placed;
}

void Enemy::instantiate_death_particle() { spawn_beside(death_particle_scene, {}); }
void Enemy::instantiate_boss_death_particle() { spawn_beside(boss_death_particle_scene, {}); }

td::Node2D* Enemy::drop_item(const std::string& scene, td::Vec2 offset) {
  td::Node2D* item = spawn_beside(scene, offset);
  if (item) {
    // Listed with the map generator as well, which thereby holds a reference to each item dropped.
    if (MapGenerator* mg = map_generator()) mg->pickup_references.emplace_back(item);
  }
  return item;
}

void Enemy::drop_key(td::Vec2 offset) { drop_item(key_pickup_scene, offset); }
void Enemy::drop_coin(td::Vec2 offset) { drop_item(coin_pickup_scene, offset); }

void Enemy::drop_heart(td::Vec2 offset) {
  drop_item(heart_pickup_scene, offset);
  if (AudioManager* am = audio_manager()) am->play_drop_heart();
  // Starts a new countdown; left at zero, the counter would go to -1 on the next kill and no
  // longer hit the zero that death() tests for.
  if (MapGenerator* mg = map_generator()) mg->reset_heart_drop_count();
}

void Enemy::drop_powerup(td::Vec2 offset) {
  drop_item(powerup_pickup_scene, offset);
  if (AudioManager* am = audio_manager()) am->play_drop_chest();
  // Boss kills come through here too, so they also restart the countdown for ordinary enemies.
  if (MapGenerator* mg = map_generator()) mg->reset_powerup_drop_count();
}

}  // namespace game
