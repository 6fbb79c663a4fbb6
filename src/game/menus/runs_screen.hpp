#pragma once
// The Runs screen, from the main menu: the finished runs of the history, newest first, a row
// each (date, character, how far, how it ended, score, coins, seed, time). Up and down pick a
// row (the list scrolls), and the buttons act on it: Watch opens its replay while the file is
// still kept, Play seed goes to the selection screen with its seed typed in, Back (or special)
// returns to the main menu.
#include <string>
#include <vector>

#include "engine/canvas_layer.hpp"

namespace td {
class Label;
}

namespace game {

class MenuButton;
struct RunSummary;

class RunsScreen : public td::CanvasLayer {
 public:
  static constexpr int VISIBLE_ROWS = 14;
  static constexpr double FIRST_ROW_Y = 58, ROW_STEP = 16;
  static constexpr const char* EMPTY_TEXT = "No finished runs yet";

  RunsScreen();

  int selected_row = 0;  // index into the history
  int first_shown = 0;   // the row at the top of the list
  int selected_button = 1;  // 0 Watch, 1 Play seed, 2 Back
  td::Ref<MenuButton> watch_button, play_button, back_button;

  // One row's text per column, as the screen draws them.
  static std::vector<std::string> row_columns(const RunSummary& r);
  // The replay file of a row, when the run has one and the file is still there; else empty.
  std::string kept_replay(int row) const;

  void _ready() override;
  void _process(double dt) override;
  void _on_Watch_released();
  void _on_PlaySeed_released();
  void _on_Back_released();

 private:
  const std::vector<RunSummary>& runs() const;
  void refresh_rows();
  void cue(int which);
  bool left_ = false;
};

}  // namespace game
