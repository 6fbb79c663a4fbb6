#pragma once
// The Disembodied Soul, the other boss of level 4: a ghost that drifts through walls after the
// player, shedding bubbles. Whenever it has had no clones for a while it fades out, shows up again
// at the centre of the room, laughs, and splits off four clones (DisembodiedSoulClone) that also
// drift after the player and burst into fire or super bullets when killed. Updated every frame.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/boss_stats.hpp"
#include "game/enemies/bosses/boss.hpp"

namespace td {
class AudioStreamPlayer;
}

namespace game {

class DisembodiedSoulClone;

class DisembodiedSoul : public Boss {
 public:
  static constexpr double TURN = 3.0;                 // how fast the drift turns to its aim
  static constexpr double AIM_SPREAD = 10.0;          // pixels around the player, per axis
  static constexpr double FIRST_SPLIT_AFTER = 5.0;    // seconds of wandering without clones, the first time
  static constexpr double LATER_SPLITS_AFTER = 8.0;
  static constexpr double LAUGH_TIME = 1.5;
  static constexpr double CLONE_OFFSET = 40.0;

  DisembodiedSoul();
  ~DisembodiedSoul() override;

  td::Vec2 direction;  // the drift; it moves by it directly, through walls
  double walk_speed = boss_stats::DISEMBODIED_SOUL_WALK_SPEED;
  td::Vec2 desired_direction;
  double timer_to_update_desired_direction = 0.0;  // drawn in [2, 3] on entering the level
  double time_to_spawn_next_bubble = 1.5;
  double timer_to_stop_wandering_after_all_clones_died = FIRST_SPLIT_AFTER;
  double timer_to_stop_laughing = LAUGH_TIME;
  std::vector<td::Ref<DisembodiedSoulClone>> clones;  // living clones; a killed clone removes itself
  std::string clone_scene = "Scenes/Enemies/DisembodiedSoulClone";
  std::string bubble_scene = "Scenes/Enemies/Bubble";

  td::Ref<td::AudioStreamPlayer> fade_sound;  // "FadeSound"

  // States.
  void wander(double dt);
  void fading_out(double dt);
  void fading_in(double dt);
  void laughing(double dt);

  // Called by the "FadeOut" clip.
  void play_fade_sound();

  void _on_AnimationPlayer_animation_finished(const std::string& clip) override;

 protected:
  bool call_state(std::string_view state, double dt) override;
  void start_up() override;
  // Bubbles in every state, the state, then the drift and the facing.
  void awake_step(double dt) override;

 private:
  void spawn_clones();
};

}  // namespace game
