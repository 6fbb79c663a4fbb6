/*
 * Helpers that look up one node and pass it a single request. If the lookup gives nothing, the
 * call does nothing, so callers need no checks of their own.
 */
#include "game/items/run_flow.hpp"

#include "engine/scene_tree.hpp"
#include "game/camera/screen_fading_node.hpp"
#include "game/globals/globals.hpp"
#include "game/hud/level_label.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

void show_level_sign(td::Node& any) {
  td::SceneTree* tree = any.get_tree();
  if (!tree) return;
  if (auto* sign = dynamic_cast<LevelLabel*>(tree->find_node("LevelLabel"))) sign->show_text();
}

void fade_player_screen_to_victory(PlayerCharacter& player) {
  const MapGenerator* mg = globals(player).map_generator;
  // With no map generator the banner gets an empty boss text, but the fade still starts.
  if (auto* fade = player.get_node_as<ScreenFadingNode>("ScreenFadingNode"))
    fade->start_victory_fade(mg ? mg->boss_intro_text : std::string());
}

void clear_player_ending_fade(PlayerCharacter* player) {
  if (!player) return;
  if (auto* fade = player->get_node_as<ScreenFadingNode>("ScreenFadingNode")) fade->cancel_fade_to_white();
}

}  // namespace game
