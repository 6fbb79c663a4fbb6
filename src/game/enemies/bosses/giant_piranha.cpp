/*
 * Drives the boss as a loop of named states. choose_position picks a hover point, reposition flies
 * there and draws an attack, and each attack leads back to choose_position. The school, super
 * bullet and science bullet states only hold a clip: the clip calls the spawning methods, and its
 * end returns control to the loop. The rush uses no clip end and finishes by distance from the
 * camera.
 */
#include "game/enemies/bosses/giant_piranha.hpp"

#include <memory>

#include "game/data/boss_kinds.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/camera/player_camera.hpp"
#include "game/enemies/bosses/boss_states.hpp"
#include "game/enemies/mini_piranha.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/science_bullet.hpp"
#include "game/shots/shot.hpp"

namespace game {

namespace {
// Each name assigned to current_state below needs a row here, because call_state looks states up
// in this table.
constexpr BossState<GiantPiranha> STATES[] = {
    {"choose_position", &GiantPiranha::choose_position},
    {"reposition", &GiantPiranha::reposition},
    {"spawn_minions_state", &GiantPiranha::spawn_minions_state},
    {"super_bullet_attack_state", &GiantPiranha::super_bullet_attack_state},
    {"science_attack_state", &GiantPiranha::science_attack_state},
    {"prepare_rush_attack_state", &GiantPiranha::prepare_rush_attack_state},
    {"rush_attack_state", &GiantPiranha::rush_attack_state},
};
}  // namespace

GiantPiranha::GiantPiranha() : Boss(boss_kinds::GIANT_PIRANHA) {
  timer_to_become_active = boss_stats::SECONDS_SEEN_TO_WAKE_SCROLLING;
  death_routine = DeathRoutine::ScrollingBossDeath;
  update_rate = UpdateRate::EveryFrame;
  idle_clip = "ClosedMouth";
}

bool GiantPiranha::call_state(std::string_view state, double dt) { return run_state(STATES, *this, state, dt); }

void GiantPiranha::start_up() {
  Boss::start_up();
  bullet_spawning_point = get_node_as<td::Node2D>("Body/BulletSpawningPoint");
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  if (gs && gs->is_on_master_mode) max_health = boss_stats::SCROLLING_BOSS_MASTER_MODE_HEALTH;
  // Set after the master mode change, so the fight starts with full health in either mode.
  current_health = max_health;
}

// Drifts left at the scrolling speed while the wake timer is still above zero. Without global
// settings the drift is zero.
void GiantPiranha::sleep_step(double dt) {
  if (timer_to_become_active <= 0.0) return;
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  position.x -= (gs ? gs->scrolling_speed_for_scrolling_levels : 0.0) * dt;
}

void GiantPiranha::choose_position(double /*dt*/) {
  play("ClosedMouth");
  desired_position = pick_hover_destination();
  current_state = "reposition";
}

// Waits until hover_toward reports arrival, then draws from 0 to 8: three numbers lead to the
// school, two each to the super and science bullets, one to the rush and one to nothing.
void GiantPiranha::reposition(double dt) {
  if (!hover_toward(desired_position, HOVER_RATE, dt)) return;
  td::Rng& rng = get_tree()->rng;
  // The redraw compares numbers, not attacks: after a 1 another 1 is refused, but 0 or 2 still
  // brings a school. last_attack starts at 0, so the first draw is never 0. A 3 is stored like the
  // rest, so an idle draw cannot come twice running.
  int draw = static_cast<int>(rng.randi() % 9);
  while (draw == last_attack) draw = static_cast<int>(rng.randi() % 9);
  switch (draw) {
    case 0: case 1: case 2: current_state = "spawn_minions_state"; break;
    case 4: case 5: current_state = "super_bullet_attack_state"; break;
    case 6: case 7: current_state = "science_attack_state"; break;
    case 8:
      current_state = "prepare_rush_attack_state";
      // Set on the way in, because the preparation state runs every update and only counts this
      // down.
      timer_to_start_rush_attack = RUSH_PREPARATION;
      break;
    default: break;  // 3: nothing this time; the next update draws again
  }
  last_attack = draw;
}

void GiantPiranha::spawn_minions_state(double /*dt*/) {
  // Tested on every update, not just on entry. At 12 a whole school still goes out, making 19; the
  // next update then finds the limit passed and leaves without waiting for the clip to end.
  if (amount_of_spawned_mini_piranhas < MOST_MINI_PIRANHAS) play("SpawnMinions");
  else current_state = "choose_position";
}

void GiantPiranha::super_bullet_attack_state(double /*dt*/) { play("SuperBulletAttack"); }
void GiantPiranha::science_attack_state(double /*dt*/) { play("ScienceAttack"); }

void GiantPiranha::prepare_rush_attack_state(double dt) {
  play("OpenMouth");
  // Closes a share of the height gap per update: with dt 0.02 that is 5%, so a gap of 40 shrinks
  // by 2. Over the 1.5 seconds about 2% of the gap to a still player remains.
  if (const PlayerCharacter* p = player.get()) position.y += (p->global_position().y - position.y) * LINE_UP_RATE * dt;
  timer_to_start_rush_attack -= dt;
  if (timer_to_start_rush_attack <= 0.0) {
    if (AudioManager* am = audio_manager()) am->play_piranha_rush_sound();
    current_state = "rush_attack_state";
  }
}

void GiantPiranha::rush_attack_state(double dt) {
  position.x -= rush_speed * dt;
  const PlayerCamera* cam = camera();
  const double camera_x = cam ? cam->global_position().x : 0.0;
  // Height stays fixed during the rush. With the camera at x 1000, passing below 600 puts the boss
  // at 1400, on the right, from where choose_position brings it back into view.
  if (position.x - camera_x < -RUSH_OUT_OF_SIGHT) {
    position.x = camera_x + RUSH_OUT_OF_SIGHT;
    current_state = "choose_position";
  }
}

void GiantPiranha::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "SpawnMinions" || clip == "SuperBulletAttack" || clip == "ScienceAttack") current_state = "choose_position";
}

td::Vec2 GiantPiranha::mouth_position() const {
  const td::Node2D* mouth = bullet_spawning_point.get();
  return mouth ? mouth->global_position() : global_position();
}

void GiantPiranha::spawn_small_piranha() {
  td::SceneTree* tree = get_tree();
  td::Node* parent = get_parent();
  if (has_died || !tree || !parent) return;
  const td::Vec2 at = mouth_position();
  for (int i = 0; i < SCHOOL_SIZE; ++i) {
    std::unique_ptr<MiniPiranha> fish = tree->scenes.instance_as<MiniPiranha>(mini_piranha);
    if (!fish) return;
    fish->position = at;
    // Fields are filled in before the move below, which leaves fish empty. The count rises per
    // fish, so a failed instance ends the school with only the fish handed over counted.
    fish->giant_piranha = this;
    parent->add_child_deferred(std::move(fish));
    ++amount_of_spawned_mini_piranhas;
  }
}

void GiantPiranha::spawn_piranha_sound() {
  if (AudioManager* am = audio_manager()) am->play_bubble_sound();
}

void GiantPiranha::shoot_super_bullet() {
  if (has_died) return;
  // Along the Body's facing: its own x axis reversed, straight left for a plain Body.
  td::Vec2 facing{-1.0, 0.0};
  if (const td::Sprite* b = body.get()) {
    if (b->flip_h) facing = {1.0, 0.0};
    facing = facing.rotated(b->rotation);
  }
  spawn_shot(get_parent(), super_bullet, {.position = mouth_position(), .direction = facing, .speed = SUPER_BULLET_SPEED});
  if (AudioManager* am = audio_manager()) am->play_slime_attack();
}

void GiantPiranha::shoot_science_bullet() {
  if (has_died) return;
  const td::Node2D* mouth = bullet_spawning_point.get();
  const td::Vec2 from = position + (mouth ? mouth->position : td::Vec2{});
  Shot* shot = spawn_shot(get_parent(), science_bullet, {.position = from, .direction = td::Vec2{1.0, 0.0}.rotated(td::PI)});
  // The cast gives null for a null shot as well as for another type, so one test covers both.
  if (auto* b = dynamic_cast<ScienceBullet*>(shot)) b->center_position = from;
  if (AudioManager* am = audio_manager()) am->play_science_bullet();
}

}  // namespace game
