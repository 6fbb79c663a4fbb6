/*
 * Shows a scrolling window onto the run history and acts on the selected run. Keys and mouse both
 * work by changing selected_row and selected_button; refresh_rows then corrects the two and
 * redraws the rows and buttons from them, each frame. The button handlers serve clicks and the
 * attack key alike. Once a handler has opened another screen it sets left_, and from then on the
 * screen ignores input until it is freed.
 */
#include "game/menus/runs_screen.hpp"

#include <algorithm>

#include "engine/config_file.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/seed_code.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/globals/run_history.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/menu_scene_parts.hpp"
#include "game/menus/menu_tint.hpp"
#include "game/menus/run_summary.hpp"
#include "game/menus/screen_flow.hpp"

namespace game {

namespace {
// Gives runs() something that outlives the call to refer to when there is no history.
const std::vector<RunSummary> NO_RUNS;
}  // namespace

RunsScreen::RunsScreen() : td::CanvasLayer("RunsScreen", 1) {}

const std::vector<RunSummary>& RunsScreen::runs() const {
  const RunHistory* h = run_history(*this);
  return h ? h->runs : NO_RUNS;
}

// The order is that of the labels "C1" to "C8" in a row, which refresh_rows fills by position; a
// column moved here moves on the screen.
std::vector<std::string> RunsScreen::row_columns(const RunSummary& r) {
  return {r.date, r.character, how_far_text(r), r.ended, std::to_string(r.score), std::to_string(r.coins),
          seed_code(r.seed), time_text(r.time)};
}

// Replays lie in a "replays/" folder beside the history file: a history at "user/runs.cfg" and a
// replay "a.rep" give "user/replays/a.rep". A row out of range, a run without a replay, a history
// path without a slash and a file since deleted all give an empty string, which callers take as
// "cannot be watched".
std::string RunsScreen::kept_replay(int row) const {
  const std::vector<RunSummary>& list = runs();
  const RunHistory* h = run_history(*this);
  if (!h || row < 0 || row >= static_cast<int>(list.size()) || list[static_cast<size_t>(row)].replay.empty()) return {};
  const std::string& history_file = h->file_path;
  const size_t slash = history_file.rfind('/');
  if (slash == std::string::npos) return {};
  const std::string path = history_file.substr(0, slash + 1) + "replays/" + list[static_cast<size_t>(row)].replay;
  return td::ConfigFile::is_regular_file(path) ? path : std::string{};
}

void RunsScreen::_ready() {
  watch_button = get_node_as<MenuButton>("Watch");
  play_button = get_node_as<MenuButton>("PlaySeed");
  back_button = get_node_as<MenuButton>("Back");
  struct Wiring {
    td::Ref<MenuButton>& b;
    void (RunsScreen::*released)();
    int index;
  };
  for (const Wiring& w : {Wiring{watch_button, &RunsScreen::_on_Watch_released, 0},
                          Wiring{play_button, &RunsScreen::_on_PlaySeed_released, 1},
                          Wiring{back_button, &RunsScreen::_on_Back_released, 2}}) {
    MenuButton* b = w.b.get();
    if (!b) continue;
    // Copied out of the wiring table, which is gone after the loop, while the handlers run much
    // later.
    auto released = w.released;
    const int index = w.index;
    b->on_pressed = [b] { b->push_label(); };
    b->on_released = [this, b, released] {
      b->put_label_back();
      (this->*released)();
    };
    // Hovering just moves the selection; the tint follows with the next refresh_rows.
    b->on_hovered = [this, index] { selected_button = index; };
  }
  refresh_rows();
}

void RunsScreen::cue(int which) {
  AudioManager* am = globals(*this).audio_manager;
  if (!am) return;
  if (which == 1) am->play_ui_sound_1();
  else if (which == 2) am->play_ui_sound_2();
  else am->play_error_sound();
}

void RunsScreen::refresh_rows() {
  const std::vector<RunSummary>& list = runs();
  const int n = static_cast<int>(list.size());
  // The inner max keeps the upper bound from falling to -1 on an empty history, where clamp would
  // have no valid range. The selection is then 0 though no run stands there, so users of it must
  // still check for an empty list.
  selected_row = std::clamp(selected_row, 0, std::max(0, n - 1));
  if (selected_row < first_shown) first_shown = selected_row;
  // Scrolls just far enough to keep the selection in view: with 14 rows shown from 0, selecting
  // row 14 makes row 1 the first.
  if (selected_row >= first_shown + VISIBLE_ROWS) first_shown = selected_row - VISIBLE_ROWS + 1;
  for (int i = 0; i < VISIBLE_ROWS; ++i) {
    const int row = first_shown + i;
    auto* line = get_node_as<td::Node2D>("Rows/Row" + std::to_string(i + 1));
    if (!line) continue;
    line->visible = row < n;
    if (row >= n) continue;
    const std::vector<std::string> columns = row_columns(list[static_cast<size_t>(row)]);
    const bool selected = row == selected_row;
    for (size_t c = 0; c < columns.size(); ++c)
      if (auto* l = line->get_node_as<td::Label>("C" + std::to_string(c + 1))) {
        l->text = columns[c];
        l->color = selected ? menu_look::TEXT_WARM : menu_look::TEXT_DIM;
      }
    if (auto* band = line->get_node_as<td::Node2D>("Band")) band->visible = selected;
  }
  if (auto* empty = get_node_as<td::Label>("Empty")) empty->visible = n == 0;
  if (auto* more = get_node_as<td::Label>("Count"))
    more->text = n == 0 ? "" : std::to_string(selected_row + 1) + " / " + std::to_string(n);
  const bool can_watch = !kept_replay(selected_row).empty();
  if (MenuButton* b = watch_button.get()) b->modulate = can_watch ? td::Color{} : td::Color{0.5, 0.5, 0.55, 1.0};
  // Watch cannot stay selected without a replay, so a step left from Play seed onto a greyed Watch
  // ends on Play seed again.
  if (selected_button == 0 && !can_watch) selected_button = 1;
  MenuButton* buttons[] = {watch_button.get(), play_button.get(), back_button.get()};
  for (int i = 0; i < 3; ++i)
    if (buttons[i] && (i != 0 || can_watch)) tint_button(*buttons[i], i == selected_button);
}

void RunsScreen::_process(double /*dt*/) {
  if (left_) return;
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  const td::Input& in = tree->input;
  const int n = static_cast<int>(runs().size());
  // One step a frame, down before up before right before left. At either end of a range the key
  // does nothing and makes no sound.
  if (in.is_action_just_pressed("ui_down") && selected_row + 1 < n) {
    ++selected_row;
    cue(2);
  } else if (in.is_action_just_pressed("ui_up") && selected_row > 0) {
    --selected_row;
    cue(2);
  } else if (in.is_action_just_pressed("ui_right") && selected_button < 2) {
    ++selected_button;
    cue(2);
  } else if (in.is_action_just_pressed("ui_left") && selected_button > 0) {
    --selected_button;
    cue(2);
  }
  // Must come before the buttons are read: it settles which button is selected, so attack acts on
  // what is drawn.
  refresh_rows();
  if (in.is_action_just_pressed("special")) {
    _on_Back_released();
  } else if (in.is_action_just_pressed("attack")) {
    if (selected_button == 0) _on_Watch_released();
    else if (selected_button == 1) _on_PlaySeed_released();
    else _on_Back_released();
  }
}

void RunsScreen::_on_Watch_released() {
  td::SceneTree* tree = get_tree();
  const std::string path = kept_replay(selected_row);
  if (left_ || !tree) return;
  if (path.empty()) {
    cue(0);
    return;
  }
  cue(1);
  // The screen does not mark itself as left here; it just hands the path to the tree.
  tree->watch_request = path;
}

void RunsScreen::_on_PlaySeed_released() {
  td::SceneTree* tree = get_tree();
  const std::vector<RunSummary>& list = runs();
  if (left_ || !tree) return;
  if (list.empty()) {
    cue(0);
    return;
  }
  cue(1);
  // The seed is set before the selection screen is opened, so it is already waiting when that
  // screen enters the tree. The index is in range because refresh_rows clamps it.
  if (MapGenerator* mg = globals(*this).map_generator) mg->next_run_seed = list[static_cast<size_t>(selected_row)].seed;
  open_screen(*tree, "Scenes/CharacterSelectionScreen");
  // Freeing is only queued, so the flag is what stops a second press from opening another screen
  // in the meantime.
  left_ = true;
  queue_free();
}

void RunsScreen::_on_Back_released() {
  td::SceneTree* tree = get_tree();
  if (left_ || !tree) return;
  cue(1);
  open_screen(*tree, "Scenes/MainMenu");
  left_ = true;
  queue_free();
}

}  // namespace game
