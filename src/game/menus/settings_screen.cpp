/*
 * Runs the settings pages: it draws them, steps values, and captures new keys and pad buttons.
 * Input moves focus_row and focus_col, where row -1 is the tabs and row_count() the buttons at the
 * foot; refresh() redraws the whole screen from these and the saved settings. A change is made on
 * a copy of the values, which change() hands to PlayerSettings. While capture_row is 0 or more a
 * capture is open: _input waits for the press, _process counts down the time, and normal
 * navigation rests. Mouse handlers and keyboard() lead to the same methods.
 */
#include "game/menus/settings_screen.hpp"

#include "game/menus/prompt_label.hpp"

#include <algorithm>

#include "engine/audio_stream_player.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/globals/player_settings.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/menu_tint.hpp"
#include "game/menus/prompt_label.hpp"
#include "game/menus/screen_flow.hpp"
#include "game/menus/menu_scene_parts.hpp"

namespace game {

namespace {

const td::Color TAB_OTHER{0.62, 0.62, 0.7, 1.0};  // the tabs of the pages not shown

std::string on_off(bool on) { return on ? "On" : "Off"; }

std::string percent(int p) { return std::to_string(p) + " %"; }

}  // namespace

// The screen can be opened over a paused run and must still answer input there.
SettingsScreen::SettingsScreen() : td::CanvasLayer("SettingsScreen", LAYER) { pause_mode = td::PauseMode::Process; }

PlayerSettings* SettingsScreen::settings() const { return player_settings(*this); }

void SettingsScreen::play_ui_sound_1() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_ui_sound_1();
}

void SettingsScreen::play_ui_sound_2() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_ui_sound_2();
}

// Pages come in the order of the enum. Where Display is left out, a position in this list is no
// longer the page's own number, so callers look pages up by value.
std::vector<SettingsScreen::Page> SettingsScreen::shown_pages() const {
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  std::vector<Page> out;
  for (int i = 0; i < PAGE_COUNT; ++i) {
    const Page p = static_cast<Page>(i);
    // A phone has no window to size.
    if (p == Page::Display && gs && gs->is_mobile_version) continue;
    out.push_back(p);
  }
  return out;
}

// The count doubles as the focus index of the foot: Sound has rows 0 and 1, so there focus_row 2
// means the buttons Back and Defaults. A new row needs its count here as well as its name, its
// value and its step.
int SettingsScreen::row_count() const {
  switch (page) {
    case Page::Sound: return 2;
    case Page::Display: return 4;
    case Page::Comfort: return 4;
    case Page::Keyboard:
    case Page::Gamepad: return static_cast<int>(CONTROL_ROWS.size());
  }
  return 0;
}

std::string SettingsScreen::row_name(int row) const {
  static const std::array<const char*, 2> SOUND = {"Music volume", "Effects volume"};
  static const std::array<const char*, 4> DISPLAY = {"Fullscreen", "Window scale", "Vsync", "Frame rate"};
  static const std::array<const char*, 4> COMFORT = {"Screen shake", "Flashes and hurt tints", "Auto-fire",
                                                     "Controls panel"};
  // Keeps the lookups below inside their arrays, whose sizes must match row_count().
  if (row < 0 || row >= row_count()) return {};
  const auto r = static_cast<size_t>(row);
  switch (page) {
    case Page::Sound: return SOUND[r];
    case Page::Display: return DISPLAY[r];
    case Page::Comfort: return COMFORT[r];
    case Page::Keyboard:
    case Page::Gamepad: return std::string(CONTROL_ROWS[r].label);
  }
  return {};
}

std::string SettingsScreen::value_text(int row) const {
  const PlayerSettings* s = settings();
  if (!s || row < 0 || row >= row_count()) return {};
  const SettingsValues& v = s->values;
  const auto r = static_cast<size_t>(row);
  switch (page) {
    case Page::Sound: return percent(row == 0 ? v.music_volume : v.effects_volume);
    case Page::Display:
      switch (row) {
        case 0: return on_off(v.fullscreen);
        case 1: {
          // A width above 0 means the window was sized by hand, which takes the place of the scale
          // factor.
          if (v.window_width > 0) return std::to_string(v.window_width) + " x " + std::to_string(v.window_height);
          const td::SceneTree* t = get_tree();
          const int largest = t && t->window ? t->window->largest_window_scale() : 1;
          // A factor saved on a larger display is shown as the one the window got.
          return v.window_scale <= 0 ? "Fit (" + std::to_string(largest) + "x)"
                                     : std::to_string(std::min(v.window_scale, largest)) + "x";
        }
        case 2: return on_off(v.vsync);
        default: return v.show_frame_rate ? "Shown" : "Hidden";
      }
    case Page::Comfort:
      switch (row) {
        case 0: return v.screen_shake == 0 ? "Off" : percent(v.screen_shake);
        case 1: return v.dim_flashes ? "Dimmed" : "Full";
        case 2: return on_off(v.auto_fire);
        default: return v.show_controls ? "Shown" : "Hidden";
      }
    case Page::Keyboard: {
      const auto& k = v.controls.keys[r];
      auto label = [](const std::optional<td::Key>& key) { return key ? std::string(td::key_label(*key)) : "-"; };
      return label(k[0]) + " / " + label(k[1]);
    }
    case Page::Gamepad: {
      const auto& b = v.controls.pad[r];
      const td::SceneTree* t = get_tree();
      // The label depends on the kind of pad plugged in, so the same binding can read differently
      // on another pad.
      return b ? std::string(td::pad_button_label(*b, t ? t->input.pad_kind : td::PadKind::Unknown)) : "-";
    }
  }
  return {};
}

void SettingsScreen::change(const SettingsValues& v) {
  if (PlayerSettings* s = settings()) s->change(v);
}

// Used by the arrow buttons, left and right, and attack, which steps up. A switch with two states
// flips whichever way it is stepped; volumes stop at 0 and 100, while window scale and screen
// shake go round. Control pages are turned away, as their rows are set by capture.
void SettingsScreen::step_value(int row, int direction) {
  PlayerSettings* s = settings();
  if (!s || is_control_page() || row < 0 || row >= row_count()) return;
  SettingsValues v = s->values;
  const int d = direction < 0 ? -1 : 1;
  auto step_volume = [d](int& vol) { vol = std::clamp(vol + d * SettingsValues::VOLUME_STEP, 0, 100); };
  switch (page) {
    case Page::Sound:
      step_volume(row == 0 ? v.music_volume : v.effects_volume);
      break;
    case Page::Display:
      if (row == 0) v.fullscreen = !v.fullscreen;
      if (row == 1) {
        // Fit, then each whole factor that fits the display, round again; a dragged size leaves.
        const td::SceneTree* t = get_tree();
        const int largest = t && t->window ? std::max(1, t->window->largest_window_scale()) : 1;
        // A hand-sized window counts as Fit, that is 0, and a saved factor too large for this
        // display as the largest one.
        const int now = v.window_width > 0 ? 0 : std::min(v.window_scale, largest);
        // The added largest + 1 keeps the sum from going negative. With a largest factor of 3,
        // stepping up from 3 gives (3 + 1 + 4) % 4 = 0, which is Fit, and down from Fit gives (0 -
        // 1 + 4) % 4 = 3.
        v.window_scale = (now + d + largest + 1) % (largest + 1);
        v.window_width = v.window_height = 0;
      }
      if (row == 2) v.vsync = !v.vsync;
      if (row == 3) v.show_frame_rate = !v.show_frame_rate;
      break;
    case Page::Comfort:
      if (row == 0) {
        const auto& steps = PlayerSettings::SHAKE_STEPS;
        auto it = std::find(steps.begin(), steps.end(), v.screen_shake);
        // A saved value that is not among the steps is treated as the first one, so stepping up
        // from it leads to the second.
        const int i = it == steps.end() ? 0 : static_cast<int>(it - steps.begin());
        const int n = static_cast<int>(steps.size());
        // Adding n lets a step down from the first entry wrap to the last instead of indexing with
        // -1.
        v.screen_shake = steps[static_cast<size_t>((i + d + n) % n)];
      }
      if (row == 1) v.dim_flashes = !v.dim_flashes;
      if (row == 2) v.auto_fire = !v.auto_fire;
      if (row == 3) v.show_controls = !v.show_controls;
      break;
    case Page::Keyboard:
    case Page::Gamepad: break;
  }
  change(v);
  message.clear();
  // The effects volume is heard at its new level; the music plays under the sound page.
  if (page == Page::Sound && row == 1) play_ui_sound_1();
  else play_ui_sound_2();
  refresh();
}

// Opens a capture: from here until capture_row is -1 again, the next fitting press is taken by
// _input. A pad row has a single binding, so its slot is 0 whatever was asked for.
void SettingsScreen::start_capture(int row, int slot) {
  if (!is_control_page() || row < 0 || row >= row_count()) return;
  capture_row = row;
  capture_slot = page == Page::Keyboard ? std::clamp(slot, 0, KEY_SLOTS - 1) : 0;
  capture_left = CAPTURE_TIME;
  message = std::string(page == Page::Keyboard ? "Press the new key for " : "Press the new button for ") +
            row_name(row);
  play_ui_sound_1();
  refresh();
}

// Ends the capture whether or not the key was accepted. A refused key leaves the saved settings
// untouched, because bind_key worked on the copy and change() is skipped.
void SettingsScreen::finish_capture_key(td::Key key) {
  PlayerSettings* s = settings();
  if (!s) return;
  SettingsValues v = s->values;
  // Read before bind_key, which may overwrite it; the message needs it to say what the other row
  // received.
  const std::optional<td::Key> old = v.controls.keys[static_cast<size_t>(capture_row)][static_cast<size_t>(capture_slot)];
  const ControlBindings::Change c = v.controls.bind_key(capture_row, capture_slot, key);
  const std::string name = row_name(capture_row);
  const std::string label(td::key_label(key));
  if (!c.done) {
    message = label + " is kept for " + std::string(c.refused_for);
    if (AudioManager* am = globals(*this).audio_manager) am->play_error_sound();
  } else {
    change(v);
    // If this slot held G and F belonged to another row, the message says that F was on that row,
    // which now has G. A key that came from the same row's other slot gets the plain message.
    if (c.swapped_row >= 0 && c.swapped_row != capture_row) {
      message = label + " was on " + std::string(CONTROL_ROWS[static_cast<size_t>(c.swapped_row)].label) +
                ", which now has " + (old ? std::string(td::key_label(*old)) : std::string("no key"));
    } else {
      message = name + ": " + label;
    }
    play_ui_sound_1();
  }
  capture_row = -1;
  // Marks the frame so that _process skips keyboard() in it; otherwise a newly bound attack key
  // would at once start the next capture.
  capture_ended_frame_ = get_tree() ? get_tree()->frame_count : 0;
  refresh();
}

void SettingsScreen::finish_capture_pad(td::PadButton button) {
  PlayerSettings* s = settings();
  const td::SceneTree* t = get_tree();
  if (!s || !t) return;
  SettingsValues v = s->values;
  // Kept from before the binding, for the message about the row that gave up this button.
  const std::optional<td::PadButton> old = v.controls.pad[static_cast<size_t>(capture_row)];
  const ControlBindings::Change c = v.controls.bind_pad(capture_row, button);
  change(v);
  const std::string label(td::pad_button_label(button, t->input.pad_kind));
  if (c.swapped_row >= 0)
    message = label + " was on " + std::string(CONTROL_ROWS[static_cast<size_t>(c.swapped_row)].label) +
              ", which now has " + (old ? std::string(td::pad_button_label(*old, t->input.pad_kind)) : "no button");
  else
    message = row_name(capture_row) + ": " + label;
  play_ui_sound_1();
  capture_row = -1;
  capture_ended_frame_ = t->frame_count;
  refresh();
}

// Does nothing without an open capture, so show_page and close can call it at any time. Running
// out of time leaves a message with the value that stays; giving up in another way clears the
// message.
void SettingsScreen::cancel_capture(bool timed_out) {
  if (capture_row < 0) return;
  const std::string name = row_name(capture_row);
  const std::string value = value_text(capture_row);
  message = timed_out ? std::string(page == Page::Keyboard ? "No key pressed: " : "No button pressed: ") + name +
                            " keeps " + value
                      : std::string();
  capture_row = -1;
  capture_ended_frame_ = get_tree() ? get_tree()->frame_count : 0;
  refresh();
}

void SettingsScreen::restore_defaults() {
  PlayerSettings* s = settings();
  if (!s || !is_control_page()) return;
  SettingsValues v = s->values;
  const ControlBindings d = ControlBindings::defaults();
  // Just the half on show is reset: defaults for the keyboard leave the pad's buttons as the
  // player set them, and the other way round.
  if (page == Page::Keyboard) v.controls.keys = d.keys;
  else v.controls.pad = d.pad;
  change(v);
  message = page == Page::Keyboard ? "Every key is back to its default" : "Every button is back to its default";
  play_ui_sound_1();
  refresh();
}

void SettingsScreen::show_page(Page p) {
  // Must come before page changes, since the capture's row belongs to the old page.
  cancel_capture(false);
  if (p != page) message.clear();
  page = p;
  // A shorter page pulls the focus down to its foot: row 3 of Comfort becomes 2 on Sound. The
  // tabs' -1 is left as it is.
  focus_row = std::min(focus_row, row_count());
  if (focus_row >= 0 && focus_row < row_count()) focus_col = std::min(focus_col, page == Page::Keyboard ? 1 : 0);
  music_preview(page == Page::Sound);
  refresh();
}

// preview_started_ is true only for music begun here, so leaving the Sound page never stops a
// run's own track. If a track is already playing, the flag stays false and the later call with
// false does nothing.
void SettingsScreen::music_preview(bool on) {
  AudioManager* am = globals(*this).audio_manager;
  if (!am) return;
  if (on && !preview_started_) {
    // Over a paused run its own music plays on; elsewhere the first world's track is heard.
    for (int i = 0; i < AudioManager::MUSIC_TRACK_COUNT; ++i)
      if (td::AudioStreamPlayer* p = am->sound_player(AudioManager::sound_table()[i].name); p && p->is_playing())
        return;
    am->play_level_music(1);
    preview_started_ = true;
  } else if (!on && preview_started_) {
    am->stop_music();
    preview_started_ = false;
  }
}

void SettingsScreen::close() {
  if (closed_) return;
  // Set first, so a second press before the queued freeing takes effect cannot open the main menu
  // twice.
  closed_ = true;
  cancel_capture(false);
  music_preview(false);
  play_ui_sound_1();
  td::SceneTree* tree = get_tree();
  // Over a paused run no new screen is opened; on_closed tells whoever opened this one that it is
  // done.
  if (!opened_from_pause && tree) open_screen(*tree, main_menu);
  if (on_closed) on_closed();
  queue_free();
}

// Connects the buttons to the methods the keyboard uses as well. The handlers look their button up
// again through the stored references when they run, instead of keeping a pointer from now.
void SettingsScreen::bind_buttons() {
  const std::vector<Page> shown = shown_pages();
  for (int i = 0; i < PAGE_COUNT; ++i) {
    MenuButton* b = tabs[static_cast<size_t>(i)].get();
    if (!b) continue;
    const Page p = static_cast<Page>(i);
    b->visible = std::find(shown.begin(), shown.end(), p) != shown.end();
    b->on_released = [this, p] {
      if (MenuButton* t = tabs[static_cast<size_t>(p)].get()) t->put_label_back();
      // A click on a tab puts the focus on the tabs, so left and right then turn the pages.
      focus_row = -1;
      show_page(p);
      play_ui_sound_1();
    };
    b->on_hovered = [this] { focus(-1, 0); };
  }
  // The shown tabs share the width of the screen.
  const double pitch = 118.0;
  for (size_t i = 0; i < shown.size(); ++i)
    if (MenuButton* b = tabs[static_cast<size_t>(shown[i])].get())
      b->position.x = 320.0 + (static_cast<double>(i) - (static_cast<double>(shown.size()) - 1.0) / 2.0) * pitch;
  for (int r = 0; r < ROWS; ++r) {
    Row& row = rows[static_cast<size_t>(r)];
    if (MenuButton* b = row.less.get()) {
      b->on_released = [this, r] {
        if (MenuButton* x = rows[static_cast<size_t>(r)].less.get()) x->put_label_back();
        step_value(r, -1);
      };
      b->on_hovered = [this, r] { focus(r, 0); };
    }
    if (MenuButton* b = row.more.get()) {
      b->on_released = [this, r] {
        if (MenuButton* x = rows[static_cast<size_t>(r)].more.get()) x->put_label_back();
        step_value(r, 1);
      };
      b->on_hovered = [this, r] { focus(r, 0); };
    }
    for (int slot = 0; slot < KEY_SLOTS; ++slot) {
      MenuButton* b = (slot == 0 ? row.slot1 : row.slot2).get();
      if (!b) continue;
      b->on_released = [this, r, slot] {
        if (MenuButton* x = (slot == 0 ? rows[static_cast<size_t>(r)].slot1 : rows[static_cast<size_t>(r)].slot2).get())
          x->put_label_back();
        // The focus has to move first, because focus() ignores calls once a capture is open.
        focus(r, slot);
        start_capture(r, slot);
      };
      b->on_hovered = [this, r, slot] { focus(r, slot); };
    }
  }
  if (MenuButton* b = back.get()) {
    b->on_released = [this] { close(); };
    b->on_hovered = [this] { focus(row_count(), 0); };
  }
  if (MenuButton* b = defaults.get()) {
    b->on_released = [this] {
      if (MenuButton* x = defaults.get()) x->put_label_back();
      restore_defaults();
    };
    b->on_hovered = [this] { focus(row_count(), 1); };
  }
}

void SettingsScreen::focus(int row, int col) {
  // The mouse may drift over other buttons while a key is awaited; the focus stays on the row
  // being set.
  if (capture_row >= 0) return;
  // Repeated hovering over the same place makes no further sound.
  if (row == focus_row && col == focus_col) return;
  focus_row = row;
  focus_col = col;
  play_ui_sound_2();
  refresh();
}

// Mirrors the cases of keyboard(): what left, right and attack do there on the tabs, the foot and
// each kind of page. A change to one needs the same change in the other, or the hints tell the
// player something untrue.
std::vector<std::pair<std::string, std::string>> SettingsScreen::prompt_hints() const {
  std::vector<std::pair<std::string, std::string>> out{{"ui_up+ui_down", "choose"}};
  const int n = row_count();
  if (focus_row == -1) {
    out.emplace_back("ui_left+ui_right", "page");
  } else if (focus_row >= n) {
    if (is_control_page()) out.emplace_back("ui_left+ui_right", "choose");
    out.emplace_back("attack", "press");
  } else if (page == Page::Keyboard) {
    out.emplace_back("ui_left+ui_right", "key slot");
    out.emplace_back("attack", "set key");
  } else if (page == Page::Gamepad) {
    out.emplace_back("attack", "set button");
  } else {
    out.emplace_back("ui_left+ui_right", "change");
    out.emplace_back("attack", "step up");
  }
  out.emplace_back("special", "back");
  return out;
}

void SettingsScreen::_ready() {
  // A screen of its own gets the stone wall, while one over a paused run gets the dimming layer,
  // so the level stays visible behind it.
  if (td::Node2D* b = backdrop.get()) b->visible = !opened_from_pause;
  if (td::Node2D* d = dim.get()) d->visible = opened_from_pause;
  if (auto* prompt = get_node_as<PromptLabel>("Prompt")) {
    if (opened_from_pause) prompt->add_plate();
    // The callback reaches the screen through a Ref and checks it each time, giving no hints if
    // the screen is gone.
    td::Ref<SettingsScreen> self(this);
    prompt->hints_now = [self] {
      std::vector<PromptLabel::Hint> hints;
      if (const SettingsScreen* s = self.get())
        for (auto& [actions, verb] : s->prompt_hints()) hints.push_back({actions, verb});
      return hints;
    };
  }
  bind_buttons();
  // Showing the current page again does the first full drawing, and starts the music preview if
  // that page is Sound.
  show_page(page);
}

void SettingsScreen::refresh() {
  const std::vector<Page> shown = shown_pages();
  for (int i = 0; i < PAGE_COUNT; ++i)
    if (MenuButton* b = tabs[static_cast<size_t>(i)].get()) {
      const bool current = static_cast<Page>(i) == page;
      // Three looks: red for the current page while the focus is on the tabs, plain for it while
      // the focus is elsewhere, and greyed for the other pages.
      b->modulate = current && focus_row == -1 ? SELECTED_BUTTON_TINT : (current ? td::Color{} : TAB_OTHER);
    }
  const int n = row_count();
  for (int r = 0; r < ROWS; ++r) {
    Row& row = rows[static_cast<size_t>(r)];
    const bool shown_row = r < n;
    if (td::Node2D* node = row.node.get()) node->visible = shown_row;
    // Rows past the page's count are hidden and keep their old text, which is rewritten before
    // they show again.
    if (!shown_row) continue;
    const bool focused = r == focus_row;
    if (td::Sprite* band = row.band.get()) band->visible = focused;
    if (td::Label* l = row.name.get()) l->text = row_name(r);
    const bool control = is_control_page();
    for (MenuButton* b : {row.less.get(), row.more.get()})
      if (b) b->visible = !control;
    if (td::Label* l = row.value.get()) {
      l->visible = !control;
      l->text = value_text(r);
    }
    const PlayerSettings* s = settings();
    const td::SceneTree* t = get_tree();
    for (int slot = 0; slot < KEY_SLOTS; ++slot) {
      MenuButton* b = (slot == 0 ? row.slot1 : row.slot2).get();
      if (!b) continue;
      // Keyboard rows show both slots side by side; a pad row shows the first alone, placed midway
      // between them at 452.
      b->visible = control && (page == Page::Keyboard || slot == 0);
      b->position.x = page == Page::Keyboard ? (slot == 0 ? 392.0 : 512.0) : 452.0;
      std::string text = "-";
      if (s && page == Page::Keyboard) {
        const auto& k = s->values.controls.keys[static_cast<size_t>(r)][static_cast<size_t>(slot)];
        if (k) text = std::string(td::key_label(*k));
      } else if (s && page == Page::Gamepad) {
        const auto& pb = s->values.controls.pad[static_cast<size_t>(r)];
        if (pb) text = std::string(td::pad_button_label(*pb, t ? t->input.pad_kind : td::PadKind::Unknown));
      }
      if (capture_row == r && capture_slot == slot) text = "...";
      if (auto* l = b->get_node_as<td::Label>("Label")) l->text = text;
      tint_button(*b, focused && focus_col == slot && control);
    }
    // The arrows never turn red, as on these pages the band marks the focused row.
    for (MenuButton* b : {row.less.get(), row.more.get()})
      if (b) tint_button(*b, false);
  }
  if (MenuButton* b = defaults.get()) b->visible = is_control_page();
  // Defaults is hidden on pages without controls, so a focus left on it would be nowhere to be
  // seen; it goes to Back.
  if (focus_row == n && !is_control_page()) focus_col = 0;
  if (MenuButton* b = back.get()) tint_button(*b, focus_row == n && focus_col == 0);
  if (MenuButton* b = defaults.get()) tint_button(*b, focus_row == n && focus_col == 1);
  if (td::Label* l = message_label.get()) {
    std::string text = message;
    // Rounds the time left up to whole seconds, so 2.3 shows as 3.
    if (capture_row >= 0) text += " (" + std::to_string(static_cast<int>(capture_left + 0.999)) + ")";
    // The page's standing tip appears only while there is no message to show.
    if (text.empty() && page == Page::Gamepad) text = "The left stick walks and the right trigger attacks as well";
    if (text.empty() && page == Page::Display) text = "Alt+Enter switches fullscreen too";
    if (text.empty() && page == Page::Comfort) text = "These change how the game looks and feels, never its rules";
    l->text = text;
  }
}

// Handles one frame of navigation outside a capture. Closing is tested first and returns, so no
// other key pressed in that frame acts on a screen about to go.
void SettingsScreen::keyboard(const td::Input& in) {
  const int n = row_count();
  const bool up = in.is_action_just_pressed("ui_up"), down = in.is_action_just_pressed("ui_down");
  const bool left = in.is_action_just_pressed("ui_left"), right = in.is_action_just_pressed("ui_right");
  if (in.is_action_just_pressed("special") || in.is_action_just_pressed("esc")) {
    close();
    return;
  }
  if (up || down || left || right) play_ui_sound_2();
  // Rows run from -1, the tabs, to n, the foot, and stop at both ends.
  if (up) focus_row = std::max(-1, focus_row - 1);
  if (down) focus_row = std::min(n, focus_row + 1);
  if (up || down) {
    // Coming to the foot selects Back, so that attack there doesn't reset the bindings by
    // surprise. Between keyboard rows the column is kept, which lets the player go down the second
    // slots in one line.
    if (focus_row == n) focus_col = 0;
    else if (page != Page::Keyboard) focus_col = 0;
  }
  if (left || right) {
    const int d = left ? -1 : 1;
    if (focus_row == -1) {
      const std::vector<Page> shown = shown_pages();
      const auto at = std::find(shown.begin(), shown.end(), page) - shown.begin();
      const auto count = static_cast<long>(shown.size());
      // Adding the count wraps the pages both ways: with five shown, left from the first gives (0
      // - 1 + 5) % 5 = 4.
      show_page(shown[static_cast<size_t>((at + d + count) % count)]);
    } else if (focus_row == n) {
      focus_col = is_control_page() ? std::clamp(focus_col + d, 0, 1) : 0;
    } else if (page == Page::Keyboard) {
      focus_col = std::clamp(focus_col + d, 0, KEY_SLOTS - 1);
    } else if (!is_control_page()) {
      step_value(focus_row, d);
    }
  }
  if (in.is_action_just_pressed("attack")) {
    if (focus_row == n) {
      if (focus_col == 1) restore_defaults();
      else close();
      return;
    }
    // On the tabs attack does nothing; the page has already changed with left or right.
    if (focus_row >= 0) {
      if (is_control_page()) start_capture(focus_row, focus_col);
      else step_value(focus_row, 1);
    }
  }
  refresh();
}

// Takes part only in captures. It reads raw key and button codes, because actions would report
// just those keys that are bound already. A press from the wrong device is ignored and the wait
// goes on, while a click or touch gives the capture up.
void SettingsScreen::_input(const td::InputEvent& e) {
  if (capture_row < 0 || closed_) return;
  using T = td::InputEvent::Type;
  if (e.type == T::KeyPress && page == Page::Keyboard) finish_capture_key(static_cast<td::Key>(e.code));
  else if (e.type == T::PadPress && page == Page::Gamepad) finish_capture_pad(static_cast<td::PadButton>(e.code));
  else if (e.type == T::MouseDown || e.type == T::TouchDown) cancel_capture(false);
}

void SettingsScreen::_process(double dt) {
  td::SceneTree* tree = get_tree();
  if (!tree || closed_) return;
  // An open capture uses up the frame: the countdown is redrawn, and keyboard() is not reached, so
  // the awaited key cannot also move the focus or close the screen.
  if (capture_row >= 0) {
    capture_left -= dt;
    if (capture_left <= 0.0) cancel_capture(true);
    else refresh();
    return;
  }
  // The key that ended a capture must not also act on the screen.
  if (capture_ended_frame_ == tree->frame_count) return;
  keyboard(tree->input);
}

}  // namespace game
