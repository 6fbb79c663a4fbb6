#pragma once
// Keeps what outlives a run. For now only the fields the player and the run flow already use; the
// store and its operations join when the save file is built.
#include "engine/node.hpp"

namespace game {

class PlayerCharacter;

class GameSaver : public td::Node {
 public:
  GameSaver() : td::Node("GameSaver") {}

  td::Ref<PlayerCharacter> player;  // set by the player when it is created
  int coins_collected_on_last_run = 0;
  bool is_loading_existing_save = false;
};

}  // namespace game
