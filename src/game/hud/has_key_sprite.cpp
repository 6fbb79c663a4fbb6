/*
 * Sets up the key icon's sheet and frames, hidden and placed by its corner.
 */
#include "game/hud/has_key_sprite.hpp"

#include "game/hud/hud.hpp"

namespace game {

HasKeySprite::HasKeySprite() : td::Sprite("HasKeySprite", hud_look::KEY) {
  pause_mode = td::PauseMode::Process;
  hframes = hud_look::KEY_FRAMES;
  centered = false;
  visible = false;
}

}  // namespace game
