#pragma once
// A clone of the Disembodied Soul: an ordinary enemy (no waking, intro or bar, not in the level's
// list) that fades in beside the soul, drifts outward and then after the player through walls,
// shedding bubbles. Killed while the soul lives, it bursts into eight fires or five super bullets;
// when the soul is gone it simply dies. Nothing it does counts toward the level's drops.
#include <string>

#include "game/data/boss_stats.hpp"
#include "game/enemies/enemy.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class DisembodiedSoul;

class DisembodiedSoulClone : public Enemy {
 public:
  static constexpr int FIRES = 8;
  static constexpr int SUPER_BULLETS = 5;
  static constexpr double FIRE_SPEED = 70.0;
  static constexpr double FIRE_DURATION = 4.0;

  DisembodiedSoulClone();

  td::Vec2 direction;
  double walk_speed = boss_stats::DISEMBODIED_SOUL_CLONE_WALK_SPEED;
  bool finished_spawning = false;
  td::Ref<DisembodiedSoul> original_boss;
  td::Vec2 desired_direction;                      // set by the soul: away from it
  double timer_to_update_desired_direction = 0.0;  // drawn in [2, 3] on entering the level
  double time_to_spawn_next_bubble = 2.0;
  std::string bubble_scene = "Scenes/Enemies/Bubble";
  std::string fire_scene = "Scenes/Enemies/Fire";
  std::string super_bullet = "Scenes/Enemies/SuperBullet";

  td::Ref<td::AnimationPlayer> animation_player;  // "Body/AnimationPlayer"

  void _process(double dt) override;
  void _on_AnimationPlayer_animation_finished(const std::string& clip);
  // Eight fires in a ring, or five super bullets and the slime cue, at even odds.
  void release_death_attack();

 protected:
  void start_up() override;
  void run_death_routine() override { clone_death(); }
};

// The drift both share: a new aim near the player every [1.5, 2.2] s, the drift turning toward it.
// Returns the timer's new value.
double steer_after_player(td::Node& self, const td::Node2D* player, td::Vec2 from, double timer, double dt,
                          td::Vec2& desired_direction, td::Vec2& direction);
// A bubble at `at` in a random direction at a random speed.
void shed_bubble(td::Node& self, const std::string& bubble_scene, td::Vec2 at);

}  // namespace game
