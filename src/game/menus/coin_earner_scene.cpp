/*
 * Plays out a sum that is already settled: _ready takes the run's coins back out of the banked
 * figure, and _process moves them across again one by one while the labels follow. Two one-shot
 * timers frame the count, the first delaying its start and the second, started when to_add reaches
 * zero, leading to the main menu. Only the displayed numbers change here; nothing is written to
 * the saver.
 */
#include "game/menus/coin_earner_scene.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/animation_player.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/menus/run_summary.hpp"

namespace game {

CoinEarnerScene::CoinEarnerScene() : td::CanvasLayer("CoinEarnerScene", 1) { pause_mode = td::PauseMode::Process; }

void CoinEarnerScene::_ready() {
  Globals g = globals(*this);
  if (g.pause_manager) g.pause_manager->force_unpause();
  if (g.audio_manager) g.audio_manager->play_menu_music();
  if (td::SceneTree* tree = get_tree()) main_menu_scene = tree->scenes.get("Scenes/MainMenu");
  heading = get_node_as<td::Label>("Heading");
  this_run = get_node_as<td::Label>("ThisRun");
  total = get_node_as<td::Label>("TotalCoins");
  timer_to_start_adding = get_node_as<td::Timer>("TimerToStartAdding");
  timer_to_change_scene = get_node_as<td::Timer>("TimerToChangeScene");
  if (g.game_saver) {
    // With 120 coins banked and 20 from this run, the screen opens on 20 and 100 and ends on 0 and
    // 120. Without a stored bank the total starts at 0.
    to_add = g.game_saver->coins_collected_on_last_run;
    const bool banked = g.game_saver->config.has_section_key("persistent", "coin_amount");
    // The bank is counted in 64 bits: a bank larger than any int still shows its own figure.
    total_coins = banked ? std::max<std::int64_t>(0, g.game_saver->banked_coins() - to_add) : 0;
  }
  refresh_texts();
  // The labels are numbered from 1, so lines[0] goes to "Summary1". A line without a matching
  // label is dropped, and without a last run the panel is hidden instead.
  if (const RunHistory* history = run_history(*this); history && history->last_run) {
    const std::vector<std::string> lines = summary_lines(*history->last_run);
    for (size_t i = 0; i < lines.size(); ++i)
      if (auto* l = get_node_as<td::Label>("Summary" + std::to_string(i + 1))) l->text = lines[i];
  } else if (auto* panel = get_node_as<td::Node2D>("SummaryPanel")) {
    panel->visible = false;
  }
  if (td::Timer* t = timer_to_start_adding.get()) {
    t->one_shot = true;
    t->timeout.connect(this, [this] { _on_TimerToStartAdding_timeout(); });
    t->start(START_DELAY);
  }
  if (td::Timer* t = timer_to_change_scene.get()) {
    t->one_shot = true;
    t->timeout.connect(this, [this] { _on_TimerToChangeScene_timeout(); });
  }
  if (auto* clips = get_node_as<td::AnimationPlayer>("Coin/AnimationPlayer")) clips->play("Default");
}

const char* CoinEarnerScene::heading_for(RunEnd end) {
  // Lost leaves the switch for the shared return, which also gives a value outside the enumerators
  // a heading.
  switch (end) {
    case RunEnd::Won: return WON_HEADING;
    case RunEnd::Left: return LEFT_HEADING;
    case RunEnd::Lost: break;
  }
  return LOST_HEADING;
}

// Runs each frame, so a run_end set after _ready still reaches the heading on the next update.
void CoinEarnerScene::refresh_texts() {
  if (td::Label* l = heading.get()) l->text = heading_for(run_end);
  if (td::Label* l = this_run.get()) l->text = "This Run = " + std::to_string(to_add);
  if (td::Label* l = total.get()) l->text = "Total Coins = " + std::to_string(total_coins);
}

void CoinEarnerScene::_on_TimerToStartAdding_timeout() { has_started_adding = true; }

void CoinEarnerScene::_on_TimerToChangeScene_timeout() {
  td::SceneTree* tree = get_tree();
  if (!tree || is_queued_for_deletion()) return;
  if (main_menu_scene) tree->root()->add_child_deferred(main_menu_scene.instance());
  queue_free();
}

void CoinEarnerScene::_process(double dt) {
  if (has_started_adding) {
    // At most one coin moves per frame. Adding the interval instead of resetting it carries the
    // overshoot into the next wait, so the pace averages one coin per 0.065 s as long as frames
    // are shorter than that; 20 coins take about 1.3 s.
    if (to_add > 0 && cooldown_to_add <= 0.0) {
      cooldown_to_add += COIN_INTERVAL;
      to_add -= 1;
      total_coins += 1;
    }
    cooldown_to_add -= dt;
  }
  refresh_texts();
  // This does not wait for has_started_adding: a run without coins starts the leave timer on the
  // first update. The flag keeps later frames from restarting that timer.
  if (to_add == 0 && !is_running_timer_to_change_scene) {
    if (td::Timer* t = timer_to_change_scene.get()) t->start(LEAVE_DELAY);
    is_running_timer_to_change_scene = true;
  }
}

}  // namespace game
