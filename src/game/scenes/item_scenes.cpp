/*
 * Builds the two keys, the trap door and the arrow indicator, with their collision circles,
 * sprites, clips and sound callbacks. Both keys pass through one template, so a change of look or
 * collision there reaches the two at once. The trap door and the indicator can also be built
 * directly as their own types, and registration wraps those same builders to return plain nodes.
 */
#include "game/scenes/item_scenes.hpp"

#include <string>

#include "engine/animation_player.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/clip_frames.hpp"
#include "game/data/collision_layers.hpp"
#include "game/items/key.hpp"
#include "game/items/key_pickup.hpp"
#include "game/items/key_pickup_indicator.hpp"
#include "game/items/trap_door.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

namespace {

namespace look = item_looks;
namespace frames = clip_frames;
using scene_parts::add_clips;
using scene_parts::add_sprite;

// The key's look, shared by both keys: the fall with its bounce, then a steady glint.
template <class K>
void key_look(K& key) {
  key.shape = td::Shape2D::circle(look::KEY_RADIUS);
  key.collision_layer = layers::PICKUP;
  key.collision_mask = layers::PLAYER | layers::WALL | layers::MERCHANT;
  key.monitorable = false;
  add_sprite(key, "Shadow", frames::KEY_SHADOW_SHEET)->modulate.a = look::SHADOW_ALPHA;
  td::Sprite* sprite = add_sprite(key, "Sprite", frames::KEY_SHEET);
  auto* ap = sprite->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_clips(*ap, frames::KEY_CLIPS);
  // Typed on K so that the callback reaches the drop sound of whichever key class is being built.
  td::Ref<K> self(&key);
  // The clip is looked up by name, so KEY_CLIPS must be added first and must contain "Drop".
  ap->clips["Drop"].call(0.0, [self] {
    if (K* k = self.get()) k->play_drop_sound();
  });
}

std::unique_ptr<td::Node> make_key_pickup() {
  auto key = std::make_unique<KeyPickup>();
  key_look(*key);
  return key;
}

std::unique_ptr<td::Node> make_key() {
  auto key = std::make_unique<Key>();
  key_look(*key);
  Key* raw = key.get();
  // The signal is a member of the key it calls, so the raw pointer in the handler lives as long as
  // the signal does. The key pickup gets no such connection here.
  key->body_entered.connect(raw, [raw](td::Node* b) { raw->_on_Key_body_entered(b); });
  return key;
}

}  // namespace

std::unique_ptr<TrapDoor> make_trap_door() {
  auto door = std::make_unique<TrapDoor>();
  door->shape = td::Shape2D::circle(look::DOOR_RADIUS);
  // The door senses players, enemies and allies but sits on no layer itself, so a mask cannot pick
  // it out.
  door->collision_layer = 0;
  door->collision_mask = layers::PLAYER | layers::ENEMY | layers::ALLY;
  door->monitorable = false;
  add_sprite(*door, "Sprite", frames::TRAP_DOOR_SHEET);
  td::Sprite* text = add_sprite(*door, "TextSprite", frames::TRAP_DOOR_TEXT_SHEET);
  text->position = {0, -30};
  text->z_index = look::OVERLAY_Z;
  td::Sprite* bar = add_sprite(*door, "BackgroundBar", frames::TRAP_DOOR_BAR_SHEET);
  bar->position = {0, -30};
  bar->z_index = look::OVERLAY_Z;
  bar->visible = false;
  // An x scale of 0 makes the bar start empty, and 1 is its full width. As a child of the bar, the
  // fill is hidden and shown with it.
  add_sprite(*bar, "Fill", frames::TRAP_DOOR_BAR_FILL_SHEET)->scale = {0.0, 1.0};
  door->make_child<td::Timer>("EndGameTimer", TrapDoor::VICTORY_FADE_TIME, true);

  // This player hangs on the door rather than on a sprite, so its tracks have to name their
  // targets. "Locked" gets a second track for the sign, which keeps hatch and sign on the same
  // clock.
  auto* ap = door->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_clips(*ap, frames::TRAP_DOOR_CLIPS, "Sprite");
  scene_parts::add_track(ap->clips["Locked"], frames::TRAP_DOOR_TEXT_LOCKED, "TextSprite");
  td::Ref<TrapDoor> self(door.get());
  ap->clips["Opening"].call(0.0, [self] {
    if (TrapDoor* d = self.get()) d->play_chain_sound();
  });
  // A new door starts out locked.
  ap->autoplay = "Locked";
  return door;
}

std::unique_ptr<KeyPickupIndicator> make_key_pickup_indicator() {
  auto indicator = std::make_unique<KeyPickupIndicator>();
  indicator->texture_path = std::string(frames::INDICATOR_SHEET.texture);
  indicator->hframes = frames::INDICATOR_SHEET.hframes;
  indicator->z_index = look::OVERLAY_Z;
  add_sprite(*indicator, "Arrow", frames::INDICATOR_ARROW_SHEET);
  auto* ap = indicator->make_child<td::AnimationPlayer>("AnimationPlayer");
  // The same frames are laid on the clip twice, once for the indicator's own picture and once for
  // the arrow, so the two change together.
  scene_parts::add_track(scene_parts::add_clip(*ap, frames::INDICATOR_CLIP), frames::INDICATOR_CLIP, "Arrow");
  return indicator;
}

void register_item_scenes(td::SceneLibrary& library) {
  library.add(item_scene_paths::KEY_PICKUP, [] { return make_key_pickup(); });
  library.add(item_scene_paths::KEY, [] { return make_key(); });
  // The explicit conversion gives the lambda a base pointer as its return type, matching the other
  // builders.
  library.add(item_scene_paths::KEY_PICKUP_INDICATOR, [] { return std::unique_ptr<td::Node>(make_key_pickup_indicator()); });
  library.add(item_scene_paths::TRAP_DOOR, [] { return std::unique_ptr<td::Node>(make_trap_door()); });
}

}  // namespace game
