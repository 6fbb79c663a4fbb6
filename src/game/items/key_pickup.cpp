/*
 * Hands the player a key on touch and, while in contact with a wall or merchant, drifts toward the
 * player. The contact handlers set and clear is_inside_a_wall, and _process reads it each frame to
 * decide whether to move. On entering the tree the key also registers itself in the global
 * settings, where other code can find it.
 */
#include "game/items/key_pickup.hpp"

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

KeyPickup::KeyPickup() : td::Area2D("KeyPickup") {}

bool KeyPickup::is_wall_or_merchant(const td::Node* body) {
  // Matches exact node names, so renaming one of these nodes would stop keys from drifting off it.
  return body && (body->name == "TileLayer" || body->name == "CamelShop" || body->name == "Dealer");
}

void KeyPickup::_ready() {
  animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [ap](const std::string&) { ap->play("Standard"); });
    ap->play("Drop");
  }
  body_entered.connect(this, [this](td::Node* b) { _on_KeyPickup_body_entered(b); });
  body_exited.connect(this, [this](td::Node* b) { _on_KeyPickup_body_exited(b); });
  // KeyPickupIndicator reads this reference to know where to point.
  if (GlobalSettingsAndConstants* gs = globals(*this).global_settings) gs->key_pickup_reference = td::Ref<td::Node>(this);
}

void KeyPickup::play_drop_sound() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_key_drop();
}

void KeyPickup::_on_KeyPickup_body_entered(td::Node* body) {
  // The deletion check keeps a second contact from repeating the sound.
  if (auto* p = dynamic_cast<PlayerCharacter*>(body); p && !is_queued_for_deletion()) {
    p->has_key = true;
    if (AudioManager* am = globals(*this).audio_manager) am->play_key_pickup();
    queue_free();
  }
  if (is_wall_or_merchant(body)) is_inside_a_wall = true;
}

void KeyPickup::_on_KeyPickup_body_exited(td::Node* body) {
  if (is_wall_or_merchant(body)) is_inside_a_wall = false;
}

void KeyPickup::_process(double dt) {
  if (!player.get()) {
    // Retried each frame while the reference is empty, so a player that appears later is still
    // found.
    if (MapGenerator* mg = globals(*this).map_generator) player = mg->player;
  }
  PlayerCharacter* p = player.get();
  if (!is_inside_a_wall || !p) return;
  const td::Vec2 to_player = p->global_position() - global_position();
  // At 25 pixels per second, a dt of 0.02 gives a step of 0.5 pixels.
  const double step = DRIFT_SPEED * dt;
  // Never past the player: it stops on the player, who picks it up.
  if (to_player.length() <= step) set_global_position(p->global_position());
  else set_global_position(global_position() + to_player.normalized() * step);
}

}  // namespace game
