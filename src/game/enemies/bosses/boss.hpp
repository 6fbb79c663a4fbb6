#pragma once
// What every boss shares: it sleeps (idle clip, touch damage only) until the camera has shown it
// the player for `timer_to_become_active` seconds in all, then wakes with the camera's intro and
// takes bar 1; from then on each update runs the state its `current_state` names and the death
// check. Dying, it leaves the camera's aim list, frees the hazards it keeps, hands its unlock
// condition to the player when the save file does not hold it yet, and runs its death routine.
//
// A new boss derives from Boss, sets its name, condition, death routine and first state in its
// constructor, gives its states in a table (boss_states.hpp) and reacts to its clips' ends in
// _on_AnimationPlayer_animation_finished.
#include <string>
#include <string_view>

#include "engine/math.hpp"
#include "game/data/boss_stats.hpp"
#include "game/enemies/enemy.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class PlayerCamera;
struct BossKind;

class Boss : public Enemy {
 public:
  // How the boss leaves the game once its health is gone.
  enum class DeathRoutine {
    BossDeath,           // key, chest, score, the level's music back
    ScrollingBossDeath,  // the bonus levels' bosses: score and thirty seconds of safety
    HandOver,            // becomes its `next_boss_part`, which sleeps, wakes and has its own intro
  };
  // Which update runs the boss: the fixed-rate physics update or the per-frame one.
  enum class UpdateRate { FixedRate, EveryFrame };

  explicit Boss(std::string name);
  // A boss of boss_kinds.hpp: its name, intro name and picture, unlock condition, first state and
  // health come from its entry.
  explicit Boss(const BossKind& kind);
  ~Boss() override;

  std::string boss_name;  // set at construction: the spawner reads it before the boss enters the level
  std::string current_state;
  double timer_to_become_active = boss_stats::SECONDS_SEEN_TO_WAKE;
  std::string intro_sprite;           // picture path shown by the intro
  std::string unlock_condition;       // empty: this boss unlocks nothing
  std::string next_boss_part;         // template created by the hand-over
  std::string idle_clip = "Standard"; // played on entering the level, and while asleep
  DeathRoutine death_routine = DeathRoutine::BossDeath;
  UpdateRate update_rate = UpdateRate::EveryFrame;

  td::Ref<td::AnimationPlayer> animation_player;  // "Body/AnimationPlayer", handed over by add_boss_body

  void _physics_process(double dt) override;
  void _process(double dt) override;

  // One update in the shared order: waking, state step, death check, after_death_check.
  void boss_update(double dt);

  // Calls the operation named by `current_state`; an unknown name writes its line once and does
  // nothing (a state table that lacks a row must not crash the fight).
  void step_current_state(double dt);

  // A free spot near the player: each axis of the offset between m and M, either sign, tried
  // until both probes through the spot (64 px across, 64 px down) meet no solid body; after 50
  // blocked spots the error line and the boss's own position.
  td::Vec2 place_near_player(double min_distance, double max_distance, std::string_view error_line);

  // The scrolling bosses' next destination, as an offset from the screen centre.
  td::Vec2 pick_hover_destination();
  // Glides toward `destination` by the factor k·Δt (not clamped); true once nearer than 50 px.
  bool hover_toward(td::Vec2 destination, double k, double dt);

  virtual void _on_AnimationPlayer_animation_finished(const std::string& clip);

  // Plays a clip of the Body (the one already playing runs on).
  void play(std::string_view clip);

  // The boss's own collision shape off and on again (a jump, a teleport): while it is off, shots
  // and probes pass it by. Its touch area goes off with it, so that a boss out of sight (up in the
  // air, blinked away) hurts nobody; switched on over the player, it hurts at once.
  void deactivate_collider();
  void activate_collider();

  static constexpr int PLACE_TRIES = 50;
  static constexpr double PROBE_HALF_LENGTH = 32.0;
  static constexpr double HOVER_ARRIVED = 50.0;

 protected:
  // The state table lookup of the derived class (boss_states.hpp): true when the name was found.
  virtual bool call_state(std::string_view state, double dt) = 0;
  // The awake part of the update, before the death check: by default the state step alone.
  virtual void awake_step(double dt) { step_current_state(dt); }
  // While asleep, before the waking test (the scrolling bosses drift in with the scrolling).
  virtual void sleep_step(double /*dt*/) {}
  // Right after waking, before the first state step.
  virtual void on_woken() {}
  // Work after a death check that the boss survived (facing the player, cooling a gun).
  virtual void after_death_check(double /*dt*/) {}
  // Frees the hazards the boss keeps that still exist (its lasers, its fire spiral).
  virtual void free_kept_hazards() {}

  void start_up() override;
  void run_death_routine() override;

  PlayerCamera* camera() const;
  // The HandOver routine: creates `next_boss_part` here, lists it and names it for the intro, then
  // frees this part. A boss whose death does more first (a cue, a puff) calls it from its own
  // run_death_routine override.
  void hand_over_to_next_part();

 private:
  void wake_up();
  void hand_over_unlock_condition();
  std::string reported_unknown_state_;
};

}  // namespace game
