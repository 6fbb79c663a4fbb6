/*
 * Pays the player on contact and queues the sack for freeing. The frame step moves it only on a
 * bonus level, where passing the bottom limit frees it too.
 */
#include "game/items/sack_of_coins_pickup.hpp"

#include "engine/animation_player.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

SackOFCoinsPickup::SackOFCoinsPickup() : td::Area2D("SackOFCoinsPickup") {}

void SackOFCoinsPickup::_ready() {
  body_entered.connect(this, [this](td::Node* b) { _on_SackOFCoinsPickup_body_entered(b); });
  if (AudioManager* am = globals(*this).audio_manager) am->play_coin_drop();
  animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
  if (td::AnimationPlayer* ap = animation_player.get(); ap && ap->has_animation("Standard")) ap->play("Standard");
}

void SackOFCoinsPickup::_on_SackOFCoinsPickup_body_entered(td::Node* body) {
  auto* p = dynamic_cast<PlayerCharacter*>(body);
  // A queued sack still exists for a while, so another contact in that time must not pay again.
  if (!p || is_queued_for_deletion()) return;
  p->earn_coins(COINS);
  queue_free();
}

void SackOFCoinsPickup::_process(double dt) {
  MapGenerator* mg = globals(*this).map_generator;
  if (!player.get() && mg) player = mg->player;
  if (!mg || !mg->is_on_bonus_level) return;
  // At speed -200 a frame of 0.1 s subtracts -20, moving the sack 20 pixels down.
  position.y -= vertical_speed * dt;  // up is minus y on screen
  if (position.y >= FREED_AT_Y) queue_free();
}

}  // namespace game
