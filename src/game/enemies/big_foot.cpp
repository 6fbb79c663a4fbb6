/*
 * Runs two states, walking and breathing, from the per-frame update, looked up by the name in
 * current_state. Walking counts attack_cooldown down while the player is in sight and hands over
 * to the attack, which counts walk_cooldown down and hands back. The attack state only holds the
 * pose: the beam is made by spawn_laser and kept in laser, so that death can cut it short.
 */
#include "game/enemies/big_foot.hpp"

#include <array>
#include <utility>

#include "game/data/enemy_kinds.hpp"
#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/enemies/axis_march.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot.hpp"

namespace game {

namespace {
using State = void (BigFoot::*)(double);
constexpr std::array<std::pair<std::string_view, State>, 2> STATES{{
    {"walk", &BigFoot::walk},
    {"attack", &BigFoot::attack},
}};
// Right, left, up, down: the order of the timer's draw.
constexpr std::array<td::Vec2, 4> HEADINGS{{{1.0, 0.0}, {-1.0, 0.0}, {0.0, -1.0}, {0.0, 1.0}}};
}  // namespace

BigFoot::BigFoot() : Enemy(enemy_kinds::BIG_FOOT) {}

void BigFoot::start_up() {
  if (td::Timer* t = change_direction_timer.get()) {
    // One shot, since each timeout draws a new heading and starts the next wait itself.
    t->one_shot = true;
    t->timeout.connect(this, [this] { _on_ChangeDirectionTimer_timeout(); });
    t->start(get_tree()->rng.randf_range(0.75, 1.5));
  }
}

void BigFoot::ask_clip(std::string_view clip) {
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play(clip);
}

void BigFoot::_process(double dt) {
  if (has_died) return;
  for (const auto& [name, state] : STATES)
    if (name == current_state) {
      (this->*state)(dt);
      break;
    }
  death_check();
}

void BigFoot::walk(double dt) {
  ask_clip("Walk");
  axis_march::march(*this, direction, walk_speed, dt);
  // A vertical heading keeps the last flip.
  if (td::Sprite* b = body.get()) {
    if (direction.x < 0.0) b->flip_h = true;
    else if (direction.x > 0.0) b->flip_h = false;
  }
  if (!is_seeing_player) return;
  // Time out of sight pauses the count without resetting it: 0.6 s seen of 1.0 leaves 0.4 for the
  // next sighting.
  attack_cooldown -= dt;
  if (attack_cooldown < 0.0) {
    attack_cooldown = get_tree()->rng.randf_range(4.0, 8.0);
    current_state = "attack";
  }
}

void BigFoot::attack(double dt) {
  ask_clip("OpenMouth");
  walk_cooldown -= dt;
  if (walk_cooldown < 0.0) {
    walk_cooldown = ATTACK_TIME;
    current_state = "walk";
  }
}

void BigFoot::spawn_laser() {
  // Death has already put the old beam out; one made after it would have nobody to end it.
  if (has_died) return;
  if (td::AudioStreamPlayer* s = laser_sound.get()) s->play();
  const PlayerCharacter* p = player.get();
  const td::Vec2 toward = p ? (p->global_position() - global_position()).normalized() : direction;
  // A player straight below, (0, 1), gives about (0.48, 0.88), so the beast turns right.
  const td::Vec2 heading = toward.rotated(LASER_LEAD);
  Shot* shot = spawn_shot(get_parent(), laser_scene, {.position = position + LASER_OFFSET, .direction = heading},
                          AddShot::Now);
  if (auto* l = dynamic_cast<Laser*>(shot)) {
    l->duration = LASER_DURATION;
    laser = l;
  }
  if (td::Sprite* b = body.get(); b && heading.x != 0.0) b->flip_h = heading.x < 0.0;  // faces its beam
}

void BigFoot::_on_ChangeDirectionTimer_timeout() {
  td::Rng& rng = get_tree()->rng;
  direction = HEADINGS[rng.randi() % 4];
  if (td::Timer* t = change_direction_timer.get()) t->start(rng.randf_range(1.0, 1.5));
}

void BigFoot::run_death_routine() {
  if (Laser* l = laser.get()) l->duration = 0.0;
  death();
}

}  // namespace game
