/*
 * Adds one life to the player on touch, plays a sound and removes itself, leaving wall tracking
 * and removal to Pickup.
 */
#include "game/items/embryo_pickup.hpp"

#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"

namespace game {

EmbryoPickup::EmbryoPickup() : Pickup("EmbryoPickup", true) {}

void EmbryoPickup::_ready() {
  connect_handlers(*this, &EmbryoPickup::_on_EmbryoPickup_body_entered, &EmbryoPickup::_on_EmbryoPickup_body_exited);
  bind_clip_player();
  play_clip("Standard");
}

void EmbryoPickup::_on_EmbryoPickup_body_entered(td::Node* body) {
  note_wall_entered(body);
  PlayerCharacter* p = taker(body);
  // Null for other bodies and for a pickup already queued for deletion, so a second contact cannot
  // add another life.
  if (!p) return;
  p->amount_of_lives += 1;
  if (AudioManager* am = globals(*this).audio_manager) am->play_recover_heart();
  taken(false);
}

void EmbryoPickup::_on_EmbryoPickup_body_exited(td::Node* body) { note_wall_exited(body); }

}  // namespace game
