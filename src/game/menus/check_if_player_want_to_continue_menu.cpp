/*
 * Wires the two buttons in _ready so that touch, pointer and keyboard input end in the same two
 * release handlers, each opening its own next screen and freeing this one. Hovering and the arrow
 * keys share current_selection, which _process turns into button tints. Once left_ is set, neither
 * the release handlers nor _process act again.
 */
#include "game/menus/check_if_player_want_to_continue_menu.hpp"

#include "engine/input.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/menu_tint.hpp"
#include "game/menus/screen_flow.hpp"

namespace game {

CheckIfPlayerWantToContinueMenu::CheckIfPlayerWantToContinueMenu() : td::CanvasLayer("CheckIfPlayerWantToContinueMenu", 1) {}

void CheckIfPlayerWantToContinueMenu::_ready() {
  ok = get_node_as<MenuButton>("Ok");
  cancel = get_node_as<MenuButton>("Cancel");
  if (MenuButton* b = ok.get()) {
    b->on_pressed = [this] { _on_Ok_pressed(); };
    b->on_released = [this] { _on_Ok_released(); };
    b->on_hovered = [this] { hover(ok.get()); };
  }
  if (MenuButton* b = cancel.get()) {
    b->on_pressed = [this] { _on_Cancel_pressed(); };
    b->on_released = [this] { _on_Cancel_released(); };
    b->on_hovered = [this] { hover(cancel.get()); };
  }
}

void CheckIfPlayerWantToContinueMenu::cue(int which) {
  AudioManager* am = globals(*this).audio_manager;
  if (!am) return;
  if (which == 1) am->play_ui_sound_1();
  else am->play_ui_sound_2();
}

void CheckIfPlayerWantToContinueMenu::hover(MenuButton* b) {
  // A repeated hover over the selected button stays silent, whereas the arrow keys in _process cue
  // even when the selection does not change.
  if (!b || b == current_selection.get()) return;
  current_selection = b;
  cue(2);
}

void CheckIfPlayerWantToContinueMenu::_on_Ok_pressed() {
  if (MenuButton* b = ok.get()) b->push_label();
}

void CheckIfPlayerWantToContinueMenu::_on_Cancel_pressed() {
  if (MenuButton* b = cancel.get()) b->push_label();
}

void CheckIfPlayerWantToContinueMenu::_on_Ok_released() {
  // The pointer and the "attack" key can both get here in one frame; without this check the second
  // would open another screen.
  if (left_) return;
  if (MenuButton* b = ok.get()) b->put_label_back();
  cue(1);
  if (td::SceneTree* tree = get_tree()) open_screen(*tree, character_selection_screen);
  left_ = true;
  queue_free();
}

void CheckIfPlayerWantToContinueMenu::_on_Cancel_released() {
  if (left_) return;
  if (MenuButton* b = cancel.get()) b->put_label_back();
  cue(1);
  if (td::SceneTree* tree = get_tree()) open_screen(*tree, main_menu_scene);
  left_ = true;
  queue_free();
}

void CheckIfPlayerWantToContinueMenu::_process(double /*dt*/) {
  const td::SceneTree* tree = get_tree();
  if (left_ || !tree) return;
  const td::Input& in = tree->input;
  if (in.is_action_just_pressed("ui_up") || in.is_action_just_pressed("ui_down") || in.is_action_just_pressed("ui_left")) {
    current_selection = cancel;
    cue(2);
  } else if (in.is_action_just_pressed("ui_right")) {
    current_selection = ok;
    cue(2);
  }
  // Backing out needs no selection. Two cues are asked for, this one and the one in the handler,
  // and the return keeps "attack" from acting in the same frame.
  if (in.is_action_just_pressed("special")) {
    cue(2);
    _on_Cancel_released();
    return;
  }
  // Read after the arrow keys, so the tint and "attack" both use this frame's selection.
  const MenuButton* sel = current_selection.get();
  for (MenuButton* b : {ok.get(), cancel.get()})
    if (b) tint_button(*b, b == sel);
  if (in.is_action_just_pressed("attack")) {
    // The extra test of sel matters when nothing is selected and a button is missing: both
    // pointers are then null and would compare equal.
    if (sel == ok.get() && sel) _on_Ok_released();
    else if (sel == cancel.get() && sel) _on_Cancel_released();
  }
}

}  // namespace game
