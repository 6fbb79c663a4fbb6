#pragma once
// The key icon, shown by the camera while the player carries the level's key; it glints with its
// "Standard" clip. Hidden until the camera first says otherwise.
#include "engine/sprite.hpp"

namespace game {

class HasKeySprite : public td::Sprite {
 public:
  HasKeySprite();
};

}  // namespace game
