#pragma once
// The whole game played headless, run after run, as the soak plays it: the level autopilot (kept
// alive) plays every level, and between runs New Game on the main menu and Play on the selection
// screen are pressed by keys, as a person would. The log records what was played: each level a
// world was generated for, each run begun and each tally reached.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/menus/character_selection_screen.hpp"
#include "game/menus/menu_button.hpp"
#include "game/player/player_character.hpp"
#include "support/level_autopilot.hpp"

namespace game::test {

struct PlayLog {
  std::vector<int> levels_entered;  // in order, one entry per level begun
  int runs_begun = 0;
  int tallies = 0;  // runs ended at the coin tally (won, or left)
  std::set<int> distinct_levels() const { return {levels_entered.begin(), levels_entered.end()}; }
  // "1 2 3 ... 12", each level once, in number order.
  std::string distinct_text() const {
    std::string out;
    for (int l : distinct_levels()) out += (out.empty() ? "" : " ") + std::to_string(l);
    return out;
  }
};

class WholeGamePilot {
 public:
  // How long a key stays up after a press on a screen, in frames: the screens' slides and guards.
  static constexpr int SETTLE_FRAMES = 20;

  explicit WholeGamePilot(td::SceneTree& tree) : tree_(tree) {
    autopilot::Settings s;
    s.keys_only = true;          // a key is pressed anew for each step through a power-up offer
    s.choose_power_ups = true;   // so a chest's offer does not hold the game paused
    s.collect_pickups = true;
    s.make_player_hard_to_kill = true;  // the soak is about the whole game, not survival
    pilot = tree.root()->make_child<autopilot::LevelAutopilot>(s);
  }

  autopilot::LevelAutopilot* pilot = nullptr;
  PlayLog log;

  // Called before every frame (a LoopConfig's poll_events): notes what the last frame began and,
  // outside a run, presses or lets go of at most one key.
  bool before_frame() {
    pilot->key_presses.clear();  // the pilot's own record of its presses is no part of the game
    MapGenerator* map = globals(tree_).map_generator;
    const bool in_run = map && map->player.get();
    if (in_run && (!was_in_run_ || map->current_level != last_level_)) {
      if (!was_in_run_) ++log.runs_begun;
      log.levels_entered.push_back(map->current_level);
      last_level_ = map->current_level;
    }
    was_in_run_ = in_run;
    if (in_run) return true;
    const bool tally = tree_.find_node("CoinEarnerScene") != nullptr;
    if (tally && !was_at_tally_) ++log.tallies;
    was_at_tally_ = tally;
    if (held_) {
      tree_.input.action_release(*held_);
      held_.reset();
      wait_ = SETTLE_FRAMES;
    } else if (wait_ > 0) {
      --wait_;
    } else if (tree_.find_node("MainMenu")) {
      press("attack");  // New Game
    } else if (auto* sel = dynamic_cast<CharacterSelectionScreen*>(tree_.find_node("CharacterSelectionScreen"))) {
      const MenuButton* at = sel->selected_button.get();
      press(at && at == sel->play_button.get() ? "attack" : "ui_down");
    }
    return true;
  }

 private:
  void press(const char* action) {
    tree_.input.action_press(action);
    held_ = action;
  }

  td::SceneTree& tree_;
  std::optional<std::string> held_;
  int wait_ = 0;
  bool was_in_run_ = false, was_at_tally_ = false;
  int last_level_ = 0;
};

}  // namespace game::test
