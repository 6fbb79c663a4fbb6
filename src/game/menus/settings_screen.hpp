#pragma once
// The settings screen, from the main menu or from the pause menu: a row of page tabs (Sound,
// Display on desktop, Comfort, Keyboard, Gamepad), up to seven rows of the page, Back and, on the
// two controls pages, Defaults. Arrows move the selection and change a value at once (a volume is
// heard while it changes); attack changes a value or, on a control, waits five seconds for the
// new key or button; special or esc goes back. Pointer and fingers press the same buttons. Every
// change is applied and written to settings.cfg at once.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/canvas_layer.hpp"
#include "engine/input_bindings.hpp"
#include "engine/node2d.hpp"

namespace td {
class Input;
class Label;
class Sprite;
struct InputEvent;
}  // namespace td

namespace game {

class MenuButton;
class PlayerSettings;
struct SettingsValues;

class SettingsScreen : public td::CanvasLayer {
 public:
  enum class Page { Sound, Display, Comfort, Keyboard, Gamepad };
  static constexpr int ROWS = 7;
  static constexpr int PAGE_COUNT = 5;
  // Seconds a control waits for its new key or button before it keeps the old one.
  static constexpr double CAPTURE_TIME = 5.0;
  inline static const std::array<std::string, PAGE_COUNT> PAGE_NAMES = {"Sound", "Display", "Comfort", "Keyboard",
                                                                          "Gamepad"};
  static constexpr int LAYER = 20;  // over the pause and death menus

  SettingsScreen();

  // Opened over a paused run: the run shows through, and Back only closes this screen.
  bool opened_from_pause = false;
  std::function<void()> on_closed;
  std::string main_menu = "Scenes/MainMenu";

  struct Row {
    td::Ref<td::Node2D> node;  // "Row<i>"
    td::Ref<td::Sprite> band;
    td::Ref<td::Label> name, value;
    td::Ref<MenuButton> less, more, slot1, slot2;
  };
  std::array<td::Ref<MenuButton>, PAGE_COUNT> tabs;
  std::array<Row, ROWS> rows;
  td::Ref<MenuButton> back, defaults;
  td::Ref<td::Label> message_label;
  td::Ref<td::Node2D> backdrop, dim;

  Page page = Page::Sound;
  // The keys' selection: -1 the tabs, 0.. the rows, row_count() the Back/Defaults row.
  int focus_row = 0;
  int focus_col = 0;  // the key slot on the keyboard page; Back (0) or Defaults (1) on the last row
  int capture_row = -1;  // the control waiting for its new key or button, -1 for none
  int capture_slot = 0;
  double capture_left = 0.0;
  std::string message;

  std::vector<Page> shown_pages() const;
  int row_count() const;
  std::string row_name(int row) const;
  std::string value_text(int row) const;
  bool is_control_page() const { return page == Page::Keyboard || page == Page::Gamepad; }
  // The foot's key hints for where the focus stands now: what each key does there.
  std::vector<std::pair<std::string, std::string>> prompt_hints() const;

  void show_page(Page p);
  // One step of a value row (-1 or +1), applied and saved at once.
  void step_value(int row, int direction);
  void start_capture(int row, int slot);
  void restore_defaults();
  void close();

  void _ready() override;
  void _process(double dt) override;
  void _input(const td::InputEvent& event) override;

 private:
  PlayerSettings* settings() const;
  void change(const SettingsValues& v);
  void finish_capture_key(td::Key key);
  void finish_capture_pad(td::PadButton button);
  void cancel_capture(bool timed_out);
  void keyboard(const td::Input& in);
  void refresh();
  void bind_buttons();
  void focus(int row, int col);
  void music_preview(bool on);
  void play_ui_sound_1();
  void play_ui_sound_2();
  bool closed_ = false;
  bool preview_started_ = false;
  uint64_t capture_ended_frame_ = UINT64_MAX;
};

}  // namespace game
