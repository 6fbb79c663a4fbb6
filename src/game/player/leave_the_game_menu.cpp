#include "game/player/leave_the_game_menu.hpp"

#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/seed_code.hpp"
#include "engine/timer.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/menu_tint.hpp"
#include "game/menus/screen_flow.hpp"
#include "game/menus/settings_screen.hpp"
#include "game/player/player_character.hpp"
#include "game/player/run_record.hpp"

namespace game {

void apply_fire_guard(PlayerCharacter& player) {
  if (player.is_on_fire_cooldown) return;
  player.is_on_fire_cooldown = true;
  if (td::Timer* t = player.fire_cooldown_timer.get()) t->start(FIRE_GUARD_TIME);
}

LeaveTheGameMenu::LeaveTheGameMenu() : td::Node2D("LeaveTheGameMenu") {
  pause_mode = td::PauseMode::Process;
  visible = false;
}

void LeaveTheGameMenu::_ready() {
  if (!yes) yes = get_node_as<MenuButton>("Yes");
  if (!no) no = get_node_as<MenuButton>("No");
  if (!pause_button)
    if (td::Node* parent = get_parent()) pause_button = parent->get_node_as<MenuButton>("PauseButton");
  if (MenuButton* b = yes.get()) b->on_released = [this] { _on_Yes_released(); };
  if (MenuButton* b = no.get()) b->on_released = [this] { _on_No_released(); };
  if (!settings) settings = get_node_as<MenuButton>("Settings");
  if (MenuButton* b = settings.get()) b->on_released = [this] { _on_Settings_released(); };
  if (MenuButton* b = pause_button.get()) {
    const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
    b->visible = gs && gs->is_mobile_version;
    // Pressing does nothing; the release is what counts.
    b->on_pressed = [] {};
    b->on_released = [this] { _on_PauseButton_released(); };
  }
}

PlayerCharacter* LeaveTheGameMenu::player() const {
  const MapGenerator* mg = globals(*this).map_generator;
  PlayerCharacter* p = mg ? mg->player.get() : nullptr;
  if (!p && get_tree()) p = dynamic_cast<PlayerCharacter*>(get_tree()->find_node("PlayerCharacter"));
  return p;
}

bool LeaveTheGameMenu::may_open() const {
  const td::SceneTree* tree = get_tree();
  if (!tree || tree->paused || visible) return false;
  // The tree's pause is last written before most of the frame runs: a pause begun this frame (a
  // power-up offer opened by the special, a boss intro) shows only in its flag. Opening too would
  // put both menus under the same keys.
  const PauseManager* pm = globals(*this).pause_manager;
  if (pm && pm->any_flag_set()) return false;
  // Between the last life and the pause the death clip raises the game still runs: the run is
  // over all the same, and only the death menu may end it.
  const PlayerCharacter* p = player();
  return !(p && p->is_dead);
}

void LeaveTheGameMenu::_process(double /*dt*/) {
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  Globals g = globals(*this);
  PauseManager* pm = g.pause_manager;
  const td::Input& in = tree->input;
  // The settings panel is see-through: the question under it would read through its rows.
  modulate.a = settings_screen.get() ? 0.0 : 1.0;
  // The settings screen has the keys while it is open, and the key that closed it is its own.
  if (settings_screen.get() || settings_closed_frame_ == tree->frame_count) {
    pause_button_just_released = false;
    return;
  }
  const bool asked = in.is_action_just_pressed("esc") || pause_button_just_released;

  if (in.focus_just_lost()) open_when_possible = true;
  if (in.has_focus()) open_when_possible = false;

  if (asked && pm && pm->showing_menu_on_screen && visible) {
    pm->showing_menu_on_screen = false;
    if (g.audio_manager) g.audio_manager->play_ui_sound_1();
    visible = false;
    if (PlayerCharacter* p = player()) apply_fire_guard(*p);
  }
  if ((asked || open_when_possible) && may_open()) open();

  if (visible) {
    const bool lower = selected_button == Selection::Settings;
    if (in.is_action_just_pressed("ui_right")) select(Selection::No);
    else if (in.is_action_just_pressed("ui_left")) select(Selection::Yes);
    else if (selected_button == Selection::None && (in.is_action_just_pressed("ui_up") || in.is_action_just_pressed("ui_down")))
      select(Selection::No);
    else if (!lower && in.is_action_just_pressed("ui_down") && settings.get()) select(Selection::Settings);
    else if (lower && in.is_action_just_pressed("ui_up")) select(Selection::No);
    tint_buttons();
    if (in.is_action_just_pressed("attack")) {
      if (selected_button == Selection::Yes) _on_Yes_released();
      else if (selected_button == Selection::No) _on_No_released();
      else if (selected_button == Selection::Settings) _on_Settings_released();
    }
  }
  pause_button_just_released = false;
}

void LeaveTheGameMenu::open() {
  open_when_possible = false;
  if (PauseManager* pm = globals(*this).pause_manager) pm->showing_menu_on_screen = true;
  visible = true;
  if (auto* seed = get_node_as<td::Label>("Seed"))
    if (const MapGenerator* mg = globals(*this).map_generator) seed->text = "seed " + seed_code(mg->run_seed);
}

void LeaveTheGameMenu::select(Selection s) {
  selected_button = s;
  if (AudioManager* am = globals(*this).audio_manager) am->play_ui_sound_2();
}

void LeaveTheGameMenu::tint_buttons() {
  if (MenuButton* b = yes.get()) tint_button(*b, selected_button == Selection::Yes);
  if (MenuButton* b = no.get()) tint_button(*b, selected_button == Selection::No);
  if (MenuButton* b = settings.get()) tint_button(*b, selected_button == Selection::Settings);
}

void LeaveTheGameMenu::close_and_play_on() {
  selected_button = Selection::None;
  Globals g = globals(*this);
  if (g.pause_manager) g.pause_manager->showing_menu_on_screen = false;
  if (g.audio_manager) g.audio_manager->play_ui_sound_1();
}

void LeaveTheGameMenu::_on_Yes_released() {
  td::SceneTree* tree = get_tree();
  if (!visible || !tree) return;
  close_and_play_on();
  visible = false;  // the world goes at the end of the frame; nothing here may act again
  Globals g = globals(*this);
  PlayerCharacter* p = player();
  if (p) record_run_end(*tree, *p, RunEnd::Left);
  if (g.game_saver) {
    if (p) {
      g.game_saver->record_leaving(*p);
    } else {
      g.game_saver->clear_run_data();
      g.game_saver->coins_collected_on_last_run = 0;
    }
  }
  if (g.audio_manager) g.audio_manager->stop_music();
  if (p) apply_fire_guard(*p);
  open_coin_tally(*tree, RunEnd::Left, coin_earner_scene);
}

void LeaveTheGameMenu::_on_Settings_released() {
  td::SceneTree* tree = get_tree();
  if (!visible || !tree || settings_screen.get()) return;
  if (MenuButton* b = settings.get()) b->put_label_back();
  std::unique_ptr<SettingsScreen> screen = tree->scenes.instance_as<SettingsScreen>("Scenes/SettingsScreen");
  if (!screen) return;
  if (AudioManager* am = globals(*this).audio_manager) am->play_ui_sound_1();
  screen->opened_from_pause = true;
  td::Ref<LeaveTheGameMenu> self(this);
  screen->on_closed = [self] {
    if (LeaveTheGameMenu* m = self.get())
      if (const td::SceneTree* t = m->get_tree()) m->settings_closed_frame_ = t->frame_count;
  };
  settings_screen = td::Ref<td::Node>(screen.get());
  tree->root()->add_child_deferred(std::move(screen));
}

void LeaveTheGameMenu::_on_No_released() {
  if (!visible) return;
  close_and_play_on();
  visible = false;
  tint_buttons();
  if (PlayerCharacter* p = player()) apply_fire_guard(*p);
}

}  // namespace game
