#pragma once
// Placeholder until this object is built.
#include "engine/node.hpp"

namespace game {

class CharacterStats : public td::Node {
 public:
  CharacterStats() : td::Node("CharacterStats") {}
};

}  // namespace game
