/*
 * Runs the wander cycle and the attack cooldown side by side, so it keeps walking while it
 * attacks. The update only asks for the "Attack" clip; the shots leave in slime_attack, and the
 * clip's end brings "Standard" back. Death puts four small slimes into the same parent before this
 * one is freed.
 */
#include "game/enemies/slime.hpp"

#include <array>

#include "game/data/enemy_kinds.hpp"
#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/enemies/small_slime.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/shots/shot.hpp"
#include "game/map/map_generator.hpp"

namespace game {

Slime::Slime() : WanderingEnemy(enemy_kinds::SLIME) {
  walk_speed = 35.0;
}

td::AnimationPlayer* Slime::clip_player() const { return animation_player.get(); }

void Slime::start_up() {
  td::Rng& rng = get_tree()->rng;
  current_fire_cooldown = rng.randf_range(4.0, 7.0);
  // The wander cycle needs one of its timers above zero to get going.
  current_walk_cooldown = rng.randf_range(3.5, 5.0);
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
    ap->play("Standard");
  }
}

void Slime::_physics_process(double dt) {
  if (has_died) return;
  apply_facing_rule(global_position());
  wander_cycle(dt, WANDER);
  // Runs down unseen as well, so a slime that has waited long enough attacks in the update it sees
  // the player.
  current_fire_cooldown -= dt;
  if (is_seeing_player && current_fire_cooldown <= 0.0) {
    current_fire_cooldown = get_tree()->rng.randf_range(5.0, 9.0);
    ask_clip("Attack");
  }
  knockback_step(dt);
  death_check();
}

void Slime::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Attack") ask_clip("Standard");
}

void Slime::slime_attack() {
  if (has_died) return;
  if (AudioManager* am = globals(*this).audio_manager) am->play_slime_attack();
  td::Vec2 here = global_position();
  td::Vec2 toward = (facing_direction - here).normalized();
  // Turns of -0.45, -0.15, 0.15 and 0.45 rad: an even fan with no shot straight down the middle.
  for (int i = 0; i < 4; ++i)
    spawn_shot(get_parent(), bullet_scene, {.position = here, .direction = toward.rotated(-0.45 + 0.3 * i)}, AddShot::Now);
}

void Slime::slime_death() {
  td::SceneTree* tree = get_tree();
  td::Node* parent = get_parent();
  MapGenerator* mg = globals(*this).map_generator;
  static constexpr std::array<td::Vec2, 4> OFFSETS{{{5, 5}, {5, -5}, {-5, 5}, {-5, -5}}};
  if (tree && parent) {
    for (size_t i = 0; i < OFFSETS.size(); ++i) {
      std::unique_ptr<SmallSlime> child = tree->scenes.instance_as<SmallSlime>(small_slime);
      if (!child) break;
      child->position = position + OFFSETS[i];
      // Exactly one child is marked real. This slime does not call death() itself; the marked
      // child does when it dies.
      child->is_real_slime = i == 0;
      // Ownership passes to the parent here, so the level's enemy list is given the pointer that
      // add returns.
      SmallSlime* raw = parent->add(std::move(child));
      if (mg) mg->enemy_references.emplace_back(raw);
    }
  }
  instantiate_death_particle();
  if (AudioManager* am = globals(*this).audio_manager) am->play_enemy_death();
  queue_free();
}

}  // namespace game
