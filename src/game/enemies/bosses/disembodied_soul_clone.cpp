/*
 * Drives a clone from its fade-in to its death, and holds the steering and bubble helpers that the
 * soul uses too. _process does nothing until the FadeIn clip ends; from then on it sheds bubbles,
 * steers, moves and checks for death, in that order. A clone killed while its soul lives strikes
 * itself from the soul's clones list, which lets the soul's countdown to the next split run, and
 * then bursts. If the soul is gone, the clone dies without the burst.
 */
#include "game/enemies/bosses/disembodied_soul_clone.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/enemies/bosses/disembodied_soul.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/player/player_character.hpp"
#include "game/enemies/hazards/fire.hpp"
#include "game/shots/shot.hpp"

namespace game {

namespace {
constexpr double AIM_EVERY_MIN = 1.5, AIM_EVERY_MAX = 2.2;
constexpr double FIRST_AIM_MIN = 2.0, FIRST_AIM_MAX = 3.0;
constexpr double CLONE_BUBBLE_MIN = 1.7, CLONE_BUBBLE_MAX = 2.5;
constexpr double BUBBLE_SPEED_MIN = 50.0, BUBBLE_SPEED_MAX = 100.0;
}  // namespace

double steer_after_player(td::Node& self, const td::Node2D* player, td::Vec2 from, double timer, double dt,
                          td::Vec2& desired_direction, td::Vec2& direction) {
  timer -= dt;
  td::SceneTree* tree = self.get_tree();
  // Both offsets are drawn even without a player, so the generator advances equally either way;
  // the old aim is then kept. Draws of 0.5 and -1 put the aim 5 pixels right of and 10 above the
  // player.
  if (timer < 0.0 && tree) {
    timer = tree->rng.randf_range(AIM_EVERY_MIN, AIM_EVERY_MAX);
    const double a = tree->rng.randf_range(-1.0, 1.0);
    const double b = tree->rng.randf_range(-1.0, 1.0);
    if (player) {
      const td::Vec2 aim = player->global_position() + td::Vec2{a, b} * DisembodiedSoul::AIM_SPREAD;
      desired_direction = (aim - from).normalized();
    }
  }
  // The turn is scaled by the frame time: at dt = 1/60 the step is 3.0 / 60 = 0.05. direction is
  // changed in place, and the caller must store the returned timer or the countdown never
  // advances.
  direction = td::approach(direction, desired_direction, DisembodiedSoul::TURN * dt);
  return timer;
}

void shed_bubble(td::Node& self, const std::string& bubble_scene, td::Vec2 at) {
  td::SceneTree* tree = self.get_tree();
  if (!tree) return;
  const double a = tree->rng.randf_range(-1.0, 1.0);
  const double b = tree->rng.randf_range(-1.0, 1.0);
  const double speed = tree->rng.randf_range(BUBBLE_SPEED_MIN, BUBBLE_SPEED_MAX);
  spawn_shot(self.get_parent(), bubble_scene, {.position = at, .direction = td::Vec2{a, b}.normalized(), .speed = speed});
}

DisembodiedSoulClone::DisembodiedSoulClone() : Enemy("DisembodiedSoulClone") {
  max_health = current_health = boss_stats::DISEMBODIED_SOUL_CLONE_MAX_HEALTH;
}

void DisembodiedSoulClone::start_up() {
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [this](const std::string& clip) { _on_AnimationPlayer_animation_finished(clip); });
    ap->play("FadeIn");
  }
  // The drift starts from rest and builds toward the outward heading the soul gave. That heading
  // holds until the timer drawn here runs out, and the timer does not count during the fade.
  direction = {};
  if (td::SceneTree* tree = get_tree()) timer_to_update_desired_direction = tree->rng.randf_range(FIRST_AIM_MIN, FIRST_AIM_MAX);
}

void DisembodiedSoulClone::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip != "FadeIn") return;
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Standard");
  finished_spawning = true;
}

void DisembodiedSoulClone::_process(double dt) {
  // Health is not looked at here during the fade, so a clone brought to zero by then gets its
  // burst once FadeIn ends. has_died keeps the burst from repeating.
  if (has_died || !finished_spawning) return;
  DisembodiedSoul* soul = original_boss.get();
  td::SceneTree* tree = get_tree();
  time_to_spawn_next_bubble -= dt;
  if (time_to_spawn_next_bubble <= 0.0 && tree) {
    time_to_spawn_next_bubble = tree->rng.randf_range(CLONE_BUBBLE_MIN, CLONE_BUBBLE_MAX);
    shed_bubble(*this, bubble_scene, position);
  }
  timer_to_update_desired_direction = steer_after_player(*this, player.get(), global_position(),
                                                         timer_to_update_desired_direction, dt, desired_direction, direction);
  position += direction * walk_speed * dt;
  if (td::Sprite* b = body.get()) b->flip_h = !(direction.x > 0.0);
  if (current_health <= 0 && soul) {
    // Must come before the burst and death so that the soul stops counting this clone at once, not
    // when its handle goes dead.
    std::erase(soul->clones, td::Ref<DisembodiedSoulClone>(this));
    death_check();  // leaves the camera's list, then clone_death
    // Still needs the tree and the parent, so death_check must not take the clone out of the tree
    // on the spot.
    release_death_attack();
  } else if (!soul) {
    // Forces the death of a healthy clone: 7 becomes 0, while -3 stays -3.
    current_health = std::min(current_health, 0);
    death_check();  // the soul is gone: no death attack
  }
}

void DisembodiedSoulClone::release_death_attack() {
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  if (tree->rng.randf_range(0.0, 1.0) > 0.5) {
    for (int i = 0; i < FIRES; ++i) {
      const td::Vec2 heading = td::Vec2{1.0, 0.0}.rotated(td::TAU * i / FIRES);
      // The eight fires are 45 degrees apart, starting to the right. The cast skips a failed spawn
      // or another kind of shot.
      if (auto* f = dynamic_cast<Fire*>(
              spawn_shot(get_parent(), fire_scene, {.position = position, .direction = heading, .speed = FIRE_SPEED})))
        f->duration = FIRE_DURATION;
    }
    return;
  }
  if (AudioManager* am = audio_manager()) am->play_slime_attack();
  for (int i = 0; i < SUPER_BULLETS; ++i) {
    // Five bullets 72 degrees apart, the first straight up. No speed is given, so they keep their
    // own.
    const td::Vec2 heading = td::Vec2{0.0, -1.0}.rotated(td::TAU * i / SUPER_BULLETS);
    spawn_shot(get_parent(), super_bullet, {.position = position, .direction = heading});
  }
}

}  // namespace game
