#pragma once
// The mark of a run in master mode. Its text is fixed; the camera shows it only in master mode.
#include "engine/label.hpp"

namespace game {

class MasterModeLabel : public td::Label {
 public:
  static constexpr const char* TEXT = "MASTER MODE";

  MasterModeLabel();
};

}  // namespace game
