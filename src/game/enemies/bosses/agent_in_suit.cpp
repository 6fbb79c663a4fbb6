/*
 * Gives the boss six states that share timer_to_change_state. Standing draws the next move and
 * loads its timers; the three gun states fire on their own cooldowns until the shared timer runs
 * out, then go back to standing. A jump runs the timer out and then lands, and the end of the Fall
 * clip, not a timer, brings it back. Shots leave muzzle along aim, and the gun is turned after the
 * state step, so a shot uses the pose of the update before.
 */
#include "game/enemies/bosses/agent_in_suit.hpp"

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

constexpr BossState<AgentInSuit> STATES[] = {
    {"stand", &AgentInSuit::stand},           {"rapid_fire", &AgentInSuit::rapid_fire},
    {"burst", &AgentInSuit::burst},           {"super_bullet", &AgentInSuit::super_bullet},
    {"jump", &AgentInSuit::jump},             {"land", &AgentInSuit::land},
};
}  // namespace

AgentInSuit::AgentInSuit() : Boss(boss_kinds::AGENT_IN_SUIT) {
  idle_clip = "Standard";
}

void AgentInSuit::start_up() {
  // The base connects the clip signal and plays the idle clip; landing depends on that connection
  // to get back to standing.
  Boss::start_up();
  gun_sprite = get_node_as<td::Sprite>("Body/GunSprite");
  bullet_spawn_point = get_node_as<td::Node2D>("Body/GunSprite/BulletSpawnPoint");
  play_bullet_falling_on_floor_sound = get_node_as<td::Timer>("PlayBulletFallingOnFloorSound");
  play_shotgun_reload = get_node_as<td::Timer>("PlayShotgunReload");
  if (td::Timer* t = play_bullet_falling_on_floor_sound.get())
    t->timeout.connect(this, [this] {
      if (AudioManager* am = audio_manager()) am->play_bullet_falling_on_the_floor();
    });
  if (td::Timer* t = play_shotgun_reload.get())
    t->timeout.connect(this, [this] {
      if (AudioManager* am = audio_manager()) am->play_shotgun_reload();
    });
}

bool AgentInSuit::call_state(std::string_view state, double dt) { return run_state(STATES, *this, state, dt); }

td::Vec2 AgentInSuit::muzzle() const {
  const td::Node2D* m = bullet_spawn_point.get();
  return m ? m->global_position() : global_position();
}

td::Vec2 AgentInSuit::aim() const {
  const PlayerCharacter* p = player.get();
  // With no player the target lies one pixel to the right of the muzzle, so the shot goes right.
  return boss_volleys::heading(muzzle(), p ? p->global_position() : muzzle() + td::Vec2{1.0, 0.0});
}

void AgentInSuit::stand(double dt) {
  play("Standard");
  timer_to_change_state -= dt;
  if (timer_to_change_state > 0.0) return;
  td::Rng& rng = get_tree()->rng;
  // Indexes 3 and 4 both mean a jump, so after a gun state a jump has two of the four remaining
  // draws. The redraw compares indexes, so 3 followed by 4 is two jumps in a row. As
  // last_state_index starts at 0, the first move is never rapid fire.
  int index = static_cast<int>(rng.randi_mod(5));
  while (index == last_state_index) index = static_cast<int>(rng.randi_mod(5));
  last_state_index = index;
  switch (index) {
    case 0:
      current_state = "rapid_fire";
      timer_to_change_state = 4.0;
      break;
    case 1:
      current_state = "burst";
      // Volleys fall at about 1, 2, 3 and 4 seconds; the extra 0.1 leaves room for the fourth.
      timer_to_change_state = 4.1;
      cooldown_in_burst = 1.0;
      break;
    case 2:
      current_state = "super_bullet";
      // Again four shots, at about 1.2, 2.4, 3.6 and 4.8 seconds.
      timer_to_change_state = 4.9;
      cooldown_in_super_bullet = 1.2;
      break;
    default:
      current_state = "jump";
      timer_to_change_state = 2.0;
      break;
  }
}

void AgentInSuit::rapid_fire(double dt) {
  timer_to_change_state -= dt;
  // What is left of this cooldown carries over from the last spray, as standing doesn't reset it;
  // at 0 the first round leaves at once.
  cooldown_in_rapid_fire -= dt;
  if (cooldown_in_rapid_fire <= 0.0) {
    if (td::Timer* t = play_bullet_falling_on_floor_sound.get()) t->start(st::SHELL_FALL_DELAY);
    cooldown_in_rapid_fire = st::RAPID_FIRE_COOLDOWN;
    boss_volleys::scattered(get_parent(), enemy_bullet_scene, muzzle(), aim(), st::RAPID_FIRE_SPREAD, st::AGENT_BULLET_RAISE);
    if (AudioManager* am = audio_manager()) am->play_agent_fire();
    flash_gun();
  }
  if (timer_to_change_state <= 0.0) {
    timer_to_change_state = time_to_spend_standing;
    current_state = "stand";
  }
}

void AgentInSuit::burst(double dt) {
  cooldown_in_burst -= dt;
  timer_to_change_state -= dt;
  // Tested before the state's end, so a volley due in the last update still goes.
  if (cooldown_in_burst <= 0.0) {
    boss_volleys::fan(get_parent(), enemy_bullet_scene, muzzle(), aim(), 5, -0.3, 0.15, st::AGENT_BULLET_RAISE);
    if (AudioManager* am = audio_manager()) am->play_shotgun_fire();
    if (td::Timer* t = play_shotgun_reload.get()) t->start(st::SHOTGUN_RELOAD_DELAY);
    cooldown_in_burst = 1.0;
    flash_gun();
  }
  if (timer_to_change_state <= 0.0) {
    current_state = "stand";
    timer_to_change_state = time_to_spend_standing;
  }
}

void AgentInSuit::super_bullet(double dt) {
  cooldown_in_super_bullet -= dt;
  timer_to_change_state -= dt;
  if (cooldown_in_super_bullet <= 0.0) {
    boss_volleys::aimed(get_parent(), super_bullet_scene, muzzle(), aim(), st::SUPER_BULLET_RAISE);
    if (AudioManager* am = audio_manager()) am->play_shotgun_fire();
    if (td::Timer* t = play_shotgun_reload.get()) t->start(st::SHOTGUN_RELOAD_DELAY);
    cooldown_in_super_bullet = 1.2;
    flash_gun();
  }
  if (timer_to_change_state <= 0.0) {
    current_state = "stand";
    timer_to_change_state = time_to_spend_standing;
  }
}

void AgentInSuit::jump(double dt) {
  play("Jump");
  timer_to_change_state -= dt;
  if (timer_to_change_state <= 0.0) current_state = "land";
}

// Asking for the clip on each update doesn't restart it, so it can reach the end that leaves this
// state.
void AgentInSuit::land(double /*dt*/) { play("Fall"); }

void AgentInSuit::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Fall" && current_state == "land") {
    current_state = "stand";
    timer_to_change_state = time_to_spend_standing;
  }
}

void AgentInSuit::play_jump_sound() {
  if (AudioManager* am = audio_manager()) am->play_agent_in_suit_jump();
}

void AgentInSuit::play_land_sound() {
  if (AudioManager* am = audio_manager()) am->play_agent_in_suit_land();
}

void AgentInSuit::determine_position_to_land() {
  set_global_position(place_near_player(min_distance_to_player, max_distance_to_player, st::AGENT_IN_SUIT_NO_SPOT_LINE));
}

void AgentInSuit::flash_gun() {
  // A shot during the flash starts the full time again; after_death_check counts it down and puts
  // frame 0 back.
  gun_flash_left_ = clip_frames::AGENT_GUN_FLASH_TIME;
  if (td::Sprite* g = gun_sprite.get()) g->frame = 1;
}

void AgentInSuit::face_the_player() {
  const PlayerCharacter* p = player.get();
  td::Sprite* b = body.get();
  td::Sprite* gun = gun_sprite.get();
  td::Node2D* m = bullet_spawn_point.get();
  if (!p || !b || !gun || !m) return;
  // A player straight above or below counts as on the left.
  const bool right = p->global_position().x > global_position().x;
  b->flip_h = !right;
  // On the left the gun is turned past vertical, so it is flipped top to bottom to look upright;
  // mirroring it left to right would point the barrel backwards.
  gun->flip_v = !right;
  gun->position = right ? st::AGENT_GUN_RIGHT : st::AGENT_GUN_LEFT;
  m->position = right ? st::AGENT_MUZZLE_RIGHT : st::AGENT_MUZZLE_LEFT;
  // Last, because the angle depends on the gun position just set.
  gun->look_at(p->global_position());
}

void AgentInSuit::after_death_check(double dt) {
  face_the_player();
  if (gun_flash_left_ > 0.0) {
    gun_flash_left_ -= dt;
    if (gun_flash_left_ <= 0.0)
      if (td::Sprite* g = gun_sprite.get()) g->frame = 0;
  }
}

}  // namespace game
