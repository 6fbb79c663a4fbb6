#pragma once
// The player's own settings: the two volumes, the window, the comfort options and the controls.
// They live in `settings.cfg` beside the save file, in the same sectioned store written the same
// atomic way, and never in `save-file.cfg`. Read once at start, applied at once, and written
// whole after every change. A value that cannot be read falls back to its default with one
// console line; the others keep what the player chose.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config_file.hpp"
#include "engine/store_file.hpp"
#include "engine/input_bindings.hpp"
#include "engine/math.hpp"
#include "engine/node.hpp"
#include "game/data/input_bindings.hpp"

namespace game {

// The keys and pad buttons of the actions a player may rebind, by row of CONTROL_ROWS.
struct ControlBindings {
  std::array<std::array<std::optional<td::Key>, KEY_SLOTS>, CONTROL_ROWS.size()> keys{};
  std::array<std::optional<td::PadButton>, CONTROL_ROWS.size()> pad{};

  static ControlBindings defaults();
  bool operator==(const ControlBindings&) const = default;

  // What a new key or button did: bound it (and, when another place held it, gave that place
  // the key or button this one had), or refused a key kept for something else.
  struct Change {
    bool done = false;
    int swapped_row = -1, swapped_slot = -1;  // the place that held it before, -1 for none
    std::string_view refused_for;             // what a refused key is kept for
  };
  Change bind_key(int row, int slot, td::Key key);
  Change bind_pad(int row, td::PadButton button);

  // The whole table the platform reads: these rows, the fixed keys, the stick and the trigger.
  void write_to(td::BindingTable& table) const;
  // The row of an action, -1 for one that cannot be rebound.
  static int row_of(std::string_view action);
  // The key and pad button that browse characters now: none where a row has taken it.
  std::optional<td::Key> browse_key(std::string_view action) const;
  std::optional<td::PadButton> browse_pad(std::string_view action) const;
};

struct SettingsValues {
  static constexpr int VOLUME_STEP = 10;  // percent
  int music_volume = 100;                 // percent, 0 to 100 in steps of 10
  int effects_volume = 100;
  bool fullscreen = false;
  int window_scale = 0;  // 0: the largest whole factor that fits the display
  int window_width = 0, window_height = 0;  // the size the player dragged the window to; 0: none
  bool vsync = true;
  bool show_frame_rate = false;
  int screen_shake = 100;  // percent: 100, 50 or 0
  bool dim_flashes = false;
  bool auto_fire = false;
  // The panel of the controls bound now: in the pause menu, and in level 1 of the first runs.
  bool show_controls = true;
  // Runs that reached the coin tally (won, lost or left), counted to the first FIRST_RUNS.
  int finished_runs = 0;
  ControlBindings controls = ControlBindings::defaults();

  bool operator==(const SettingsValues&) const = default;
};

class PlayerSettings : public td::Node {
 public:
  static constexpr std::string_view SETTINGS_FILE_NAME = "settings.cfg";
  static constexpr std::array<int, 3> SHAKE_STEPS = {100, 50, 0};
  // Level 1 shows the controls panel until this many runs have been finished.
  static constexpr int FIRST_RUNS = 2;
  // A dragged window is remembered once it has kept its size this long, not at every step.
  static constexpr double RESIZE_SETTLE_TIME = 0.5;

  PlayerSettings();

  SettingsValues values;
  // The file the settings are written to; empty while they live in memory only (tests).
  std::string settings_file_path;

  // Reads `settings.cfg` in `data_dir` (an empty `data_dir` keeps them in memory only). Read after
  // the save file: when the saver found another copy of the game saving into the folder, the
  // settings are never written either.
  void read_settings_file(const std::string& data_dir);
  // Reads the values out of a store, each bad one falling back to its default with one line.
  void read_from(const td::ConfigFile& store);
  td::ConfigFile to_store() const;
  // Writes the whole store; a failure is said once, until a write succeeds again.
  bool write_settings_file();

  // Takes new values: applies what changed and writes the file when anything did.
  void change(const SettingsValues& v);
  // Applies every value: the mixer's levels, the window, the bindings.
  void apply_all();

  // What the game reads while it plays.
  double shake_scale() const { return values.screen_shake / 100.0; }
  // A hurt tint or a white flash as the player asked for it: halfway back to the plain colour
  // when flashes are dimmed.
  td::Color tint(td::Color full) const;
  // A white flash over the whole screen, dimmed to a soft grey when flashes are dimmed.
  td::Color flash(td::Color full) const;
  bool auto_fire() const { return values.auto_fire; }
  bool show_frame_rate() const { return values.show_frame_rate; }
  bool controls_panel_in_level_1() const { return values.show_controls && values.finished_runs < FIRST_RUNS; }
  // A run reached the coin tally: counted (up to FIRST_RUNS, all the panel needs) and written.
  void note_finished_run();

  // The gain of a volume in percent: a square law, so each step sounds about as large as the last.
  static double volume_gain(int percent);

  void _process(double dt) override;

 private:
  void apply_sound() const;
  void apply_window(const SettingsValues& before, bool all);
  void print(const std::string& line) const;
  void printerr(const std::string& line) const;
  bool write_failing_ = false;
  td::StoreFile file_{"arquivo de configurações"};
  bool may_write_ = true;
  std::optional<std::pair<int, int>> pending_size_;
  double pending_for_ = 0.0;
};

// The settings of the tree `node` is in; null in a test that builds part of the game.
PlayerSettings* player_settings(const td::Node& node);
PlayerSettings* player_settings(const td::SceneTree& tree);

// What a prompt calls the key (or, for the pad, the button) now bound to `action`: its first key,
// else its second, else "-".
std::string key_prompt(const td::SceneTree& tree, std::string_view action);
std::string pad_prompt(const td::SceneTree& tree, std::string_view action);

}  // namespace game
