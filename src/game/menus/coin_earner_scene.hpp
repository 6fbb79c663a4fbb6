#pragma once
// The way back from every end of a run: counts the run's coins, already banked, from "This Run"
// into "Total Coins" one at a time, then returns to the main menu. Runs during pause, and clears
// every pause flag on opening so nothing the run left behind keeps the tree stopped.
#include <string>

#include "engine/canvas_layer.hpp"
#include "engine/packed_scene.hpp"

namespace td {
class AnimatedSprite;
class AnimationPlayer;
class Label;
class Timer;
}  // namespace td

namespace game {

class CoinEarnerScene : public td::CanvasLayer {
 public:
  static constexpr double COIN_INTERVAL = 0.065;
  static constexpr double START_DELAY = 1.0;
  static constexpr double LEAVE_DELAY = 1.5;

  CoinEarnerScene();

  td::PackedScene main_menu_scene;  // loaded at start
  int to_add = 0;
  int total_coins = 0;
  bool has_started_adding = false;
  double cooldown_to_add = COIN_INTERVAL;
  bool is_running_timer_to_change_scene = false;

  td::Ref<td::Label> this_run;     // "ThisRun"
  td::Ref<td::Label> total;        // "TotalCoins"
  td::Ref<td::Timer> timer_to_start_adding;
  td::Ref<td::Timer> timer_to_change_scene;

  void _ready() override;
  void _process(double dt) override;
  void _on_TimerToStartAdding_timeout();
  void _on_TimerToChangeScene_timeout();

 private:
  void refresh_texts();
};

}  // namespace game
