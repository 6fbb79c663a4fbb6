#pragma once
// The Giant Piranha, the Depths' boss: it drifts in from the right with the scrolling until it
// has seen the player for a second, then hovers in the right part of the screen and, after each
// move, picks one of its attacks by a draw that never repeats the one before: a school of seven
// mini piranhas (refused while thirteen of its own still swim), a super bullet, a science bullet,
// or a rush across the screen at the player's height.
#include <string>

#include "game/data/boss_stats.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/enemies/bosses/boss.hpp"

namespace td {
class Node2D;
}

namespace game {

class GiantPiranha : public Boss {
 public:
  static constexpr int SCHOOL_SIZE = 7;
  static constexpr int MOST_MINI_PIRANHAS = 13;  // no new school while this many live
  static constexpr double RUSH_PREPARATION = 1.5;
  static constexpr double RUSH_OUT_OF_SIGHT = 400.0;  // past this far left of the camera it comes back
  static constexpr double SUPER_BULLET_SPEED = 80.0;
  static constexpr double HOVER_RATE = 1.2;
  static constexpr double LINE_UP_RATE = 2.5;

  GiantPiranha();

  td::Vec2 desired_position;
  int last_attack = 0;
  int amount_of_spawned_mini_piranhas = 0;
  double timer_to_start_rush_attack = 0.0;
  double rush_speed = 550.0;

  std::string science_bullet = "Scenes/Enemies/ScienceBullet";
  std::string super_bullet = "Scenes/Enemies/SuperBullet";
  std::string mini_piranha{enemy_kinds::MINI_PIRANHA.scene};

  td::Ref<td::Node2D> bullet_spawning_point;  // "Body/BulletSpawningPoint"

  // The states.
  void choose_position(double dt);
  void reposition(double dt);
  void spawn_minions_state(double dt);
  void super_bullet_attack_state(double dt);
  void science_attack_state(double dt);
  void prepare_rush_attack_state(double dt);
  void rush_attack_state(double dt);

  // Called by the clips.
  void spawn_small_piranha();
  void spawn_piranha_sound();
  void shoot_super_bullet();
  void shoot_science_bullet();

  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;

 protected:
  bool call_state(std::string_view state, double dt) override;
  void sleep_step(double dt) override;
  void start_up() override;

 private:
  td::Vec2 mouth_position() const;
};

}  // namespace game
