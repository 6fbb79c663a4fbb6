#pragma once
// Placeholder until this object is built.
#include "engine/node.hpp"

namespace game {

class GameSaver : public td::Node {
 public:
  GameSaver() : td::Node("GameSaver") {}
};

}  // namespace game
