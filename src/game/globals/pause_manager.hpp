#pragma once
// Placeholder until this object is built.
#include "engine/node.hpp"

namespace game {

class PauseManager : public td::Node {
 public:
  PauseManager() : td::Node("PauseManager") {}
};

}  // namespace game
