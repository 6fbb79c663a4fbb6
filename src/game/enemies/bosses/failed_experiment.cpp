/*
 * Runs a boss that dashes to a spot near the player, attacks from there and picks a new spot. The
 * states go decide_where_to_move, start_movement, movement, end_movement, attack and round again.
 * The end of a clip moves start_movement on to movement and attack on to the next decision;
 * position decides the other steps. number_of_times_already_attacked selects the attack clip, and
 * the spawn methods release the bullets and lasers. The laser handles are kept so that
 * free_kept_hazards can remove the lasers later.
 */
#include "game/enemies/bosses/failed_experiment.hpp"

#include "game/data/boss_kinds.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/enemies/bosses/boss_states.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "game/shots/shot.hpp"

namespace game {

namespace {

// Each name must equal a string assigned to current_state, since run_state finds the method by
// comparing them.
constexpr BossState<FailedExperiment> STATES[] = {
    {"decide_where_to_move", &FailedExperiment::decide_where_to_move},
    {"start_movement", &FailedExperiment::start_movement},
    {"movement", &FailedExperiment::movement},
    {"end_movement", &FailedExperiment::end_movement},
    {"attack", &FailedExperiment::attack},
};

constexpr double LASER_ROTATION_SPEED = 0.5;  // radians per second: the cross sweeps 1.6 rad
constexpr double LASER_DURATION = 3.2;

}  // namespace

FailedExperiment::FailedExperiment() : Boss(boss_kinds::FAILED_EXPERIMENT) {
  update_rate = UpdateRate::FixedRate;
  idle_clip = "Stand";
}

FailedExperiment::~FailedExperiment() = default;

bool FailedExperiment::call_state(std::string_view state, double dt) { return run_state(STATES, *this, state, dt); }

void FailedExperiment::start_up() {
  Boss::start_up();
  bullet_spawn_point = get_node_as<td::Node2D>("BulletSpawnPoint");
  laser_sound = get_node_as<td::AudioStreamPlayer>("LaserSound");
  lasers = {};
}

std::string_view FailedExperiment::attack_clip_for(int count) {
  // The second modulo keeps a negative count in range: -1 becomes ATTACK_PERIOD - 1 instead of
  // staying -1. Remainders 0 and 3 charge, 1 and 2 fire the spiral, and the rest send the small
  // following one.
  switch (((count % ATTACK_PERIOD) + ATTACK_PERIOD) % ATTACK_PERIOD) {
    case 0:
    case 3: return "ChargedAttack";
    case 1:
    case 2: return "BulletSpiralAttack";
    default: return "SmallFollowingBulletAttack";
  }
}

void FailedExperiment::decide_where_to_move(double /*dt*/) {
  desired_position = place_near_player(min_distance_to_player, max_distance_to_player, NO_PLACE_LINE);
  const td::Vec2 to = desired_position - position;
  // The direction is fixed here for the whole dash, so later steps do not follow the player. It
  // stays zero when the chosen spot is the current one.
  movement_direction = to.length_squared() > 0.0 ? to.normalized() : td::Vec2{};
  current_state = "start_movement";
}

void FailedExperiment::start_movement(double dt) {
  // No spot was found: it attacks from where it stands, and the count does not move.
  if (position == desired_position) {
    current_state = "attack";
    return;
  }
  // Speed builds up until the Start clip ends, and the animation callback then switches to
  // movement, whether or not max_speed was reached.
  current_speed = td::approach(current_speed, max_speed, ACCELERATION * dt);
  move_and_slide(movement_direction * current_speed);
  play(dashes_right() ? "StartRight" : "StartLeft");
}

// Dashes at full speed until the spot is within NEAR_ENOUGH_TO_STOP. A fast step can jump over
// that range, so the sign of the remaining x distance is compared with the heading: moving right
// (x = 1) toward 300 and standing at 304 gives 1 * -4 < 0, which is logged and ends the dash.
void FailedExperiment::movement(double /*dt*/) {
  if (position.distance_to(desired_position) < NEAR_ENOUGH_TO_STOP) {
    current_state = "end_movement";
    return;
  }
  current_speed = max_speed;
  move_and_slide(movement_direction * max_speed);
  play(dashes_right() ? "Right" : "Left");
  // A straight up or down dash has no sideways part and never trips this.
  if (movement_direction.x * (desired_position.x - position.x) < 0.0) {
    if (td::SceneTree* t = get_tree()) t->console.printerr(std::string(PASSED_DESTINATION_LINE));
    current_state = "end_movement";
  }
}

void FailedExperiment::end_movement(double dt) {
  play(dashes_right() ? "EndRight" : "EndLeft");
  current_speed = 0.0;
  // Writes position directly instead of using move_and_slide, closing the gap that movement left.
  position = td::approach(position, desired_position, SKID * dt);
  if (position.distance_to(desired_position) < ARRIVED) {
    // Counted before attack reads it, and only after a finished dash. An attack made without
    // moving therefore repeats the clip of the previous count.
    ++number_of_times_already_attacked;
    current_state = "attack";
  }
}

// Asks for the clip on every step; the count does not change during the attack, so it is the same
// clip each time.
void FailedExperiment::attack(double /*dt*/) { play(attack_clip_for(number_of_times_already_attacked)); }

void FailedExperiment::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  // The End clips are missing here because end_movement finishes by distance, not by animation.
  // Checking the state as well keeps a late clip from restarting the cycle.
  if ((clip == "StartRight" || clip == "StartLeft") && current_state == "start_movement") {
    current_state = "movement";
  } else if ((clip == "ChargedAttack" || clip == "BulletSpiralAttack" || clip == "SmallFollowingBulletAttack") &&
             current_state == "attack") {
    current_state = "decide_where_to_move";
  }
}

td::Vec2 FailedExperiment::muzzle() const {
  const td::Node2D* p = bullet_spawn_point.get();
  // Falls back to the boss's own position when the spawn point is missing, so the attacks still
  // have an origin.
  return p ? p->global_position() : global_position();
}

void FailedExperiment::spawn_bullet_spiral() {
  // Launched without a speed or a target, unlike the small following spiral. The cue below plays
  // even if no spiral was made.
  auto* s = dynamic_cast<EnemyBulletSpiral*>(spawn_shot(get_parent(), bullet_spiral_scene, {.position = muzzle()}));
  if (s) {
    s->amount_of_bullets = 16;
    s->rotation_speed = 20.0;
    s->bullet_speed_in_spiral = 50.0;
    s->starting_distance_to_center = 5.0;
    s->wears_off = false;
  }
  if (AudioManager* am = audio_manager()) am->play_slime_attack();
}

void FailedExperiment::spawn_small_following_spiral() {
  auto* s = dynamic_cast<EnemyBulletSpiral*>(
      spawn_shot(get_parent(), bullet_spiral_scene, {.position = muzzle(), .speed = 75.0}));
  if (s) {
    s->amount_of_bullets = 4;
    s->rotation_speed = 50.0;
    s->bullet_speed_in_spiral = 0.0;
    s->starting_distance_to_center = 15.0;
    // A handle, not a raw pointer, so it goes dead if the player is freed while the spiral is
    // still chasing.
    s->target = td::Ref<td::Node2D>(player.get());
    // The same 75.0 is passed as the launch speed above.
    s->spiral_speed = 75.0;
    s->wears_off = true;
    s->duration_until_wear_off = 6.0;
  }
  if (AudioManager* am = audio_manager()) am->play_slime_attack();
}

void FailedExperiment::play_charge_sound() {
  if (AudioManager* am = audio_manager()) am->play_charge_sound();
}

void FailedExperiment::spawn_lasers() {
  if (td::AudioStreamPlayer* s = laser_sound.get()) s->play();
  const td::Vec2 headings[4] = {{1.0, 0.0}, {-1.0, 0.0}, {0.0, -1.0}, {0.0, 1.0}};
  for (size_t i = 0; i < 4; ++i) {
    auto* l = dynamic_cast<Laser*>(
        spawn_shot(get_parent(), laser_scene, {.position = muzzle(), .direction = headings[i]}, AddShot::Now));
    if (l) {
      l->rotation_speed = LASER_ROTATION_SPEED;
      l->duration = LASER_DURATION;
    }
    // Slots 0 to 3 are right, left, up and down. A new cross overwrites the handles of the one
    // before, so lasers refers to the latest cross.
    lasers[i] = td::Ref<Laser>(l);
  }
}

void FailedExperiment::free_kept_hazards() {
  // The lasers are children of the boss's parent, so they do not go away with the boss and have to
  // be freed by hand. Handles of lasers already gone give null and are skipped.
  for (td::Ref<Laser>& l : lasers)
    if (Laser* laser = l.get()) laser->queue_free();
}

}  // namespace game
