/*
 * Sets the player's has_key flag on touch, drops its own entry from the map generator's list and
 * queues itself for deletion. Its clips run from "Drop" into "Standard".
 */
#include "game/items/key.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

Key::Key() : td::Area2D("Key") {}

void Key::_ready() {
  animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
  if (td::AnimationPlayer* ap = animation_player.get()) {
    // Connected before "Drop" starts, so the end of that clip leads into "Standard".
    ap->animation_finished.connect(this, [ap](const std::string&) { ap->play("Standard"); });
    ap->play("Drop");
  }
}

void Key::play_drop_sound() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_key_drop();
}

void Key::_on_Key_body_entered(td::Node* body) {
  auto* p = dynamic_cast<PlayerCharacter*>(body);
  // A key already queued for deletion ignores further contacts, so pickup runs once.
  if (!p || is_queued_for_deletion()) return;
  p->has_key = true;
  if (AudioManager* am = globals(*this).audio_manager) am->play_key_pickup();
  if (MapGenerator* mg = globals(*this).map_generator) {
    const td::ObjectId me = handle();
    // Entries are matched by object id, so other pickups keep theirs.
    std::erase_if(mg->pickup_references, [me](const td::Ref<td::Node>& r) { return r.id() == me; });
  }
  queue_free();
}

}  // namespace game
