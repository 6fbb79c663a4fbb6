/*
 * Moves a bubble by recomputing its sideways place from its age while adding up its rise frame by
 * frame, then queues it for freeing.
 */
#include "game/bonus/depths_bubble.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/same_math.hpp"
#include "engine/scene_tree.hpp"

namespace game {

DepthsBubble::DepthsBubble() : td::Sprite("DepthsBubble") {}

void DepthsBubble::_ready() {
  // The wobble swings around this point, so the position must be set before the bubble enters the
  // tree.
  spawn_pos = position;
  if (td::SceneTree* tree = get_tree()) random_offset = tree->rng.randf_range(0.0, PHASE_RANGE);
  if (auto* ap = get_node_as<td::AnimationPlayer>("AnimationPlayer"); ap && ap->has_animation("Default")) ap->play("Default");
}

void DepthsBubble::_process(double dt) {
  const double age = time_since_spawned;
  // The swing is 10 pixels at birth and 6 at half a second; the floor keeps it from going negative
  // and widening again.
  wobbling_range = std::max(WOBBLE_START - WOBBLE_NARROWING * age, WOBBLE_LEAST);
  position.x = spawn_pos.x + wobbling_range * td::sin(WOBBLE_RATE * age + random_offset);
  position.y -= rising_speed * dt;  // up is minus y on screen
  time_since_spawned += dt;
  if (time_since_spawned >= LIFETIME) queue_free();
}

}  // namespace game
