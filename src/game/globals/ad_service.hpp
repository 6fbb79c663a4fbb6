#pragma once
// Placeholder until this object is built.
#include "engine/node.hpp"

namespace game {

class AdService : public td::Node {
 public:
  AdService() : td::Node("AdService") {}
};

}  // namespace game
