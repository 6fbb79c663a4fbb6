/*
 * Restores one point of health on touch, provided the player is below the maximum, and leaves wall
 * tracking and removal to Pickup.
 */
#include "game/items/heart_pickup.hpp"

#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"

namespace game {

HeartPickup::HeartPickup() : Pickup("HeartPickup", true) {}

void HeartPickup::_ready() {
  connect_handlers(*this, &HeartPickup::_on_HeartPickup_body_entered, &HeartPickup::_on_HeartPickup_body_exited);
  bind_clip_player();
  play_clip("Stantand");
}

void HeartPickup::_on_HeartPickup_body_entered(td::Node* body) {
  note_wall_entered(body);
  PlayerCharacter* p = taker(body);
  // Returning before taken() keeps the heart in the level: at 2 of 3 health it is used up, at 3 of
  // 3 it stays.
  if (!p || p->current_health >= p->max_health) return;
  p->current_health += 1;
  if (AudioManager* am = globals(*this).audio_manager) am->play_recover_heart();
  taken(true);
}

void HeartPickup::_on_HeartPickup_body_exited(td::Node* body) { note_wall_exited(body); }

}  // namespace game
