// The selection screen's keyboard (and gamepad) selection: which button each arrow moves to.
#include <string_view>

#include "engine/input.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/menus/character_selection_screen.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/menu_tint.hpp"

namespace game {

namespace {

// One row per button: where each arrow leads from it. A button that names itself keeps the
// selection.
struct Move {
  // The rows are filled by position, so this order of directions must match them.
  std::string_view from, down, up, right, left;
};
// "MasterModeOrUpgrade": the switch when master mode is unlocked (it is shown), else Upgrade.
constexpr Move MOVES[] = {
    {"PlayButton", "PlayButton", "UpgradeButton", "PlayButton", "UpgradeButton"},
    {"UpgradeButton", "PlayButton", "NextCharacter", "NextCharacter", "PreviousCharacter"},
    {"NextCharacter", "UpgradeButton", "NextCharacter", "NextCharacter", "PreviousCharacter"},
    {"PreviousCharacter", "MasterModeOrUpgrade", "PreviousCharacter", "NextCharacter", "PreviousCharacter"},
    {"MasterModeButton", "MasterModeButton", "PreviousCharacter", "UpgradeButton", "MasterModeButton"},
};

}  // namespace

// Keys skip the press step and call the release handler directly, except for the master mode
// switch, whose action sits in its press handler.
void CharacterSelectionScreen::perform(MenuButton* b) {
  if (!b) return;
  if (b == play_button.get()) _on_PlayButton_released();
  else if (b == upgrade_button.get()) _on_UpgradeButton_released();
  else if (b == next_character.get()) _on_NextCharacter_released();
  else if (b == previous_character.get()) _on_PreviousCharacter_released();
  else if (b == master_mode_button.get()) _on_MasterModeButton_pressed();
  else if (b == return_button.get()) _on_ReturnButton_released();
}

void CharacterSelectionScreen::keyboard_selection() {
  const td::SceneTree* tree = get_tree();
  if (!tree) return;
  const td::Input& in = tree->input;
  const bool down = in.is_action_just_pressed("ui_down"), up = in.is_action_just_pressed("ui_up");
  const bool right = in.is_action_just_pressed("ui_right"), left = in.is_action_just_pressed("ui_left");
  // Sounds for any arrow, even one that leaves the selection where it is.
  if (down || up || right || left) cue(2);
  // Turns a table name into a button. The placeholder is resolved at each key press, so it follows
  // the current unlock state.
  auto by_name = [this](std::string_view name) -> MenuButton* {
    if (name == "MasterModeOrUpgrade") {
      const GameSaver* saver = globals(*this).game_saver;
      name = saver && saver->check_if_master_mode_is_unlocked() ? "MasterModeButton" : "UpgradeButton";
    }
    return get_node_as<MenuButton>(name);
  };
  MenuButton* sel = selected_button.get();
  // With nothing selected, an arrow only picks a starting button, and attack counts as Play if no
  // arrow came in the same frame.
  if (!sel) {
    if (down || right) selected_button = play_button;
    else if (up || left) selected_button = previous_character;
    else if (in.is_action_just_pressed("attack")) _on_PlayButton_released();
  } else {
    for (const Move& m : MOVES) {
      if (sel->name != m.from) continue;
      // With several arrows in one frame, down wins over up, then right, then left.
      std::string_view to = down ? m.down : up ? m.up : right ? m.right : left ? m.left : std::string_view{};
      if (!to.empty())
        if (MenuButton* b = by_name(to)) selected_button = b;
      break;
    }
    // Runs after the move, so an arrow and attack in the same frame act on the newly selected
    // button.
    if (in.is_action_just_pressed("attack")) perform(selected_button.get());
  }
  // Play or Return may just have run and set left_; the screen is then on its way out and is not
  // tinted again.
  if (left_) return;
  const MenuButton* now = selected_button.get();
  for (MenuButton* b : {previous_character.get(), next_character.get(), upgrade_button.get(), play_button.get(),
                        master_mode_button.get(), return_button.get()})
    if (b) tint_button(*b, b == now);
}

}  // namespace game
