#pragma once
// Placeholder until this object is built.
#include "engine/node.hpp"

namespace game {

class GlobalSettingsAndConstants : public td::Node {
 public:
  GlobalSettingsAndConstants() : td::Node("GlobalSettingsAndConstants") {}
};

}  // namespace game
