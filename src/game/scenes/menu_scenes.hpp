#pragma once
// The templates of the screens outside a run, and the run's world as they create it.
namespace td {
class SceneLibrary;
class Node;
}

#include <memory>

namespace game {

void register_menu_scenes(td::SceneLibrary& library);
std::unique_ptr<td::Node> make_character_selection_screen();
// "Scenes/SettingsScreen": the tabs, seven rows of a page, Back and Defaults, the key hints.
std::unique_ptr<td::Node> make_settings_screen();
// The bank in the top right corner ("MenuCoinCounter": a spinning coin and its "Label").
void add_coin_counter(td::Node& screen);

}  // namespace game
