/*
 * Runs a bomb that bursts into four smaller ones. Either a touch or the end of the "Standard" clip
 * leads to go_off(), which starts "Explode" and releases the bombs; the end of "Explode" frees the
 * node. The body handler works in both phases: it sets the bomb off while the fuse burns, and it
 * deals the contact damage both then and during the burst.
 */
#include "game/enemies/hazards/super_bomb.hpp"

#include <cmath>

#include "engine/animation_player.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/player/camera_services.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/hazards/bomb.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot_rules.hpp"

namespace game {

namespace rules = shot_rules;

SuperBomb::SuperBomb() : Shot("SuperBomb") { slide_like_a_bomb(*this); }

void SuperBomb::take_launch(const ShotLaunch& l) {
  bomb_spawner = dynamic_cast<Enemy*>(l.source.get());
}

void SuperBomb::_ready() {
  Shot::_ready();
  player_camera = camera_node();
  bomb_fuse = get_node_as<td::AudioStreamPlayer>("BombFuse");
  body_entered.connect(this, [this](td::Node* n) { _on_SuperBomb_body_entered(n); });
}

bool SuperBomb::fuse_is_burning() const {
  const td::AnimationPlayer* ap = animation_player.get();
  return ap && ap->current_animation() == "Standard";
}

void SuperBomb::go_off(bool by_touch) {
  play("Explode");
  if (auto* cam = dynamic_cast<CameraServices*>(player_camera.get())) {
    if (by_touch)
      cam->start_took_damage_screenshake();
    else
      cam->start_bomb_screenshake();
  }
  release_four_bombs();
}

void SuperBomb::_on_SuperBomb_body_entered(td::Node* body) {
  // Read before go_off(), which changes the clip. The thrower is spared only while the fuse burns;
  // entering during the burst, he is hit like other enemies.
  const bool burning = fuse_is_burning();
  if (burning && body && body == bomb_spawner.get()) return;
  if (burning) {
    speed = 0.0;
    go_off(true);
  }
  // The body that set the bomb off reaches this point too and is damaged in the same call.
  if (auto* p = dynamic_cast<PlayerCharacter*>(body)) {
    if (!already_damaged_player) {
      p->take_damage(1, false);
      already_damaged_player = true;
    }
  } else if (Enemy* e = rules::as_enemy(body)) {
    e->take_damage(damage, global_position());
  }
}

void SuperBomb::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Standard")
    go_off(false);
  else if (clip == "Explode")
    queue_free();
}

void SuperBomb::release_four_bombs() {
  td::SceneTree* tree = get_tree();
  td::Node* parent = get_parent();
  if (!tree || !parent) return;
  // Each component is about 0.707, giving headings of length 1, so the diagonal does not add to
  // the drawn speed.
  const double d = 1.0 / std::sqrt(2.0);
  const td::Vec2 headings[] = {{d, -d}, {-d, -d}, {d, d}, {-d, d}};
  for (td::Vec2 heading : headings) {
    const double speed_of_this_one = tree->rng.randf_range(RELEASED_MIN_SPEED, RELEASED_MAX_SPEED);
    // Passing the thrower on as source makes him the spawner of the four bombs as well, so their
    // burning fuses ignore him.
    spawn_shot(parent, bomb_scene,
               {.position = position, .direction = heading, .damage = 1, .speed = speed_of_this_one,
                .source = td::Ref<td::Node2D>(bomb_spawner.get())});
  }
}

void SuperBomb::play_bomb_fuse_sound() {
  if (td::AudioStreamPlayer* fuse = bomb_fuse.get()) fuse->play();
}

void SuperBomb::play_bomb_explosion_sound() {
  if (td::AudioStreamPlayer* fuse = bomb_fuse.get()) fuse->stop();
  if (AudioManager* am = globals(*this).audio_manager) am->play_bomb_explosion();
}

}  // namespace game
