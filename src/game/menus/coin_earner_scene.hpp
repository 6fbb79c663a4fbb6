#pragma once
#include <cstdint>
// The way back from every end of a run: counts the run's coins, already banked, from "This Run"
// into "Total Coins" one at a time, then returns to the main menu. Runs during pause, and clears
// every pause flag on opening so nothing the run left behind keeps the tree stopped.
#include <string>

#include "engine/canvas_layer.hpp"
#include "engine/packed_scene.hpp"
#include "game/menus/screen_flow.hpp"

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

  // The heading's words for each end of a run.
  static constexpr const char* WON_HEADING = "Run won: coins banked";
  static constexpr const char* LOST_HEADING = "Run lost: coins banked";
  static constexpr const char* LEFT_HEADING = "Run left: coins banked";
  static const char* heading_for(RunEnd end);

  td::PackedScene main_menu_scene;  // loaded at start
  RunEnd run_end = RunEnd::Lost;
  int to_add = 0;
  std::int64_t total_coins = 0;
  bool has_started_adding = false;
  double cooldown_to_add = COIN_INTERVAL;
  bool is_running_timer_to_change_scene = false;

  td::Ref<td::Label> heading;      // "Heading"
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
