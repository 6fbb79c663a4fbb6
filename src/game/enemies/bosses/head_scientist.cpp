/*
 * Cycles between standing and one action at a time. stand counts down a pause and draws the next
 * state; that state only plays its clip, and the handler for finished clips does the real work,
 * releasing the attack or moving the boss, before setting the next state. A teleport takes two
 * states, teleport then appear, with the jump between them. The spiral attack also starts a timer
 * whose timeout throws a second spiral after the boss is back to standing or beyond.
 */
#include "game/enemies/bosses/head_scientist.hpp"

#include <array>

#include "game/data/boss_kinds.hpp"
#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/boss_stats.hpp"
#include "game/data/clip_frames.hpp"
#include "game/enemies/bosses/boss_states.hpp"
#include "game/enemies/bosses/boss_volleys.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace {
namespace st = boss_stats;

constexpr BossState<HeadScientist> STATES[] = {
    {"stand", &HeadScientist::stand},           {"spiral_wave", &HeadScientist::spiral_wave},
    {"science_wave", &HeadScientist::science_wave}, {"fire_attack", &HeadScientist::fire_attack},
    {"teleport", &HeadScientist::teleport},     {"appear", &HeadScientist::appear},
};
}  // namespace

HeadScientist::HeadScientist() : Boss(boss_kinds::HEAD_SCIENTIST) {
  idle_clip = "Standard";
}

void HeadScientist::start_up() {
  Boss::start_up();
  timer_to_throw_second_spiral = get_node_as<td::Timer>("TimerToThrowSecondSpiral");
  if (td::Timer* t = timer_to_throw_second_spiral.get()) t->timeout.connect(this, [this] { throw_second_spiral(); });
}

bool HeadScientist::call_state(std::string_view state, double dt) { return run_state(STATES, *this, state, dt); }

// State and pause are set together: with a spent timer, stand would pick the next action on its
// first update.
void HeadScientist::back_to_stand(double pause) {
  current_state = "stand";
  timer_to_change_state = pause;
}

void HeadScientist::stand(double dt) {
  play("Standard");
  timer_to_change_state -= dt;
  if (timer_to_change_state > 0.0) return;
  td::Rng& rng = get_tree()->rng;
  // Indices 3 and 4 both mean teleport, so it has two chances in four after an attack, and one in
  // four after a teleport, since 3 may follow 4. last_state_index starts at 0, so the first pick
  // is never the spiral wave.
  int index = static_cast<int>(rng.randi_mod(5));
  while (index == last_state_index) index = static_cast<int>(rng.randi_mod(5));
  last_state_index = index;
  static constexpr std::array<std::string_view, 5> NEXT{"spiral_wave", "science_wave", "fire_attack", "teleport", "teleport"};
  current_state = std::string(NEXT[static_cast<size_t>(index)]);
}

// The three attacks share one clip; current_state is what tells the finish handler which volley to
// release.
void HeadScientist::spiral_wave(double /*dt*/) { play("Attack"); }
void HeadScientist::science_wave(double /*dt*/) { play("Attack"); }
void HeadScientist::fire_attack(double /*dt*/) { play("Attack"); }

void HeadScientist::teleport(double /*dt*/) {
  const td::AnimationPlayer* ap = animation_player.get();
  // This state runs every update, so the sound is tied to the clip not having started yet;
  // otherwise it would replay throughout the fade.
  if (ap && ap->current_animation() != "Disappear")
    if (AudioManager* am = audio_manager()) am->play_brain_teleport();
  play("Disappear");
}

void HeadScientist::appear(double /*dt*/) { play("Appear"); }

// Clip and state are checked together, so a clip that ends under another state changes nothing.
void HeadScientist::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Attack") {
    if (current_state == "spiral_wave") release_spiral_wave();
    else if (current_state == "science_wave") release_science_wave();
    else if (current_state == "fire_attack") release_fire_ring();
    else return;
    back_to_stand(st::SCIENTIST_PAUSE_AFTER_ATTACK);
  } else if (clip == "Disappear" && current_state == "teleport") {
    // The collider goes off before the jump and comes back only when Appear ends, so the boss
    // cannot be touched through it at the new spot while still appearing.
    deactivate_collider();
    set_global_position(determine_position_to_tp());
    current_state = "appear";
  } else if (clip == "Appear" && current_state == "appear") {
    activate_collider();
    back_to_stand(st::SCIENTIST_PAUSE_AFTER_TELEPORT);
  }
}

td::Vec2 HeadScientist::determine_position_to_tp() {
  return place_near_player(min_distance_to_player, max_distance_to_player, st::HEAD_SCIENTIST_NO_SPOT_LINE);
}

void HeadScientist::release_spiral_wave() {
  boss_volleys::bullet_spiral(get_parent(), bullet_spiral_scene, global_position(), st::SCIENTIST_SPIRAL);
  if (AudioManager* am = audio_manager()) am->play_slime_attack();
  if (td::Timer* t = timer_to_throw_second_spiral.get()) t->start(st::SECOND_SPIRAL_DELAY);
}

void HeadScientist::throw_second_spiral() {
  // The timer goes with the boss; a boss dying this very frame throws nothing more.
  if (has_died) return;
  // Works on a copy of the shared ring, so negating the spin here leaves the first spiral's
  // settings alone. It starts from wherever the boss stands when the timer fires.
  boss_volleys::SpiralRing ring = st::SCIENTIST_SPIRAL;
  ring.rotation_speed = -ring.rotation_speed;
  boss_volleys::bullet_spiral(get_parent(), bullet_spiral_scene, global_position(), ring);
  if (AudioManager* am = audio_manager()) am->play_slime_attack();
}

void HeadScientist::release_science_wave() {
  boss_volleys::ring_of_science_bullets(get_parent(), science_bullet_scene, global_position(), st::SCIENCE_WAVE_BULLETS);
  if (AudioManager* am = audio_manager()) am->play_science_bullet();
}

void HeadScientist::release_fire_ring() {
  boss_volleys::ring_of_fire(get_parent(), fire_scene, global_position(), st::FIRE_RING_FIRES, st::FIRE_RING_SPEED,
                             st::FIRE_RING_DURATION);
}

void HeadScientist::after_death_check(double /*dt*/) {
  const PlayerCharacter* p = player.get();
  // Flipped unless the player is strictly to the right; an equal x counts as left.
  if (td::Sprite* b = body.get(); b && p) b->flip_h = !(p->global_position().x > global_position().x);
}

}  // namespace game
