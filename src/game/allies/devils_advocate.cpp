/*
 * Glides after the player and attacks in two stages. _process picks the farthest visible enemy
 * each frame and, once the cooldown is over, starts the "Attack" clip; the clip then calls
 * shoot(), which fires at whatever target is current at that moment. When the clip ends, the
 * finished signal brings back "Standard".
 */
#include "game/allies/devils_advocate.hpp"

#include <numbers>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/camera/player_camera.hpp"
#include "game/enemies/enemy.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot.hpp"

namespace game {

DevilsAdvocate::DevilsAdvocate() : td::Node2D("DevilsAdvocate") {}

void DevilsAdvocate::_ready() {
  animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
    ap->play("Standard");
  }
}

PlayerCamera* DevilsAdvocate::camera() const {
  const PlayerCharacter* p = player.get();
  return p ? dynamic_cast<PlayerCamera*>(p->camera()) : nullptr;
}

void DevilsAdvocate::_process(double dt) {
  if (const PlayerCharacter* p = player.get()) {
    const td::Vec2 here = global_position(), there = p->global_position();
    // Covers a share dt of the gap, so speed grows with distance: 120 pixels away it moves at
    // about 120 pixels a second, slowing as it nears.
    if (here.distance_to(there) > KEEP_CLOSE) set_global_position(here + (there - here) * dt);
  }
  // Keeps falling below zero while no enemy is in view, so the next one to appear is attacked at
  // once.
  cooldown -= dt;
  const PlayerCamera* cam = camera();
  farthest_enemy = cam ? cam->get_farthest_enemy_with_a_clear_path_to_it() : nullptr;
  if (farthest_enemy.get() && cooldown <= 0.0) {
    if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Attack");
    cooldown = ATTACK_COOLDOWN;
  }
}

void DevilsAdvocate::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip != "Attack") return;
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Standard");
}

void DevilsAdvocate::shoot() {
  Enemy* target = farthest_enemy.get();
  td::SceneTree* tree = get_tree();
  // The target can die or vanish between the start of the clip and this call.
  if (!target || target->has_died || !tree) return;
  const td::Vec2 to = target->global_position() - global_position();
  const td::Vec2 aim = to.length() > 0.0 ? to.normalized() : td::Vec2{0.0, -1.0};
  // An even draw sends the shot off a quarter turn to one side of the aim, an odd one to the
  // other.
  const double side = tree->rng.randi() % 2 == 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  spawn_shot(get_parent(), homing_bullet_scene,
             {.position = position, .direction = aim.rotated(side), .damage = damage, .source = this, .target = target});
  if (AudioManager* am = globals(*this).audio_manager) am->play_slime_attack();
}

}  // namespace game
