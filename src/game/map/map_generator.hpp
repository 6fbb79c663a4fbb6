#pragma once
// Placeholder until this object is built.
#include "engine/node.hpp"

namespace game {

class MapGenerator : public td::Node {
 public:
  MapGenerator() : td::Node("MapGenerator") {}
};

}  // namespace game
