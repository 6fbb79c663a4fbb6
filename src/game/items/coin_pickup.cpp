/*
 * Gives the player one coin on touch, then removes itself. Wall contacts are passed to the shared
 * Pickup code, whose drift depends on them.
 */
#include "game/items/coin_pickup.hpp"

#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"

namespace game {

CoinPickup::CoinPickup() : Pickup("CoinPickup", true) {}

void CoinPickup::_ready() {
  connect_handlers(*this, &CoinPickup::_on_CoinPickup_body_entered, &CoinPickup::_on_CoinPickup_body_exited);
  if (AudioManager* am = globals(*this).audio_manager) am->play_coin_drop();
  // play_clip uses the clip player bound here, so this comes first.
  bind_clip_player();
  play_clip("Standard");
}

void CoinPickup::_on_CoinPickup_body_entered(td::Node* body) {
  note_wall_entered(body);
  PlayerCharacter* p = taker(body);
  if (!p) return;
  p->earn_coins(1);  // with its own sound
  // False leaves the map generator's pickup_references as they are.
  taken(false);
}

void CoinPickup::_on_CoinPickup_body_exited(td::Node* body) { note_wall_exited(body); }

}  // namespace game
