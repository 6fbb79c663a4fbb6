/*
 * Runs the fight as a table of states, each with an entry run once by transition and an update run
 * on every step. The walk leads to two hand strikes, then to lasers or fire, then back to the
 * walk. State entries start clips, and the clips call the attack methods, so timers decide how
 * long a state lasts while clips decide when shots appear. The last laser cross and fire fountain
 * are kept by reference so that they can be removed with the boss.
 */
#include "game/enemies/bosses/revived_fossil.hpp"

#include <array>

#include "game/data/boss_kinds.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/data/boss_stats.hpp"
#include "game/data/clip_frames.hpp"
#include "game/data/enemy_stats.hpp"
#include "game/enemies/bosses/boss_volleys.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot.hpp"

namespace game {

namespace {
namespace st = boss_stats;

// One state: enter sets up its clip, timer or destination, and update advances it and decides when
// to leave.
struct StateRow {
  std::string_view name;
  void (RevivedFossil::*enter)();
  void (RevivedFossil::*update)(double);
};
constexpr std::array<StateRow, 4> STATES{{
    {"walk_state", &RevivedFossil::enter_walk_state, &RevivedFossil::walk_state},
    {"hand_attack_state", &RevivedFossil::enter_hand_attack_state, &RevivedFossil::hand_attack_state},
    {"laser_attack_state", &RevivedFossil::enter_laser_attack_state, &RevivedFossil::laser_attack_state},
    {"fire_attack_state", &RevivedFossil::enter_fire_attack_state, &RevivedFossil::fire_attack_state},
}};

// Null for an unknown name: transition then stores the name but runs no entry, and call_state
// returns false.
const StateRow* row_of(std::string_view name) {
  for (const StateRow& r : STATES)
    if (r.name == name) return &r;
  return nullptr;
}
}  // namespace

RevivedFossil::RevivedFossil() : Boss(boss_kinds::REVIVED_FOSSIL) {
  next_boss_part = std::string(boss_kinds::FOSSILS_SKULL.scene);
  // HandOver goes with next_boss_part above, which names the scene of the part that follows.
  death_routine = DeathRoutine::HandOver;
  idle_clip = "Stand";
}

void RevivedFossil::start_up() {
  Boss::start_up();
  left_hand = get_node_as<td::Sprite>("Body/LeftHand");
  right_hand = get_node_as<td::Sprite>("Body/RightHand");
  laser_sound = get_node_as<td::AudioStreamPlayer>("LaserSound");
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  walk_lerp_rate = gs && gs->is_on_master_mode ? 3 : 2;
  lasers = {};
}

// Goes through transition rather than setting current_state, since the walk's entry is what picks
// the destination.
void RevivedFossil::on_woken() { transition("walk_state"); }

// last_state is saved before current_state is overwritten, and the entry runs last, when both are
// up to date. The argument must not be a view of current_state itself, as it is read again after
// that string changes.
void RevivedFossil::transition(std::string_view state) {
  last_state = current_state;
  current_state = std::string(state);
  if (const StateRow* r = row_of(state)) (this->*(r->enter))();
}

bool RevivedFossil::call_state(std::string_view state, double dt) {
  const StateRow* r = row_of(state);
  if (r) (this->*(r->update))(dt);
  return r != nullptr;
}

td::Vec2 RevivedFossil::determine_position_to_move_to() {
  return place_near_player(min_distance_to_player, max_distance_to_player, st::REVIVED_FOSSIL_NO_SPOT_LINE);
}

void RevivedFossil::enter_walk_state() {
  play("Stand");
  desired_position = determine_position_to_move_to();
}

// Closes a share of the remaining distance per update: at rate 2 and dt 0.02, 4 of the first 100.
// The glide slows as it nears and would not land exactly, so arrival is a radius.
void RevivedFossil::walk_state(double dt) {
  // Set directly, not moved as a body: the fossil drifts through walls.
  position = position + (desired_position - position) * (walk_lerp_rate * dt);
  if (position.distance_to(desired_position) < st::FOSSIL_ARRIVED_WITHIN) transition("hand_attack_state");
}

void RevivedFossil::enter_hand_attack_state() {
  play("HandAttack");
  timer_to_leave_hand_attack = 0.6;
}

void RevivedFossil::hand_attack_state(double dt) {
  timer_to_leave_hand_attack -= dt;
  if (timer_to_leave_hand_attack >= 0.0) return;
  // Coming from the walk, last_state is walk_state, so the state transitions to itself, replaying
  // its entry and making last_state hand_attack_state. The second time through that match ends the
  // strikes with an even choice of laser or fire.
  if (last_state == "hand_attack_state") {
    const bool laser = get_tree()->rng.randi_mod(2) == 0;
    transition(laser ? "laser_attack_state" : "fire_attack_state");
  } else {
    transition("hand_attack_state");
  }
}

void RevivedFossil::enter_laser_attack_state() {
  play("LaserAttack");
  // An upper limit: the end of the LaserAttack clip also leads to the walk, and whichever comes
  // first wins.
  timer_to_leave_laser_state = 3.7;
}

void RevivedFossil::laser_attack_state(double dt) {
  timer_to_leave_laser_state -= dt;
  if (timer_to_leave_laser_state < 0.0) transition("walk_state");
}

void RevivedFossil::enter_fire_attack_state() {
  play("FireAttack");
  // The timer is the one way out of this state here; the clip handler answers only to LaserAttack.
  timer_to_leave_fire_state = 5.5;
}

void RevivedFossil::fire_attack_state(double dt) {
  timer_to_leave_fire_state -= dt;
  if (timer_to_leave_fire_state < 0.0) transition("walk_state");
}

void RevivedFossil::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  // The state check keeps a clip end that arrives after the timer has left this state from
  // restarting the walk and its choice of spot.
  if (clip == "LaserAttack" && current_state == "laser_attack_state") transition("walk_state");
}

void RevivedFossil::do_a_random_hand_attack() {
  if (has_died) return;
  td::Rng& rng = get_tree()->rng;
  // Redraws until the attack differs from the last one. last_attack starts at 0, so the first
  // strike is never the spiral. The death check here covers the three attacks below, which have
  // none of their own.
  int attack = static_cast<int>(rng.randi_mod(3));
  while (attack == last_attack) attack = static_cast<int>(rng.randi_mod(3));
  last_attack = attack;
  if (attack == 0) bullet_spiral_attack();
  else if (attack == 1) super_bullet_attack();
  else science_bullet_attack();
}

void RevivedFossil::bullet_spiral_attack() {
  const td::Vec2 here = global_position();
  boss_volleys::SpiralRing ring = st::FOSSIL_HAND_SPIRAL;
  boss_volleys::bullet_spiral(get_parent(), bullet_spiral, here + td::Vec2{st::FOSSIL_HAND_REACH, 0.0}, ring);
  // ring is a local copy, so after the right side's spiral it can be negated to make the left
  // side's spin the opposite way.
  ring.rotation_speed = -ring.rotation_speed;
  boss_volleys::bullet_spiral(get_parent(), bullet_spiral, here - td::Vec2{st::FOSSIL_HAND_REACH, 0.0}, ring);
  if (AudioManager* am = audio_manager()) am->play_slime_attack();
}

void RevivedFossil::super_bullet_attack() {
  if (AudioManager* am = audio_manager()) am->play_agent_fire();
  const PlayerCharacter* p = player.get();
  const td::Vec2 here = global_position();
  for (double side : {1.0, -1.0}) {
    const td::Vec2 from = here + td::Vec2{side * st::FOSSIL_HAND_REACH, 0.0};
    // With no player, each side aims straight outward, to the right for 1 and to the left for -1.
    const td::Vec2 d = boss_volleys::heading(from, p ? p->global_position() : from + td::Vec2{side, 0.0});
    // Two bullets share each side's point and heading.
    boss_volleys::aimed(get_parent(), super_bullet, from, d);
    boss_volleys::aimed(get_parent(), super_bullet, from, d);
  }
}

void RevivedFossil::science_bullet_attack() {
  if (AudioManager* am = audio_manager()) am->play_science_bullet();
  const PlayerCharacter* p = player.get();
  const td::Vec2 here = global_position();
  const td::Vec2 right = here + td::Vec2{st::FOSSIL_HAND_REACH, 0.0};
  const td::Vec2 left = here - td::Vec2{st::FOSSIL_HAND_REACH, 0.0};
  // With no player the target is the boss itself, so the first pair heads inward and the second
  // outward.
  const td::Vec2 target = p ? p->global_position() : here;
  // Toward the player from each side, then away from it: science bullets steer, so those turn back.
  const td::Vec2 from_right = boss_volleys::heading(right, target);
  const td::Vec2 from_left = boss_volleys::heading(left, target);
  spawn_shot(get_parent(), science_bullet, {.position = right, .direction = from_right});
  spawn_shot(get_parent(), science_bullet, {.position = left, .direction = from_left});
  spawn_shot(get_parent(), science_bullet, {.position = right, .direction = from_right * -1.0});
  spawn_shot(get_parent(), science_bullet, {.position = left, .direction = from_left * -1.0});
}

void RevivedFossil::laser_attack() {
  if (has_died) return;
  if (td::AudioStreamPlayer* s = laser_sound.get()) s->play();
  // Replaces the references to the previous cross; free_kept_hazards can reach only the latest
  // one.
  lasers = boss_volleys::laser_cross(get_parent(), laser_scene, global_position() + td::Vec2{0.0, st::FOSSIL_MOUTH_DROP},
                                     st::FOSSIL_LASER_ROTATION_SPEED, st::FOSSIL_LASER_DURATION);
}

void RevivedFossil::fire_spiral_attack() {
  if (has_died) return;
  fire_spiral_reference =
      spawn_shot(get_parent(), fire_spiral, {.position = global_position() + td::Vec2{0.0, st::FOSSIL_MOUTH_DROP}});
}

// The state steps first, then the tint is written on every update, so white restores the hands as
// soon as the flash ends.
void RevivedFossil::awake_step(double dt) {
  step_current_state(dt);
  // The red flash tints only the body; the hands float apart from it and take it too.
  const td::Color tint = is_red_from_taking_damage
                             ? td::Color{enemy_stats::RED_TINT_R, enemy_stats::RED_TINT_G, enemy_stats::RED_TINT_B, 1.0}
                             : td::Color{1.0, 1.0, 1.0, 1.0};
  for (td::Sprite* hand : {left_hand.get(), right_hand.get()})
    if (hand) hand->modulate = tint;
}

// Adds the cue, 100 points and particle ahead of the shared routine, which takes the HandOver path
// set in the constructor.
void RevivedFossil::run_death_routine() {
  if (AudioManager* am = audio_manager()) am->play_boss_death();
  if (PlayerCharacter* p = player.get()) p->add_to_score(100);
  instantiate_boss_death_particle();
  Boss::run_death_routine();
}

// Each reference is tested because it may be empty, as when the boss dies before its first cross
// or fountain.
void RevivedFossil::free_kept_hazards() {
  for (td::Ref<Laser>& l : lasers)
    if (Laser* laser = l.get()) laser->queue_free();
  if (Shot* s = fire_spiral_reference.get()) s->queue_free();
}

}  // namespace game
