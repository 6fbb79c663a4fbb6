#pragma once
// Before every new run: browse the roster (padlocks over the characters not yet unlocked), buy
// upgrade ranks with banked coins, flip master mode once it is unlocked, and Play. Play hands the
// ranked statistics to CharacterStats, throws away any saved run and starts at level 1 (or, in
// test mode, at the level typed into the start field).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/canvas_layer.hpp"
#include "engine/math.hpp"
#include "engine/packed_scene.hpp"
#include "game/data/roster.hpp"
#include "game/menus/swipe_detector.hpp"

namespace td {
struct InputEvent;
class Label;
class Node2D;
class Sprite;
}  // namespace td

namespace game {

class CharacterAttributesUI;
class MenuButton;

class CharacterSelectionScreen : public td::CanvasLayer, public SwipeTarget {
 public:
  static constexpr double PIP_GROWTH = 10.0;  // factor per second toward the pip's target scale
  static constexpr td::Color LOCKED_TINT{0.3, 0.3, 0.4, 1.0};
  static constexpr const char* SWITCH_ON_TEXT = "on";
  static constexpr const char* SWITCH_OFF_TEXT = "           off";

  CharacterSelectionScreen();

  std::array<RosterEntry, ROSTER.size()> characters = ROSTER;
  int char_selection_index = 0;
  td::Ref<MenuButton> selected_button;
  std::string game_world_scene_path = "Scenes/GameWorld";
  td::PackedScene game_world_scene;  // loaded at start
  td::PackedScene main_menu_scene;   // loaded at start
  std::string master_mode_on_switch = "Sprites/MasterModeSwitch2.png";
  std::string master_mode_off_switch = "Sprites/MasterModeSwitch.png";

  td::Ref<td::Sprite> selected_character;  // "SelectedCharacter"
  td::Ref<td::Sprite> keylock_sprite;      // "KeylockSprite"
  td::Ref<td::Node2D> rank;                // "Rank": one pip per rank
  td::Ref<td::Label> name_label;           // "CharacterName"
  td::Ref<MenuButton> previous_character, next_character, upgrade_button, play_button;
  td::Ref<MenuButton> master_mode_button, return_button;
  td::Ref<td::Label> cost_label;            // "UpgradeButton/CostLabel"
  td::Ref<td::Label> master_mode_state;     // "MasterModeButton/State"
  td::Ref<td::Node2D> start_from_label;     // "StartFromLabel"
  td::Ref<td::Label> start_from;            // "StartFromLabel/StartFrom": the text field
  td::Ref<SwipeDetector> swipe_detector;
  td::Ref<CharacterAttributesUI> character_attributes_ui;

  // What the screen shows: the rank stored for the shown character (1 without one) and whether it
  // may be played.
  int shown_rank() const;
  bool shown_is_locked() const;
  const RosterEntry& shown() const { return characters[static_cast<size_t>(char_selection_index)]; }

  void load_selected_char_texture();
  void _on_PlayButton_pressed();
  void _on_PlayButton_released();
  void _on_NextCharacter_pressed();
  void _on_NextCharacter_released() override;
  void _on_PreviousCharacter_pressed();
  void _on_PreviousCharacter_released() override;
  void _on_UpgradeButton_pressed();
  void _on_UpgradeButton_released();
  void _on_ReturnButton_pressed();
  void _on_ReturnButton_released();
  void _on_MasterModeButton_pressed();

  static constexpr size_t START_FROM_DIGITS = 2;  // every level a run can start on
  static constexpr const char* RANDOM_SEED_TEXT = "random";

  // The seed field: what was typed (empty: a random seed), and whether the keys go into it. While
  // it takes them, the screen's other keys do nothing, so a code's letters browse nothing.
  td::Ref<MenuButton> seed_field;  // "SeedField"
  std::string typed_seed;
  bool editing_seed = false;
  void _on_SeedField_released();
  // The seed Play starts the run with, when one was typed and reads as a code.
  std::optional<uint64_t> chosen_seed() const;

  void _ready() override;
  void _process(double dt) override;
  // Typed digits go into the start field while it is shown; backspace takes the last one back.
  void _input(const td::InputEvent& event) override;

 private:
  void bind_children();
  void show_master_mode_state();
  void browse(int step, const char* clip);
  void update_rank_pips(double dt);
  // Pips, cost, padlock hint, shadow and bank: what the screen shows of its state.
  void refresh_display(double dt);
  void keyboard_selection();
  void show_seed();
  void perform(MenuButton* b);
  void hover(MenuButton* b);
  void stop_swipe();
  void cue(int which);
  int start_level() const;
  bool left_ = false;
};

}  // namespace game
