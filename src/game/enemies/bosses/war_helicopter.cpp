/*
 * Drives the boss as a loop of named states, each a method that assigns current_state when its
 * work is done. From choose_position it goes to reposition, then by a random draw to a sweep or
 * the science attack; a sweep leads into a giant laser, and both the laser and the last science
 * bullet lead back to choose_position. The sweeps and lasers share gun_angle, so the angle at
 * which one ends is where the next begins.
 */
#include "game/enemies/bosses/war_helicopter.hpp"

#include "game/data/boss_kinds.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/same_math.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/enemies/bosses/boss_states.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/shots/science_bullet.hpp"
#include "game/shots/shot.hpp"

namespace game {

namespace {
constexpr double DEGREES = td::PI / 180.0;
constexpr double GUN_FLASH_TIME = 0.06;  // a flash between two bullets of a burst

// The names are the strings that the states assign to current_state, so renaming one here means
// changing those assignments too.
constexpr BossState<WarHelicopter> STATES[] = {
    {"reposition", &WarHelicopter::reposition},
    {"choose_position", &WarHelicopter::choose_position},
    {"up_down_up", &WarHelicopter::up_down_up},
    {"down_up_down", &WarHelicopter::down_up_down},
    {"large_laser_top_to_middle", &WarHelicopter::large_laser_top_to_middle},
    {"large_laser_bottom_to_middle", &WarHelicopter::large_laser_bottom_to_middle},
    {"science_attack", &WarHelicopter::science_attack},
};
}  // namespace

WarHelicopter::WarHelicopter() : Boss(boss_kinds::WAR_HELICOPTER) {
  timer_to_become_active = boss_stats::SECONDS_SEEN_TO_WAKE_SCROLLING;
  death_routine = DeathRoutine::ScrollingBossDeath;
  update_rate = UpdateRate::EveryFrame;
  idle_clip = "Standard";
}

bool WarHelicopter::call_state(std::string_view state, double dt) { return run_state(STATES, *this, state, dt); }

void WarHelicopter::start_up() {
  Boss::start_up();
  gun_sprite = get_node_as<td::Sprite>("GunSprite");
  laser_sound = get_node_as<td::AudioStreamPlayer>("LaserSound");
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  // Exactly this in master mode, whatever the level's own multiplier made of it.
  if (gs && gs->is_on_master_mode) max_health = boss_stats::SCROLLING_BOSS_MASTER_MODE_HEALTH;
  // Enemy::_ready filled current_health before start_up ran, so it has to be copied again after
  // the maximum may have changed.
  current_health = max_health;
  desired_position = pick_hover_destination();
  // Turning by zero leaves the angle alone but writes it to the sprite, so picture and gun_angle
  // agree from the start.
  turn_gun(0.0);
}

void WarHelicopter::sleep_step(double dt) {
  if (timer_to_become_active <= 0.0) return;
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  // Moves left at the level's scrolling speed, so the sleeping boss appears fixed to the passing
  // scenery; without settings it stays put.
  position.x -= (gs ? gs->scrolling_speed_for_scrolling_levels : 0.0) * dt;
}

void WarHelicopter::after_death_check(double dt) {
  if (current_normal_bullet_cooldown > 0.0) current_normal_bullet_cooldown -= dt;
  if (muzzle_flash_left_ > 0.0) {
    muzzle_flash_left_ -= dt;
    // Frame 1 shows for the first half of the flash, frame 2 for the second, and frame 0 is the
    // gun at rest. With steps of 1/60 s the 0.06 s run down to 0.043 (frame 1), 0.027 and 0.010
    // (frame 2), then below zero (frame 0).
    if (td::Sprite* gun = gun_sprite.get()) gun->frame = muzzle_flash_left_ <= 0.0 ? 0 : (muzzle_flash_left_ > GUN_FLASH_TIME * 0.5 ? 1 : 2);
  }
}

// At 70 degrees this gives about (-0.34, -0.94), which is up and to the left because y grows
// downward on screen.
td::Vec2 WarHelicopter::gun_aim() const { return {-td::cos(gun_angle * DEGREES), -td::sin(gun_angle * DEGREES)}; }

td::Vec2 WarHelicopter::gun_position() const {
  const td::Sprite* gun = gun_sprite.get();
  return gun ? gun->global_position() : global_position();
}

void WarHelicopter::turn_gun(double degrees) {
  gun_angle += degrees;
  // The picture points left at rotation 0 and turns the way the angle grows.
  if (td::Sprite* gun = gun_sprite.get()) gun->rotation = gun_angle * DEGREES;
}

void WarHelicopter::reposition(double dt) {
  // The attack is drawn only once hover_toward returns true; until then the state repeats with the
  // same destination.
  if (!hover_toward(desired_position, 1.0, dt)) return;
  switch (get_tree()->rng.randi() % 3) {
    case 0: current_state = "down_up_down"; break;
    case 1: current_state = "up_down_up"; break;
    default: current_state = "science_attack"; break;
  }
}

void WarHelicopter::choose_position(double /*dt*/) {
  desired_position = pick_hover_destination();
  current_state = "reposition";
}

void WarHelicopter::fire_if_ready() {
  if (current_normal_bullet_cooldown > 0.0) return;
  shoot_bullet();
  // The cooldown is set afresh, not added to, so time overshot is lost: with steps of 1/60 s, 0.07
  // s takes five steps to run out.
  current_normal_bullet_cooldown = NORMAL_BULLET_COOLDOWN;
}

// The angle is not clamped, and the end must be passed, not just reached. At 120 degrees per
// second and 1/60 s a step is 2 degrees, so a sweep from 0 upward stops at 72, and the next one
// starts from there.
bool WarHelicopter::sweep(double dt, double sign, bool firing) {
  turn_gun(sign * gun_rotation_speed * dt);
  if (firing) fire_if_ready();
  return sign > 0.0 ? gun_angle > SWEEP_END : gun_angle < -SWEEP_END;
}

void WarHelicopter::up_down_up(double dt) {
  // Down to the far end in silence, then up, down and up again firing: it ends pointing up.
  constexpr double SIGNS[] = {-1.0, 1.0, -1.0, 1.0};
  // state_stage indexes SIGNS and must stay between 0 and 3. Both sweep states use it, so it is
  // set back to 0 before leaving.
  if (!sweep(dt, SIGNS[state_stage], state_stage > 0)) return;
  if (++state_stage < 4) return;
  state_stage = 0;
  current_state = "large_laser_top_to_middle";
}

// The mirror of up_down_up: a silent swing up, then down, up and down firing, so the gun ends past
// -70, where the ascending laser has to start.
void WarHelicopter::down_up_down(double dt) {
  constexpr double SIGNS[] = {1.0, -1.0, 1.0, -1.0};
  if (!sweep(dt, SIGNS[state_stage], state_stage > 0)) return;
  if (++state_stage < 4) return;
  state_stage = 0;
  current_state = "large_laser_bottom_to_middle";
}

void WarHelicopter::large_laser_top_to_middle(double dt) {
  // The state runs on many updates but may create just one laser. It is spawned before the gun
  // turns, so it starts at the very angle where the sweep ended.
  if (!already_spawned_laser) {
    spawn_descending_giant_laser();
    already_spawned_laser = true;
  }
  // A third of 120 is 40 degrees per second, matching the 0.698 radians per second given to the
  // laser. The two turn independently, so a change to one speed needs the same change to the
  // other. From 72 degrees the way back takes 1.8 s, the laser's duration.
  turn_gun(-gun_rotation_speed / 3.0 * dt);
  if (gun_angle < 0.0) {
    already_spawned_laser = false;
    current_state = "choose_position";
  }
}

void WarHelicopter::large_laser_bottom_to_middle(double dt) {
  if (!already_spawned_laser) {
    spawn_ascending_giant_laser();
    already_spawned_laser = true;
  }
  turn_gun(gun_rotation_speed / 3.0 * dt);
  if (gun_angle > 0.0) {
    already_spawned_laser = false;
    current_state = "choose_position";
  }
}

void WarHelicopter::science_attack(double dt) {
  // The cooldown runs only in this state. The seventh bullet leaves it at 0.75, so a later volley
  // opens with that wait, while the very first volley starts from 0.
  if (science_attack_cooldown >= 0.0) {
    science_attack_cooldown -= dt;
    return;
  }
  science_attack_cooldown = SCIENCE_COOLDOWN;
  ++science_counter;
  const td::Vec2 from = gun_position();
  // A full turn is drawn, so the bullet may leave in any direction and not just along the gun.
  const double turn = get_tree()->rng.randf_range(0.0, td::TAU);
  Shot* shot = spawn_shot(get_parent(), science_bullet_scene, {.position = from, .direction = td::Vec2{0.0, -1.0}.rotated(turn)});
  if (auto* b = dynamic_cast<ScienceBullet*>(shot)) {
    // The muzzle position at the time of firing is stored as the centre; later movement of the
    // boss does not change it.
    b->center_position = from;
    b->duration = SCIENCE_DURATION;
    b->direction_adjustment_rate = SCIENCE_ADJUSTMENT_RATE;
  }
  if (AudioManager* am = audio_manager()) am->play_science_bullet();
  if (science_counter >= SCIENCE_VOLLEY) {
    science_counter = 0;
    current_state = "choose_position";
  }
}

void WarHelicopter::shoot_bullet() {
  if (AudioManager* am = audio_manager()) am->play_agent_fire();
  spawn_shot(get_parent(), enemy_bullet_scene, {.position = gun_position(), .direction = gun_aim(), .speed = BULLET_SPEED});
  // Only the time is set here; after_death_check picks the sprite frame from it.
  muzzle_flash_left_ = GUN_FLASH_TIME;
}

void WarHelicopter::spawn_giant_laser(double rotation_speed) {
  if (td::AudioStreamPlayer* s = laser_sound.get()) s->play();
  Shot* shot = spawn_shot(get_parent(), large_laser_scene, {.position = gun_position(), .direction = gun_aim()});
  // The turn speed is set only if the scene yields a Laser. Its sign follows gun_angle: negative
  // lowers the aim from the top, positive raises it from the bottom.
  if (auto* l = dynamic_cast<Laser*>(shot)) {
    l->duration = GIANT_LASER_DURATION;
    l->rotation_speed = rotation_speed;
  }
}

// Counter-clockwise on screen, from the top end down to the middle.
void WarHelicopter::spawn_descending_giant_laser() { spawn_giant_laser(-GIANT_LASER_TURN); }
// Clockwise on screen, from the bottom end up to the middle.
void WarHelicopter::spawn_ascending_giant_laser() { spawn_giant_laser(GIANT_LASER_TURN); }

}  // namespace game
