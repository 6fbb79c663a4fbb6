/*
 * Ties the node's life to its clip: the finish handler is connected before play, and without an
 * animation player the node frees itself at once, as no signal would come.
 */
#include "game/enemies/death_particle.hpp"

#include "engine/animation_player.hpp"

namespace game {

void DeathParticle::_ready() {
  animation_player = get_node_as<td::AnimationPlayer>("AnimationPlayer");
  td::AnimationPlayer* ap = animation_player.get();
  if (!ap) {
    queue_free();
    return;
  }
  ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
  ap->play("DeathAnim");
}

void DeathParticle::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "DeathAnim") queue_free();
}

}  // namespace game
