/*
 * Holds the player's settings in one `values` struct and carries them between `settings.cfg`, the
 * mixer, the window and the input table. At start read_settings_file fills `values` through
 * read_from, which applies nothing, so apply_all has to follow it. After that change() compares
 * old and new values, applies just the parts that differ and writes the whole file. _process works
 * the other way and copies what happened to the window itself back into `values`. The rules for
 * keys (no key in two places, fixed keys left alone) are kept by bind_key and bind_pad for live
 * changes, and again by read_from for a hand-edited file.
 */
#include "game/globals/player_settings.hpp"

#include <algorithm>

#include "engine/audio_backend.hpp"
#include "engine/printable.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/globals.hpp"

namespace game {

// ---------------------------------------------------------------- controls

ControlBindings ControlBindings::defaults() {
  ControlBindings b;
  for (size_t r = 0; r < CONTROL_ROWS.size(); ++r) {
    b.keys[r][0] = CONTROL_ROWS[r].key;
    b.keys[r][1] = CONTROL_ROWS[r].second_key;
    b.pad[r] = CONTROL_ROWS[r].pad_button;
  }
  return b;
}

// Returns a plain index into CONTROL_ROWS, which is also the index into `keys` and `pad`; callers
// must test for -1 before they use it.
int ControlBindings::row_of(std::string_view action) {
  for (size_t r = 0; r < CONTROL_ROWS.size(); ++r)
    if (CONTROL_ROWS[r].action == action) return static_cast<int>(r);
  return -1;
}

// Worked out from the rows on each call, not stored: as soon as any row takes the browse key it
// stops browsing, and it comes back when the row lets go of it. An action that is not in
// BROWSE_CONTROLS gives nullopt too.
std::optional<td::Key> ControlBindings::browse_key(std::string_view action) const {
  for (const BrowseControl& b : BROWSE_CONTROLS) {
    if (b.action != action) continue;
    for (const auto& row : keys)
      for (const std::optional<td::Key>& k : row)
        if (k == b.key) return std::nullopt;
    return b.key;
  }
  return std::nullopt;
}

// The same rule as browse_key, checked against the pad buttons alone; a browse action can lose its
// key and still keep its button.
std::optional<td::PadButton> ControlBindings::browse_pad(std::string_view action) const {
  for (const BrowseControl& b : BROWSE_CONTROLS) {
    if (b.action != action) continue;
    for (const std::optional<td::PadButton>& p : pad)
      if (p == b.pad_button) return std::nullopt;
    return b.pad_button;
  }
  return std::nullopt;
}

// Keeps each key in one place at most by swapping. If row 0 holds A and row 3 holds B, binding B
// to row 0 leaves A in row 3 and reports row 3 as swapped. If the place being bound was empty, row
// 3 ends up empty.
ControlBindings::Change ControlBindings::bind_key(int row, int slot, td::Key key) {
  Change c;
  // A place outside the table changes nothing and returns `done` false with `refused_for` empty,
  // which tells it apart from a fixed key.
  if (row < 0 || row >= static_cast<int>(CONTROL_ROWS.size()) || slot < 0 || slot >= KEY_SLOTS) return c;
  for (const FixedKey& f : FIXED_KEYS)
    if (f.key == key) {
      c.refused_for = f.kept_for;
      return c;
    }
  // A reference, so it still reads the old key during the loop below; it may be overwritten only
  // after the swap.
  std::optional<td::Key>& here = keys[static_cast<size_t>(row)][static_cast<size_t>(slot)];
  for (size_t r = 0; r < keys.size(); ++r)
    for (size_t s = 0; s < keys[r].size(); ++s)
      if (keys[r][s] == key && !(static_cast<int>(r) == row && static_cast<int>(s) == slot)) {
        // The place that had it takes this one's old key, so no action loses its key unseen.
        keys[r][s] = here;
        c.swapped_row = static_cast<int>(r);
        c.swapped_slot = static_cast<int>(s);
      }
  // Binding the key this place already has gets here as well: nothing is swapped and `done` is
  // true.
  here = key;
  c.done = true;
  return c;
}

// The same swap as bind_key with one slot per row, so `swapped_slot` stays -1. No button is
// refused, as the fixed list holds keys only.
ControlBindings::Change ControlBindings::bind_pad(int row, td::PadButton button) {
  Change c;
  if (row < 0 || row >= static_cast<int>(CONTROL_ROWS.size())) return c;
  std::optional<td::PadButton>& here = pad[static_cast<size_t>(row)];
  for (size_t r = 0; r < pad.size(); ++r)
    if (pad[r] == button && static_cast<int>(r) != row) {
      pad[r] = here;
      c.swapped_row = static_cast<int>(r);
    }
  here = button;
  c.done = true;
  return c;
}

// Rebuilds the table from nothing, so a key that was unbound leaves no old entry behind. It must
// run again after any change to these bindings, or the table goes on with the earlier ones.
void ControlBindings::write_to(td::BindingTable& table) const {
  table.keys.clear();
  table.pad_buttons.clear();
  for (size_t r = 0; r < CONTROL_ROWS.size(); ++r) {
    for (const std::optional<td::Key>& k : keys[r])
      if (k) table.keys.push_back({*k, CONTROL_ROWS[r].action});
    if (pad[r]) table.pad_buttons.push_back({*pad[r], CONTROL_ROWS[r].action});
  }
  for (const FixedKey& f : FIXED_KEYS) table.keys.push_back({f.key, f.action});
  // Browse controls are added only where browse_key and browse_pad still grant them, so a key a
  // row has taken is not entered for browsing as well.
  for (const BrowseControl& b : BROWSE_CONTROLS) {
    if (const std::optional<td::Key> k = browse_key(b.action)) table.keys.push_back({*k, b.action});
    if (const std::optional<td::PadButton> p = browse_pad(b.action)) table.pad_buttons.push_back({*p, b.action});
  }
  table.stick_left = DEFAULT_BINDINGS.stick_left;
  table.stick_right = DEFAULT_BINDINGS.stick_right;
  table.stick_up = DEFAULT_BINDINGS.stick_up;
  table.stick_down = DEFAULT_BINDINGS.stick_down;
  table.right_trigger = DEFAULT_BINDINGS.right_trigger;
  // Called last, once the table is complete.
  table.changed();
}

// ---------------------------------------------------------------- the file

namespace {

constexpr std::string_view SOUND = "sound", DISPLAY = "display", COMFORT = "comfort", KEYBOARD = "keyboard",
                           GAMEPAD = "gamepad", PROGRESS = "progress";

// Slots count from 0 in memory and from 1 in the file, so slot 0 of a row is stored as its action
// name followed by `_1`. Renaming an action therefore orphans the keys saved under its old name.
std::string slot_key(size_t row, size_t slot) {
  return std::string(CONTROL_ROWS[row].action) + "_" + std::to_string(slot + 1);
}

// One reader of one file: each value it cannot use is said in one line, with what is used instead.
struct Reader {
  const td::ConfigFile& store;
  td::Console* console;

  const td::ConfigValue* find(std::string_view section, std::string_view key) const {
    return store.find(section, key);
  }
  // The fallback is the value still held by the output variable, so this must be called before
  // that variable is changed.
  void bad(std::string_view section, std::string_view key, const td::ConfigValue& v, std::string_view wanted,
           const std::string& fallback) const {
    if (!console) return;
    console->printerr("valor ignorado em settings.cfg: " + std::string(section) + "/" + std::string(key) +
                      " deveria ser " + std::string(wanted) + ", mas é " + td::printable(v.to_text(), 64) +
                      "; vale o padrão " + fallback);
  }
  // A whole number among `allowed` (or within [lo, hi] in steps of `step`).
  void whole(std::string_view section, std::string_view key, int& out, int lo, int hi, int step,
             std::string_view wanted) const {
    // A missing entry is no error: the output keeps its default and nothing is printed.
    const td::ConfigValue* v = find(section, key);
    if (!v) return;
    // The range is tested before the narrowing to int, so a huge number cannot wrap into a valid
    // one. Steps count from `lo`: with 0, 100 and 10, a volume of 35 leaves a remainder of 5 and
    // is refused, while 40 passes.
    const bool ok = v->is_int() && v->as_int() >= lo && v->as_int() <= hi && (v->as_int() - lo) % step == 0;
    if (ok) out = static_cast<int>(v->as_int());
    else bad(section, key, *v, wanted, std::to_string(out));
  }
  void flag(std::string_view section, std::string_view key, bool& out) const {
    const td::ConfigValue* v = find(section, key);
    if (!v) return;
    if (v->is_bool()) out = v->as_bool();
    else bad(section, key, *v, "true ou false", out ? "true" : "false");
  }
  template <class T, class FromName, class Name>
  void control(std::string_view section, const std::string& key, std::optional<T>& out, FromName from_name,
               Name name, std::string_view wanted) const {
    const td::ConfigValue* v = find(section, key);
    if (!v) return;
    // An empty string means the player left this place unbound, which is what to_store writes for
    // it. It differs from a missing entry, which keeps the default binding.
    if (v->is_string() && v->as_string().empty()) {
      out.reset();
      return;
    }
    std::optional<T> got = v->is_string() ? from_name(v->as_string()) : std::nullopt;
    if (got) out = got;
    else bad(section, key, *v, wanted, out ? "\"" + std::string(name(*out)) + "\"" : "\"\"");
  }
};

}  // namespace

// The settings have to go on processing while the tree is paused, so that a window dragged or
// switched during a pause is still noticed.
PlayerSettings::PlayerSettings() : td::Node("PlayerSettings") { pause_mode = td::PauseMode::Process; }

PlayerSettings* player_settings(const td::SceneTree& tree) {
  return tree.root()->get_node_as<PlayerSettings>("PlayerSettings");
}

// A node outside the tree gives null, so callers have to check the result.
PlayerSettings* player_settings(const td::Node& node) {
  return node.get_tree() ? player_settings(*node.get_tree()) : nullptr;
}

void PlayerSettings::print(const std::string& line) const {
  if (td::SceneTree* t = get_tree()) t->console.print(line);
}

void PlayerSettings::printerr(const std::string& line) const {
  if (td::SceneTree* t = get_tree()) t->console.printerr(line);
}

void PlayerSettings::read_settings_file(const std::string& data_dir) {
  // With no folder the path stays empty, and write_settings_file takes that as memory only.
  if (data_dir.empty()) return;
  settings_file_path = data_dir.back() == '/' ? data_dir + std::string(SETTINGS_FILE_NAME)
                                              : data_dir + "/" + std::string(SETTINGS_FILE_NAME);
  file_.path = settings_file_path;
  // The saver must have looked at the folder before this runs, as its finding decides whether this
  // copy may write at all.
  const GameSaver* saver = globals(*this).game_saver;
  const bool may_write = !(saver && saver->another_copy_saves);
  may_write_ = may_write;
  td::Console* console = get_tree() ? &get_tree()->console : nullptr;
  // Only the copy of the game that saves into the folder clears what a killed save left there.
  if (may_write) td::ConfigFile::remove_stale_temp(settings_file_path);
  td::ConfigFile store;
  // The same protection as the save file: a damaged or unreadable file is kept aside before the
  // first change replaces it, and one that is no file of ours is never written over.
  file_.read(store, console, "valem as configurações padrão");
  read_from(store);
}

void PlayerSettings::read_from(const td::ConfigFile& store) {
  // Starts from fresh defaults, not from the current `values`, so an entry the store lacks goes
  // back to its default.
  SettingsValues v;
  Reader in{store, get_tree() ? &get_tree()->console : nullptr};
  constexpr std::string_view VOLUME = "um número de 0 a 100 em passos de 10";
  in.whole(SOUND, "music_volume", v.music_volume, 0, 100, SettingsValues::VOLUME_STEP, VOLUME);
  in.whole(SOUND, "effects_volume", v.effects_volume, 0, 100, SettingsValues::VOLUME_STEP, VOLUME);
  in.flag(DISPLAY, "fullscreen", v.fullscreen);
  in.whole(DISPLAY, "window_scale", v.window_scale, 0, 16, 1, "um número de 0 a 16");
  in.whole(DISPLAY, "window_width", v.window_width, 0, 16384, 1, "um número de 0 a 16384");
  in.whole(DISPLAY, "window_height", v.window_height, 0, 16384, 1, "um número de 0 a 16384");
  in.flag(DISPLAY, "vsync", v.vsync);
  in.flag(DISPLAY, "show_frame_rate", v.show_frame_rate);
  in.whole(COMFORT, "screen_shake", v.screen_shake, 0, 100, 50, "100, 50 ou 0");
  in.flag(COMFORT, "dim_flashes", v.dim_flashes);
  in.flag(COMFORT, "auto_fire", v.auto_fire);
  in.flag(COMFORT, "show_controls", v.show_controls);
  in.whole(PROGRESS, "finished_runs", v.finished_runs, 0, PlayerSettings::FIRST_RUNS, 1,
           "um número de 0 a " + std::to_string(PlayerSettings::FIRST_RUNS));
  // A size needs both sides; one without the other is no size.
  if ((v.window_width == 0) != (v.window_height == 0)) v.window_width = v.window_height = 0;

  // Each place is first read on its own; repeats between places are settled in the passes below,
  // once all of them are known.
  for (size_t r = 0; r < CONTROL_ROWS.size(); ++r) {
    for (size_t s = 0; s < static_cast<size_t>(KEY_SLOTS); ++s)
      in.control(KEYBOARD, slot_key(r, s), v.controls.keys[r][s], td::key_from_name, td::key_name, "o nome de uma tecla");
    in.control(GAMEPAD, std::string(CONTROL_ROWS[r].action), v.controls.pad[r], td::pad_button_from_name,
               td::pad_button_name, "o nome de um botão do controle");
  }
  // A hand-edited file may give one key twice, or a key kept for something else: the later place
  // loses it (to its default when that is free).
  std::array<bool, td::KEY_COUNT> used{};
  // Fixed keys count as taken before any row is looked at, so a row that names one loses it just
  // as a repeat would.
  for (const FixedKey& f : FIXED_KEYS) used[static_cast<size_t>(f.key)] = true;
  const ControlBindings defaults = ControlBindings::defaults();
  for (size_t r = 0; r < CONTROL_ROWS.size(); ++r)
    for (size_t s = 0; s < static_cast<size_t>(KEY_SLOTS); ++s) {
      std::optional<td::Key>& k = v.controls.keys[r][s];
      // The first place to name a key keeps it, in row order and then slot order. An empty place
      // takes part in nothing.
      if (!k || !used[static_cast<size_t>(*k)]) {
        if (k) used[static_cast<size_t>(*k)] = true;
        continue;
      }
      // Only places already passed, and the fixed keys, count as taken here. If a repeat falls
      // back to default D and a later place names D, that later place becomes the repeat and is
      // settled in its turn.
      const std::optional<td::Key> d = defaults.keys[r][s];
      const bool default_free = d && !used[static_cast<size_t>(*d)];
      printerr("valor ignorado em settings.cfg: " + std::string(KEYBOARD) + "/" + slot_key(r, s) + " repete a tecla " +
               std::string(td::key_name(*k)) + (default_free ? "; vale o padrão " + std::string(td::key_name(*d)) : "; fica sem tecla"));
      k = default_free ? d : std::nullopt;
      // The fallback key is marked as well, or a later place could be given it again.
      if (k) used[static_cast<size_t>(*k)] = true;
    }
  // Buttons have no fallback to a default: the later row of a repeat is left without one.
  std::array<bool, td::PAD_BUTTON_COUNT> pad_used{};
  for (size_t r = 0; r < CONTROL_ROWS.size(); ++r) {
    std::optional<td::PadButton>& b = v.controls.pad[r];
    if (!b) continue;
    if (pad_used[static_cast<size_t>(*b)]) {
      printerr("valor ignorado em settings.cfg: " + std::string(GAMEPAD) + "/" + std::string(CONTROL_ROWS[r].action) +
               " repete o botão " + std::string(td::pad_button_name(*b)) + "; fica sem botão");
      b.reset();
    } else {
      pad_used[static_cast<size_t>(*b)] = true;
    }
  }
  // Taken over in one step after all checks, so `values` never holds a half-checked set. Nothing
  // is applied or written here.
  values = v;
}

// The mirror of read_from: section and key names must match there, or a saved value is read back
// as its default. Each value is written, defaults included.
td::ConfigFile PlayerSettings::to_store() const {
  td::ConfigFile c;
  const SettingsValues& v = values;
  c.set_value(SOUND, "music_volume", v.music_volume);
  c.set_value(SOUND, "effects_volume", v.effects_volume);
  c.set_value(DISPLAY, "fullscreen", v.fullscreen);
  c.set_value(DISPLAY, "window_scale", v.window_scale);
  c.set_value(DISPLAY, "window_width", v.window_width);
  c.set_value(DISPLAY, "window_height", v.window_height);
  c.set_value(DISPLAY, "vsync", v.vsync);
  c.set_value(DISPLAY, "show_frame_rate", v.show_frame_rate);
  c.set_value(COMFORT, "screen_shake", v.screen_shake);
  c.set_value(COMFORT, "dim_flashes", v.dim_flashes);
  c.set_value(COMFORT, "auto_fire", v.auto_fire);
  c.set_value(COMFORT, "show_controls", v.show_controls);
  c.set_value(PROGRESS, "finished_runs", v.finished_runs);
  for (size_t r = 0; r < CONTROL_ROWS.size(); ++r) {
    for (size_t s = 0; s < static_cast<size_t>(KEY_SLOTS); ++s) {
      const std::optional<td::Key>& k = v.controls.keys[r][s];
      c.set_value(KEYBOARD, slot_key(r, s), k ? td::key_name(*k) : std::string_view{});
    }
    const std::optional<td::PadButton>& b = v.controls.pad[r];
    c.set_value(GAMEPAD, CONTROL_ROWS[r].action, b ? td::pad_button_name(*b) : std::string_view{});
  }
  return c;
}

// Returns true when there is no file to write, so memory-only settings do not count as a failure;
// false means that the choice will not outlast this session.
bool PlayerSettings::write_settings_file() {
  if (settings_file_path.empty()) return true;
  if (!may_write_) return false;  // another copy saves here; the saver said so at start
  file_.path = settings_file_path;
  const td::ConfigSaveResult r = file_.write(to_store(), get_tree() ? &get_tree()->console : nullptr);
  // `write_failing_` remembers the last outcome, so a full disk gives one line for the first
  // failure and one when saving works again, not one per change.
  if (!r.ok && !write_failing_) printerr("as configurações não foram salvas: " + r.reason);
  if (r.ok && write_failing_) print("as configurações voltaram a ser salvas em " + settings_file_path);
  write_failing_ = !r.ok;
  return r.ok;
}

// ---------------------------------------------------------------- applying

double PlayerSettings::volume_gain(int percent) {
  // Out-of-range percentages are clamped first. Then 100 gives 1.0, 50 gives 0.25 and 10 gives
  // 0.01.
  const double p = std::clamp(percent, 0, 100) / 100.0;
  return p * p;
}

// Moves each channel halfway to 1.0: 0.2 becomes 0.6, and 1.0 stays as it is. Alpha is left alone,
// so only the strength of the colour changes.
td::Color PlayerSettings::tint(td::Color full) const {
  if (!values.dim_flashes) return full;
  auto half = [](double c) { return c + (1.0 - c) * 0.5; };
  return {half(full.r), half(full.g), half(full.b), full.a};
}

td::Color PlayerSettings::flash(td::Color full) const {
  if (!values.dim_flashes) return full;
  constexpr double SOFT = 0.55;
  return {full.r * SOFT, full.g * SOFT, full.b * SOFT, full.a};
}

void PlayerSettings::apply_sound() const {
  if (td::SceneTree* t = get_tree())
    if (t->audio) t->audio->set_levels(volume_gain(values.music_volume), volume_gain(values.effects_volume));
}

// With `all` set, `before` has no say. Otherwise only the fields that differ from it reach the
// window. A tree without a window, as in a test, is left alone.
void PlayerSettings::apply_window(const SettingsValues& before, bool all) {
  td::SceneTree* t = get_tree();
  if (!t || !t->window) return;
  td::WindowControl& w = *t->window;
  if (all || before.vsync != values.vsync) w.set_vsync(values.vsync);
  const bool size_changed = before.window_scale != values.window_scale || before.window_width != values.window_width ||
                            before.window_height != values.window_height;
  if (all || size_changed) {
    // At start the platform has already opened the window at the largest fitting factor.
    if (values.window_width > 0 && values.window_height > 0) w.set_window_size(values.window_width, values.window_height);
    else if (values.window_scale > 0 || !all) w.set_window_scale(values.window_scale);
  }
  // The window's real state is compared too, so one that is already in the wanted mode is not
  // switched again.
  if ((all || before.fullscreen != values.fullscreen) && w.is_fullscreen() != values.fullscreen)
    w.set_fullscreen(values.fullscreen);
}

void PlayerSettings::apply_all() {
  apply_sound();
  apply_window(values, true);
  if (td::SceneTree* t = get_tree()) values.controls.write_to(t->bindings);
}

void PlayerSettings::change(const SettingsValues& v) {
  if (v == values) return;
  // The old values are copied before they are replaced: the apply functions read the new ones from
  // `values` and need the old ones to find what differs.
  const SettingsValues before = values;
  values = v;
  if (before.music_volume != v.music_volume || before.effects_volume != v.effects_volume) apply_sound();
  apply_window(before, false);
  if (before.controls != v.controls)
    if (td::SceneTree* t = get_tree()) values.controls.write_to(t->bindings);
  // One write covers all the fields that changed together.
  write_settings_file();
}

void PlayerSettings::note_finished_run() {
  // Once the count reaches FIRST_RUNS, later runs neither raise it nor cause a write.
  if (values.finished_runs >= FIRST_RUNS) return;
  ++values.finished_runs;
  write_settings_file();
}

void PlayerSettings::_process(double dt) {
  td::SceneTree* t = get_tree();
  if (!t || !t->window) return;
  // Alt+Enter (or the window manager) may change the window behind the settings' back.
  const bool full = t->window->is_fullscreen();
  if (full != values.fullscreen) {
    // Only the value is updated, as the window has already changed; going through change() is not
    // needed.
    values.fullscreen = full;
    write_settings_file();
  }
  int w = 0, h = 0;
  // Each new resize replaces the pending size and restarts the clock, so a long drag ends in one
  // write. At 60 frames a second, that write comes after about 30 frames without a resize.
  if (t->window->take_resize_by_player(w, h)) {
    pending_size_ = {w, h};
    pending_for_ = 0.0;
  } else if (pending_size_) {
    pending_for_ += dt;
    if (pending_for_ >= RESIZE_SETTLE_TIME) {
      // Until this point `values` still holds the earlier size. `window_scale` is kept, though the
      // size now goes before it.
      values.window_width = pending_size_->first;
      values.window_height = pending_size_->second;
      pending_size_.reset();
      write_settings_file();
    }
  }
}

// ---------------------------------------------------------------- prompts

std::string key_prompt(const td::SceneTree& tree, std::string_view action) {
  const PlayerSettings* s = player_settings(tree);
  const int row = ControlBindings::row_of(action);
  // Both branches end in a copy, as one of them is a temporary; the const reference keeps that
  // copy alive to the end of the function.
  const ControlBindings& c = s ? s->values.controls : ControlBindings::defaults();
  // An action without a row is looked for among the fixed keys first, then among the browse
  // controls, where it may have lost its key to a row.
  if (row < 0) {
    for (const FixedKey& f : FIXED_KEYS)
      if (f.action == action) return std::string(td::key_label(f.key));
    if (const std::optional<td::Key> k = c.browse_key(action)) return std::string(td::key_label(*k));
    return "-";
  }
  for (const std::optional<td::Key>& k : c.keys[static_cast<size_t>(row)])
    if (k) return std::string(td::key_label(*k));
  return "-";
}

// Fixed actions have no button in these tables, so they give "-" here even though key_prompt names
// their key. The label also depends on the kind of pad in use.
std::string pad_prompt(const td::SceneTree& tree, std::string_view action) {
  const PlayerSettings* s = player_settings(tree);
  const int row = ControlBindings::row_of(action);
  const ControlBindings& c = s ? s->values.controls : ControlBindings::defaults();
  if (row < 0) {
    const std::optional<td::PadButton> p = c.browse_pad(action);
    return p ? std::string(td::pad_button_label(*p, tree.input.pad_kind)) : "-";
  }
  const std::optional<td::PadButton>& b = c.pad[static_cast<size_t>(row)];
  return b ? std::string(td::pad_button_label(*b, tree.input.pad_kind)) : "-";
}

}  // namespace game
