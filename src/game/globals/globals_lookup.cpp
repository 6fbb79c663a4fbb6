#include "game/globals/globals.hpp"

// The classes are only named here; their definitions live in their own files.
#include "game/globals/all_globals.hpp"

namespace game {

Globals globals(const td::SceneTree& tree) {
  Globals g;
  const td::Node* root = tree.root();
  g.global_settings = root->get_node_as<GlobalSettingsAndConstants>("GlobalSettingsAndConstants");
  g.character_stats = root->get_node_as<CharacterStats>("CharacterStats");
  g.pause_manager = root->get_node_as<PauseManager>("PauseManager");
  g.map_generator = root->get_node_as<MapGenerator>("MapGenerator");
  g.game_saver = root->get_node_as<GameSaver>("GameSaver");
  g.audio_manager = root->get_node_as<AudioManager>("AudioManager");
  g.ad_service = root->get_node_as<AdService>("AdService");
  return g;
}

}  // namespace game
