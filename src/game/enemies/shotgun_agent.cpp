/*
 * Throws one bomb per cooldown and uses a one-shot timer, started with the throw, to sound the
 * reload before the next.
 */
#include "game/enemies/shotgun_agent.hpp"

#include "game/data/enemy_kinds.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot.hpp"

namespace game {

// He faces from his body, and his throw comes before his step.
ShotgunAgent::ShotgunAgent()
    : GunAgent(enemy_kinds::SHOTGUN_AGENT, {.gun = SHOTGUN_GUN, .faces_from_gun = false, .fires_before_walking = true}) {
  walk_speed = 20.0;
}

void ShotgunAgent::start_up() {
  if (td::Timer* t = timer_to_play_reload_sound.get()) {
    t->one_shot = true;
    t->timeout.connect(this, [this] { _on_TimerToPlayReloadSound_timeout(); });
  }
  // The base start-up is overridden here, so it has to be called by hand.
  GunAgent::start_up();
}

void ShotgunAgent::fire() {
  current_fire_cooldown = get_tree()->rng.randf_range(2.5, 3.5);
  if (td::AudioStreamPlayer* s = shotgun_sound.get()) s->play();
  // Needs the cooldown drawn above: with 3.0 s, the reload sounds 1.5 s after the throw.
  if (td::Timer* t = timer_to_play_reload_sound.get()) t->start(current_fire_cooldown * 0.5);
  const td::Vec2 from = muzzle_position();
  const PlayerCharacter* p = player.get();
  // Aims from the muzzle at the player's present position; without a player it falls back on the
  // facing point, a place in the world, hence the subtraction.
  const td::Vec2 heading = p ? (p->global_position() - from).normalized() : (facing_direction - from).normalized();
  spawn_shot(get_parent(), super_bomb_scene, {.position = from, .direction = heading, .source = this},
             AddShot::Now);
  flash_muzzle();
}

void ShotgunAgent::_on_TimerToPlayReloadSound_timeout() {
  if (td::AudioStreamPlayer* s = reload_sound.get()) s->play();
}

}  // namespace game
