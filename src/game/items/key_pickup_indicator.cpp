/*
 * Points toward the key registered in the global settings, showing itself only when the key is
 * more than SHOW_BEYOND from the player. Each frame it sets its offset from the parent and turns
 * the arrow child to the key.
 */
#include "game/items/key_pickup_indicator.hpp"

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/player/player_character.hpp"

namespace game {

KeyPickupIndicator::KeyPickupIndicator() : td::Sprite("KeyPickupIndicator") { visible = false; }

void KeyPickupIndicator::_ready() {
  // Looked up only here: if no player is found, the indicator stays hidden.
  if (get_tree()) player = dynamic_cast<PlayerCharacter*>(get_tree()->find_node("PlayerCharacter"));
  arrow = get_node_as<td::Sprite>("Arrow");
  animation_player = get_node_as<td::AnimationPlayer>("AnimationPlayer");
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Default");
}

void KeyPickupIndicator::_process(double /*dt*/) {
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  auto* key = gs ? dynamic_cast<td::Node2D*>(gs->key_pickup_reference.get()) : nullptr;
  const PlayerCharacter* p = player.get();
  // A collected key can still be reachable while it waits for deletion, so that state hides the
  // arrow too.
  if (!key || !p || key->is_queued_for_deletion()) {
    visible = false;
    return;
  }
  const td::Vec2 key_at = key->global_position();
  const td::Vec2 from = p->global_position();
  if (from.distance_to(key_at) <= SHOW_BEYOND) {
    visible = false;
    return;
  }
  visible = true;
  // Direction only, at a fixed radius: a key 300 pixels straight to the right gives position (150,
  // 0).
  position = from.direction_to(key_at) * RING_RADIUS;
  if (td::Sprite* a = arrow.get()) a->look_at(key_at);
}

}  // namespace game
