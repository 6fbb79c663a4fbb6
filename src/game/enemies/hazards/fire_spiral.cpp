/*
 * Counts time in a motionless node and spawns pairs of Fire into its own parent, so fires already
 * thrown live on after the spiral frees itself.
 */
#include "game/enemies/hazards/fire_spiral.hpp"

#include "engine/audio_stream_player.hpp"
#include "game/enemies/hazards/fire.hpp"

namespace game {

FireSpiral::FireSpiral() : Shot("FireSpiral") {
  monitoring = false;
  monitorable = false;
  motion.flight = ShotMotion::Flight::Still;
  ends_with_level = false;
}

void FireSpiral::_ready() {
  Shot::_ready();
  if (auto* roar = get_node_as<td::AudioStreamPlayer>("Roar")) roar->play();
}

void FireSpiral::after_move(double dt) {
  if (spawned_fire_counter >= max_amount_of_fires) return;
  timer += dt;
  if (timer > time_between_fires) {
    // Subtracting the interval instead of zeroing keeps the remainder: 0.11 s leaves 0.01 s toward
    // the next pair.
    timer -= time_between_fires;
    spawned_fire_counter += 1;
    throw_pair();
  }
  if (spawned_fire_counter >= max_amount_of_fires) queue_free();
}

void FireSpiral::throw_pair() {
  // The counter was raised before the call, so pair 1 is turned by -6 degrees and pair 50 by -300.
  const double turn = -spawned_fire_counter * TURN_PER_PAIR;
  const td::Vec2 at = global_position();
  for (td::Vec2 heading : {td::Vec2{1.0, 0.0}, td::Vec2{-1.0, 0.0}}) {
    // The spiral's parent is the level's EntityLayer, whose frame is the world's.
    if (auto* fire = dynamic_cast<Fire*>(spawn_shot(get_parent(), fire_scene, {.position = at, .direction = heading.rotated(turn)})))
      fire->duration = FIRE_DURATION;
  }
}

}  // namespace game
