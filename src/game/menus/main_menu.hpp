#pragma once
// The hub of the screens outside a run: New Game (through the continue prompt when a run is
// saved), Load (only with a saved run), the highscore and the bank, a notice once after an
// unlock, and below them Settings and, on desktop, Quit.
#include <string>

#include "engine/canvas_layer.hpp"
#include "engine/math.hpp"
#include "engine/packed_scene.hpp"

namespace td {
class AnimationPlayer;
class Label;
}  // namespace td

namespace game {

class GameSaver;
class MenuButton;

class MainMenu : public td::CanvasLayer {
 public:
  static constexpr td::Vec2 ONE_BUTTON_AT{320, 236};
  static constexpr td::Vec2 LEFT_BUTTON_AT{252, 236};
  static constexpr td::Vec2 RIGHT_BUTTON_AT{388, 236};
  static constexpr td::Vec2 LOWER_ONE_AT{320, 282};
  static constexpr td::Vec2 LOWER_LEFT_AT{252, 282};
  static constexpr td::Vec2 LOWER_RIGHT_AT{388, 282};
  static constexpr td::Vec2 RUNS_AT{320, 318};  // below the lower row: down from it

  MainMenu();

  std::string game_world_scene = "Scenes/GameWorld";
  std::string character_selection_menu = "Scenes/CharacterSelectionScreen";
  std::string settings_screen = "Scenes/SettingsScreen";
  td::PackedScene check_if_player_wants_to_continue_menu;  // loaded when the menu starts
  td::Ref<MenuButton> selected_button;

  td::Ref<MenuButton> new_game;      // "NewGame"
  td::Ref<MenuButton> load_button;   // "LoadButton"
  td::Ref<MenuButton> quit_button;   // "QuitButton", desktop only
  td::Ref<MenuButton> settings_button;  // "SettingsButton"
  td::Ref<MenuButton> runs_button;      // "RunsButton": the finished runs
  td::Ref<td::Label> unlocked_new_character_label;  // "UnlockedNewCharacterLabel"

  void _ready() override;
  void _process(double dt) override;

  void _on_NewGame_pressed();
  void _on_NewGame_released();
  void _on_LoadButton_pressed();
  void _on_LoadButton_released();
  void _on_QuitButton_pressed();
  void _on_QuitButton_released();
  void _on_SettingsButton_released();
  void _on_RunsButton_released();
  void play_ui_sound_1();
  void play_ui_sound_2();

  // What the highscore label and the coin counter read from the store, every frame.
  static std::string highscore_text(const GameSaver* saver);
  // What Load continues: "Fish - Laboratory 2"; empty without a run to continue.
  static std::string load_text(const GameSaver* saver);
  static std::string coin_counter_text(const GameSaver* saver);

 private:
  bool has_saved_run() const;
  bool has_run_to_continue() const;
  void bind_children();
  void show_unlock_notice();
  void refresh_labels();
  void select(MenuButton* b);
  void keyboard_selection();
  bool left_ = false;  // freed on its way to the next screen: no second action this frame
};

}  // namespace game
