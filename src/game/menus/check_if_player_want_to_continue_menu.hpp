#pragma once
// Stands between New Game and character selection while a run is saved, because a new run
// throws the saved one away: Ok goes on to character selection, Cancel (or "special") back to
// the main menu.
#include <string>

#include "engine/canvas_layer.hpp"

namespace game {

class MenuButton;

class CheckIfPlayerWantToContinueMenu : public td::CanvasLayer {
 public:
  // Our wording of the question; the buttons read "Ok" and "Cancel".
  static constexpr const char* QUESTION = "You have a run in progress.\n\nStarting a new run will erase it.\nStart a new run anyway?";

  CheckIfPlayerWantToContinueMenu();

  std::string main_menu_scene = "Scenes/MainMenu";
  std::string character_selection_screen = "Scenes/CharacterSelectionScreen";
  td::Ref<MenuButton> current_selection;

  td::Ref<MenuButton> ok;      // "Ok"
  td::Ref<MenuButton> cancel;  // "Cancel"

  void _ready() override;
  void _process(double dt) override;

  void _on_Ok_pressed();
  void _on_Ok_released();
  void _on_Cancel_pressed();
  void _on_Cancel_released();

 private:
  void cue(int which);
  void hover(MenuButton* b);
  bool left_ = false;
};

}  // namespace game
