#include "game/items/run_flow.hpp"

#include "engine/scene_tree.hpp"
#include "game/hud/level_label.hpp"
#include "game/player/player_character.hpp"
#include "game/camera/screen_fading_node.hpp"

namespace game {

void show_level_sign(td::Node& any) {
  td::SceneTree* tree = any.get_tree();
  if (!tree) return;
  if (auto* sign = dynamic_cast<LevelLabel*>(tree->find_node("LevelLabel"))) sign->show_text();
}

void fade_player_screen_to_white(PlayerCharacter& player) {
  if (auto* fade = player.get_node_as<ScreenFadingNode>("ScreenFadingNode")) fade->start_fade_to_white();
}

void clear_player_ending_fade(PlayerCharacter* player) {
  if (!player) return;
  if (auto* fade = player->get_node_as<ScreenFadingNode>("ScreenFadingNode")) fade->cancel_fade_to_white();
}

}  // namespace game
