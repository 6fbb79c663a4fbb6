/*
 * Connects a chest to the shared pickup base. Body events update the wall bookkeeping first, then
 * the player check; the player's first touch opens the menu and uses the chest up.
 */
#include "game/items/power_up_pickup.hpp"

#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"
#include "game/player/powerup_screen.hpp"

namespace game {

PowerUpPickup::PowerUpPickup() : Pickup("PowerUpPickup", false) {}

void PowerUpPickup::_ready() {
  connect_handlers(*this, &PowerUpPickup::_on_PowerUpPickup_body_entered, &PowerUpPickup::_on_PowerUpPickup_body_exited);
  bind_clip_player();
  play_clip("Standard");
}

void PowerUpPickup::_on_PowerUpPickup_body_entered(td::Node* body) {
  note_wall_entered(body);
  PlayerCharacter* p = taker(body);
  if (!p) return;
  // A missing menu or audio manager skips only its own step; the chest is used up either way.
  if (auto* menu = dynamic_cast<PowerUpScreen*>(p->get_node("PowerUpMenu"))) menu->show_powerup_screen();
  if (AudioManager* am = globals(*this).audio_manager) am->play_open_chest();
  taken(true);
}

void PowerUpPickup::_on_PowerUpPickup_body_exited(td::Node* body) { note_wall_exited(body); }

}  // namespace game
