/*
 * Drives a bird that switches between two states, ambling after the player and hunting an enemy.
 * Each physics step applies the leash, runs down the bite cooldown, picks the prey, settles
 * current_state from whether there is one, and then runs the routine of that name, which does the
 * moving. Biting is separate: it comes from the hitbox signal and shares only damage_cooldown with
 * the step. On bonus levels the walking and standing clips give way to "UFO".
 */
#include "game/allies/chicken_ally.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/camera/player_camera.hpp"
#include "game/enemies/enemy.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot_rules.hpp"

namespace game {

namespace {

// Ties a value of current_state to the method that runs it; a state missing from the table would
// leave the bird motionless.
struct State {
  std::string_view name;
  void (ChickenAlly::*routine)(double);
};
constexpr std::array<State, 2> STATES{{
    {"follow_player", &ChickenAlly::follow_player},
    {"attack", &ChickenAlly::attack},
}};

constexpr std::array<const char*, 3> BITE_SOUNDS{"ChickenAttackSound1", "ChickenAttackSound2", "ChickenAttackSound3"};

// Unit vector from `from` to `to`; straight up when they coincide.
td::Vec2 toward(td::Vec2 from, td::Vec2 to) {
  // A zero vector has no direction to normalize, hence the fallback.
  const td::Vec2 d = to - from;
  return d.length() > 0.0 ? d.normalized() : td::Vec2{0.0, -1.0};
}

}  // namespace

ChickenAlly::ChickenAlly() : td::KinematicBody2D("ChickenAlly") {}

void ChickenAlly::_ready() {
  hitbox = get_node_as<td::Area2D>("Hitbox");
  sprite = get_node_as<td::Sprite>("Sprite");
  animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
  if (td::Area2D* h = hitbox.get()) h->body_entered.connect(this, [this](td::Node* b) { _on_Hitbox_body_entered(b); });
  play_clip(on_bonus_level() ? "UFO" : "Stand");
}

bool ChickenAlly::on_bonus_level() const {
  const MapGenerator* map = globals(*this).map_generator;
  return map && map->is_on_bonus_level;
}

PlayerCamera* ChickenAlly::camera() const {
  const PlayerCharacter* p = player.get();
  return p ? dynamic_cast<PlayerCamera*>(p->camera()) : nullptr;
}

void ChickenAlly::play_clip(const char* clip) {
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play(clip);
}

void ChickenAlly::face(td::Vec2 direction) {
  // The picture faces left; it is mirrored while heading right.
  if (td::Sprite* s = sprite.get()) s->flip_h = direction.x > 0.0;
}

// Keeps the current prey while the camera still lists it, and otherwise asks the camera for a new
// one. Without a player or a PlayerCamera the prey becomes null, which sends the bird back to
// following.
void ChickenAlly::choose_prey() {
  PlayerCamera* cam = camera();
  const Enemy* prey = closest_enemy.get();
  const bool still_on_screen =
      prey && cam && std::find(cam->on_screen_enemies.begin(), cam->on_screen_enemies.end(), closest_enemy) !=
                         cam->on_screen_enemies.end();
  // A prey is held while it stays on screen, even once something stands between them.
  if (!still_on_screen) closest_enemy = cam ? cam->get_closest_enemy_with_a_clear_path_to_it() : nullptr;
}

void ChickenAlly::_physics_process(double dt) {
  PlayerCharacter* p = player.get();
  if (p && global_position().distance_to(p->global_position()) > LEASH) set_global_position(p->global_position());
  if (on_bonus_level()) play_clip("UFO");
  // Runs down in both states and may go below zero; the bite test only asks whether it is still
  // positive.
  damage_cooldown -= dt;
  choose_prey();
  if (closest_enemy.get()) {
    if (current_state != "attack") {
      current_state = "attack";
      // With no direction yet, the bird stands still for the first 0.6 seconds of a hunt, until
      // attack() takes its first aim.
      attack_direction = {};
      walk_cooldown_attack = ATTACK_AIM_COOLDOWN;
    }
  } else if (current_state != "follow_player") {
    current_state = "follow_player";
    // Following begins with a rest of half a second; the first flip in follow_player then starts a
    // walk.
    is_standing = true;
    walk_cooldown_follow = FOLLOW_START_COOLDOWN;
  }
  for (const State& s : STATES)
    if (s.name == current_state) (this->*s.routine)(dt);
}

// Alternates rests and walks, each lasting a random 0.7 to 1.5 seconds after the opening rest.
void ChickenAlly::follow_player(double dt) {
  walk_cooldown_follow -= dt;
  if (walk_cooldown_follow <= 0.0) {
    is_standing = !is_standing;
    if (td::SceneTree* tree = get_tree())
      walk_cooldown_follow = tree->rng.randf_range(FOLLOW_COOLDOWN_MIN, FOLLOW_COOLDOWN_MAX);
    if (!is_standing) {
      const PlayerCharacter* p = player.get();
      // The heading is taken once per walk, so the bird goes straight on even if the player turns.
      // With no player both points coincide and toward() gives straight up.
      follow_direction = toward(global_position(), p ? p->global_position() : global_position());
    }
  }
  const bool bonus = on_bonus_level();
  if (is_standing) {
    if (!bonus) play_clip("Stand");
    return;
  }
  if (!bonus) play_clip("Walk");
  face(follow_direction);
  move_and_slide(follow_direction * walk_speed);
}

// Aims afresh every 0.6 seconds and runs in a straight line between aims, so a moving prey can
// sidestep it.
void ChickenAlly::attack(double dt) {
  walk_cooldown_attack -= dt;
  if (walk_cooldown_attack <= 0.0) {
    // The saucer stays on through a hunt too, or the bird would pop out of it at every re-aim.
    if (!on_bonus_level()) play_clip("Walk");
    walk_cooldown_attack = ATTACK_AIM_COOLDOWN;
    if (const Enemy* prey = closest_enemy.get()) attack_direction = toward(global_position(), prey->global_position());
    face(attack_direction);
  }
  move_and_slide(attack_direction * walk_speed);
}

void ChickenAlly::_on_Hitbox_body_entered(td::Node* body) {
  Enemy* e = shot_rules::as_enemy(body);
  // An entry during the cooldown is dropped, not saved for later.
  if (!e || damage_cooldown > 0.0) return;
  play_bite_sound();
  // Sleeping bosses are bitten too; the knock-back comes from the player.
  const PlayerCharacter* p = player.get();
  e->take_damage(attack_damage, p ? p->global_position() : global_position());
  damage_cooldown = DAMAGE_COOLDOWN;
}

void ChickenAlly::play_bite_sound() {
  // The saucer has a single sound, so this branch leaves index and the random generator untouched.
  if (on_bonus_level()) {
    if (auto* s = get_node_as<td::AudioStreamPlayer>("UFOAttackSound")) s->play();
    return;
  }
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  // Never the same cluck twice in a row.
  int drawn = static_cast<int>(tree->rng.randi() % 3);
  while (drawn == index) drawn = static_cast<int>(tree->rng.randi() % 3);
  index = drawn;
  if (auto* s = get_node_as<td::AudioStreamPlayer>(BITE_SOUNDS[static_cast<size_t>(index)])) s->play();
}

}  // namespace game
