/*
 * Runs the boss on one countdown. While time_left_to_attack is above zero, awake_step rolls; once
 * it runs out, the boss stands with StopAndAttack playing and its speed held at zero. The end of
 * that clip draws a new rolling time and starts Rotate, which sets it moving again. The bullet and
 * bubble timers tick inside roll, so they pause while it rests.
 */
#include "game/enemies/bosses/fossils_skull.hpp"

#include "game/data/boss_kinds.hpp"
#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/data/boss_stats.hpp"
#include "game/data/clip_frames.hpp"
#include "game/enemies/bosses/boss_volleys.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace st = boss_stats;

FossilsSkull::FossilsSkull() : Boss(boss_kinds::FOSSILS_SKULL) {
  idle_clip = "Stand";
}

void FossilsSkull::start_up() {
  Boss::start_up();
  skull_contact = get_node_as<td::Sprite>("SkullContact");
  td::Rng& rng = get_tree()->rng;
  const double a = rng.randf_range(-1.0, 1.0);
  const double b = rng.randf_range(-1.0, 1.0);
  direction = td::Vec2{a, b}.normalized();
  // Two zero draws give no heading to normalize, and without a player to steer by the boss would
  // roll nowhere, so {0, -1} stands in.
  if (direction.length_squared() == 0.0) direction = {0.0, -1.0};
}

bool FossilsSkull::call_state(std::string_view /*state*/, double /*dt*/) { return true; }

void FossilsSkull::awake_step(double dt) {
  if (time_left_to_attack > 0.0) {
    roll(dt);
  } else {
    play("StopAndAttack");
    current_speed = 0.0;
  }
}

void FossilsSkull::roll(double dt) {
  // Closes a share dt of the gap to max_speed: from rest, a dt of 0.02 adds 3.5 of the 175.
  // Bounces leave the speed alone.
  current_speed = current_speed + (max_speed - current_speed) * dt;
  time_left_to_attack -= dt;
  if (auto hit = move_and_collide(direction * (current_speed * dt))) {
    direction = direction.bounce(hit->normal).normalized();
    play_skull_contact(hit->position);
  }
  const PlayerCharacter* p = player.get();
  if (p) {
    const td::Vec2 u = global_position().direction_to(p->global_position());
    // Turns a share 2 * dt toward the player, after any bounce. With dt 0.05, heading (1, 0) and
    // the player along (0, 1), the blend (0.9, 0.1) turns it about 6 degrees. A zero blend keeps
    // the old heading.
    const td::Vec2 steered = (direction + (u - direction) * (2.0 * dt)).normalized();
    if (steered.length_squared() > 0.0) direction = steered;
  }
  // Rolling left turns the other way round.
  if (td::Sprite* b = body.get()) b->flip_h = direction.x < 0.0;

  time_to_spawn_next_super_bullet -= dt;
  if (time_to_spawn_next_super_bullet <= 0.0) {
    time_to_spawn_next_super_bullet = st::SKULL_SUPER_BULLET_EVERY;
    if (AudioManager* am = audio_manager()) am->play_slime_attack();
    const td::Vec2 here = global_position();
    boss_volleys::aimed(get_parent(), super_bullet, here, boss_volleys::heading(here, p ? p->global_position() : here));
  }
  time_to_spawn_next_bubble -= dt;
  if (time_to_spawn_next_bubble <= 0.0) {
    time_to_spawn_next_bubble = get_tree()->rng.randf_range(st::SKULL_BUBBLE_EVERY_MIN, st::SKULL_BUBBLE_EVERY_MAX);
    boss_volleys::stray_bubble(get_parent(), bubble_scene, global_position(), st::SKULL_BUBBLE_SPEED_MIN,
                               st::SKULL_BUBBLE_SPEED_MAX);
  }
}

void FossilsSkull::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip != "StopAndAttack") return;
  time_left_to_attack = get_tree()->rng.randf_range(st::SKULL_ROLL_MIN, st::SKULL_ROLL_MAX);
  play("Rotate");
}

void FossilsSkull::attack() {
  if (has_died) return;
  boss_volleys::bullet_spiral(get_parent(), bullet_spiral, global_position(), st::SKULL_SPIRAL);
  if (AudioManager* am = audio_manager()) am->play_slime_attack();
}

void FossilsSkull::play_skull_contact(td::Vec2 at) {
  td::Sprite* fx = skull_contact.get();
  if (!fx) return;
  fx->set_global_position(at);
  if (auto* ap = fx->get_node_as<td::AnimationPlayer>("AnimationPlayer")) {
    ap->stop();
    ap->play("Hit");
  }
  if (auto* knock = fx->get_node_as<td::AudioStreamPlayer>("Knock")) knock->play();
}

}  // namespace game
