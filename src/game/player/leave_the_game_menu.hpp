#pragma once
// "LeaveTheGameMenu", carried by the camera: "esc" (or the phone build's PauseButton) pauses the
// run on a question with "Yes" (end the run here, to the coin tally) and "No" (play on). It opens
// only while nothing else holds the game paused and the player is alive. The window losing its
// focus asks for it as "esc" would, at the first moment it may open while the player is away.
// "Settings" below them opens the settings screen over the paused run; the question waits,
// unanswered and still pausing the game, until that screen closes.
#include <string>

#include "engine/node2d.hpp"

namespace game {

class MenuButton;
class PlayerCharacter;

// The key press that closed a menu must not also fire: the player's fire waits this long.
inline constexpr double FIRE_GUARD_TIME = 0.1;
void apply_fire_guard(PlayerCharacter& player);

class LeaveTheGameMenu : public td::Node2D {
 public:
  inline static const std::string QUESTION = "Leave this run?";

  LeaveTheGameMenu();

  enum class Selection { None, Yes, No, Settings };
  Selection selected_button = Selection::None;
  bool pause_button_just_released = false;
  std::string coin_earner_scene = "Scenes/CoinEarnerScene";
  // The focus went while the menu could not open; it opens as soon as it can, unless the
  // player is back first.
  bool open_when_possible = false;

  td::Ref<MenuButton> yes;           // "Yes"
  td::Ref<MenuButton> no;            // "No"
  td::Ref<MenuButton> settings;      // "Settings"
  td::Ref<td::Node> settings_screen;  // the settings screen while it is open
  td::Ref<MenuButton> pause_button;  // "PauseButton", a sibling under the same parent

  void _on_Yes_released();
  void _on_No_released();
  void _on_Settings_released();
  void _on_PauseButton_released() { pause_button_just_released = true; }

  void _ready() override;
  void _process(double dt) override;

 private:
  bool may_open() const;
  void open();
  void close_and_play_on();
  void select(Selection s);
  void tint_buttons();
  uint64_t settings_closed_frame_ = UINT64_MAX;
  PlayerCharacter* player() const;
};

}  // namespace game
