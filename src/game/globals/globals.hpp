#pragma once
// The seven program-wide objects are the first children of the root, created before the first
// screen. Game code reaches them through the tree it lives in, never through statics, so two
// games can run side by side in one test process.
#include "engine/node.hpp"
#include "engine/scene_tree.hpp"

namespace game {

class GlobalSettingsAndConstants;
class CharacterStats;
class PauseManager;
class MapGenerator;
class GameSaver;
class AudioManager;
class AdService;

struct Globals {
  GlobalSettingsAndConstants* global_settings = nullptr;
  CharacterStats* character_stats = nullptr;
  PauseManager* pause_manager = nullptr;
  MapGenerator* map_generator = nullptr;
  GameSaver* game_saver = nullptr;
  AudioManager* audio_manager = nullptr;
  AdService* ad_service = nullptr;
};

// Finds the objects by name under the root of `tree` once and keeps their handles in the tree.
// Any of them may be null in a test that builds only part of the game.
Globals globals(const td::SceneTree& tree);
inline Globals globals(const td::Node& any) {
  return any.get_tree() ? globals(*any.get_tree()) : Globals{};
}

}  // namespace game
