#pragma once
// Placeholder until this object is built.
#include "engine/node.hpp"

namespace game {

class AudioManager : public td::Node {
 public:
  AudioManager() : td::Node("AudioManager") {}
};

}  // namespace game
