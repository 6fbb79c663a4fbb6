/*
 * Drives a thrown bomb through two clips. While "Standard" plays the fuse burns; a touch or the
 * end of that clip switches to "Explode", whose end frees the node. Meanwhile the BlastRadius
 * signals keep a list of the bodies inside, and damage_bodies_inside_blast_radius() hurts whoever
 * is on it at the moment of the call.
 */
#include "game/enemies/hazards/bomb.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "game/player/camera_services.hpp"
#include "game/enemies/enemy.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot_rules.hpp"

namespace game {

namespace rules = shot_rules;

void slide_like_a_bomb(Shot& bomb) {
  bomb.speed = 350.0;
  bomb.motion.flight = ShotMotion::Flight::Slowing;
  bomb.motion.rate = Bomb::SLOW_DOWN_RATE;
  bomb.ends_with_level = false;
}

Bomb::Bomb() : Shot("Bomb") { slide_like_a_bomb(*this); }

void Bomb::take_launch(const ShotLaunch& l) {
  bomb_spawner = dynamic_cast<Enemy*>(l.source.get());
}

void Bomb::_ready() {
  Shot::_ready();  // plays "Standard", whose first key lights the fuse
  player_camera = camera_node();
  blast_radius = get_node_as<td::Area2D>("BlastRadius");
  bomb_fuse = get_node_as<td::AudioStreamPlayer>("BombFuse");
  body_entered.connect(this, [this](td::Node* n) { _on_Bomb_body_entered(n); });
  if (td::Area2D* blast = blast_radius.get()) {
    blast->body_entered.connect(this, [this](td::Node* n) { _on_BlastRadius_body_entered(n); });
    blast->body_exited.connect(this, [this](td::Node* n) { _on_BlastRadius_body_exited(n); });
  }
}

// The playing clip is the only fuse state, so switching to "Explode" is also what makes later
// touches do nothing. Without an animation player the answer is false and touches are ignored.
bool Bomb::fuse_is_burning() const {
  const td::AnimationPlayer* ap = animation_player.get();
  return ap && ap->current_animation() == "Standard";
}

void Bomb::_on_Bomb_body_entered(td::Node* body) {
  if (!fuse_is_burning()) return;
  if (body && body == bomb_spawner.get()) return;
  play("Explode");
  // A touch stops the slide at once; a fuse that runs out leaves the speed to its own decay.
  speed = 0.0;
  if (auto* cam = dynamic_cast<CameraServices*>(player_camera.get())) cam->start_took_damage_screenshake();
}

void Bomb::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Standard") {
    play("Explode");
    if (auto* cam = dynamic_cast<CameraServices*>(player_camera.get())) cam->start_bomb_screenshake();
  } else if (clip == "Explode") {
    queue_free();
  }
}

void Bomb::_on_BlastRadius_body_entered(td::Node* body) {
  if (!rules::is_player(body) && !rules::as_enemy(body)) return;
  // A body already listed is not added again, since each entry costs its body one hit per blast.
  for (const td::Ref<td::Node>& r : bodies_in_blast_radius)
    if (r.get() == body) return;
  bodies_in_blast_radius.emplace_back(body);
}

void Bomb::_on_BlastRadius_body_exited(td::Node* body) {
  // Entries whose node is gone are dropped in the same pass.
  std::erase_if(bodies_in_blast_radius, [body](const td::Ref<td::Node>& r) { return !r.get() || r.get() == body; });
}

void Bomb::damage_bodies_inside_blast_radius() {
  // A copy: a hurt body may leave the blast (and the list) while the list is walked.
  const std::vector<td::Ref<td::Node>> inside = bodies_in_blast_radius;
  for (const td::Ref<td::Node>& r : inside) {
    td::Node* body = r.get();
    if (auto* p = dynamic_cast<PlayerCharacter*>(body))
      p->take_damage(1, false);
    else if (Enemy* e = rules::as_enemy(body))
      e->take_damage(damage, global_position());
  }
}

void Bomb::play_bomb_fuse_sound() {
  if (td::AudioStreamPlayer* fuse = bomb_fuse.get()) fuse->play();
}

void Bomb::play_bomb_explosion_sound() {
  // The fuse sound has to be cut here, as a touch can set the bomb off before it has played out.
  if (td::AudioStreamPlayer* fuse = bomb_fuse.get()) fuse->stop();
  if (AudioManager* am = globals(*this).audio_manager) am->play_bomb_explosion();
}

}  // namespace game
