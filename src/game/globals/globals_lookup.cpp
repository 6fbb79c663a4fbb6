#include "game/globals/globals.hpp"

// The classes are only named here; their definitions live in their own files.
#include "game/globals/all_globals.hpp"

namespace game {

namespace {

enum Slot : size_t { SETTINGS, STATS, PAUSE, MAP, SAVER, AUDIO, ADS, SLOTS };

// The object kept in `slot` while it is alive and still a child of the root; otherwise found by
// name again (a test that builds part of the game may add it later). A kept handle only ever
// holds an object that was found as a T, so the cast back is safe.
template <class T>
T* kept(const td::SceneTree& tree, Slot slot, std::string_view name) {
  td::ObjectId& id = tree.kept_handles[slot];
  if (td::Node* n = td::HandleTable::instance().lookup(id); n && n->get_parent() == tree.root()) return static_cast<T*>(n);
  T* found = tree.root()->get_node_as<T>(name);
  id = found ? found->handle() : td::ObjectId{};
  return found;
}

}  // namespace

Globals globals(const td::SceneTree& tree) {
  if (tree.kept_handles.size() < SLOTS) tree.kept_handles.resize(SLOTS);
  Globals g;
  g.global_settings = kept<GlobalSettingsAndConstants>(tree, SETTINGS, "GlobalSettingsAndConstants");
  g.character_stats = kept<CharacterStats>(tree, STATS, "CharacterStats");
  g.pause_manager = kept<PauseManager>(tree, PAUSE, "PauseManager");
  g.map_generator = kept<MapGenerator>(tree, MAP, "MapGenerator");
  g.game_saver = kept<GameSaver>(tree, SAVER, "GameSaver");
  g.audio_manager = kept<AudioManager>(tree, AUDIO, "AudioManager");
  g.ad_service = kept<AdService>(tree, ADS, "AdService");
  return g;
}

}  // namespace game
