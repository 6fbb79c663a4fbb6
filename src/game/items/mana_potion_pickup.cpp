/*
 * Adds to the player's special meter on touch, plays a sound and removes itself, with no check for
 * a full meter.
 */
#include "game/items/mana_potion_pickup.hpp"

#include "game/data/special_meter.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"

namespace game {

// False means merchants do not count as walls, so only the tile layer makes the potion drift.
ManaPotionPickup::ManaPotionPickup() : Pickup("ManaPotionPickup", false) {}

void ManaPotionPickup::_ready() {
  connect_handlers(*this, &ManaPotionPickup::_on_ManaPotionPickup_body_entered,
                   &ManaPotionPickup::_on_ManaPotionPickup_body_exited);
  bind_clip_player();
  play_clip("Standard");
}

void ManaPotionPickup::_on_ManaPotionPickup_body_entered(td::Node* body) {
  note_wall_entered(body);
  PlayerCharacter* p = taker(body);
  if (!p) return;
  // With a multiplier of 0.5 this adds 50.
  p->current_special += special_meter::FULL * p->special_recover_multiplier;  // the player clamps it to 100
  if (AudioManager* am = globals(*this).audio_manager) am->play_recover_heart();
  // True also removes the potion from the map generator's pickup_references.
  taken(true);
}

void ManaPotionPickup::_on_ManaPotionPickup_body_exited(td::Node* body) { note_wall_exited(body); }

}  // namespace game
