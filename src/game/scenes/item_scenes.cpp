#include "game/scenes/item_scenes.hpp"

#include <numeric>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/collision_layers.hpp"
#include "game/items/key.hpp"
#include "game/items/key_pickup.hpp"
#include "game/items/key_pickup_indicator.hpp"
#include "game/items/trap_door.hpp"

namespace game {

namespace {

namespace look = item_looks;

// Frame layout of the sheets (see assets/art/Sprites/Items/).
constexpr int KEY_DROP_FIRST = 0, KEY_DROP_COUNT = 6, KEY_GLOW_FIRST = 6, KEY_GLOW_COUNT = 4;
constexpr int DOOR_LOCKED_FIRST = 0, DOOR_LOCKED_COUNT = 2;
constexpr int DOOR_OPENING_FIRST = 2, DOOR_OPENING_COUNT = 6;
constexpr int DOOR_OPENED_FIRST = 8, DOOR_OPENED_COUNT = 4;

std::vector<int> range(int first, int count) {
  std::vector<int> v(static_cast<size_t>(count));
  std::iota(v.begin(), v.end(), first);
  return v;
}

td::Sprite* add_sprite(td::Node& owner, std::string name, std::string texture, int hframes, td::Vec2 offset = {}) {
  auto* s = owner.make_child<td::Sprite>(std::move(name), std::move(texture));
  s->hframes = hframes;
  s->offset = offset;
  return s;
}

// The key's look, shared by both keys: the fall with its bounce, then a steady glint.
template <class K>
void key_look(K& key) {
  key.shape = td::Shape2D::circle(look::KEY_RADIUS);
  key.collision_layer = layers::PICKUP;
  key.collision_mask = layers::PLAYER | layers::WALL | layers::MERCHANT;
  key.monitorable = false;
  add_sprite(key, "Shadow", "Sprites/Items/KeyShadow.png", 1, {0, 6})->modulate.a = look::SHADOW_ALPHA;
  td::Sprite* sprite = add_sprite(key, "Sprite", "Sprites/Items/Key.png", KEY_DROP_COUNT + KEY_GLOW_COUNT, {0, -4});
  auto* ap = sprite->make_child<td::AnimationPlayer>("AnimationPlayer");
  td::AnimationClip& drop = ap->add_clip("Drop", look::KEY_DROP_FRAME * KEY_DROP_COUNT, false);
  drop.frame_sequence("", look::KEY_DROP_FRAME, range(KEY_DROP_FIRST, KEY_DROP_COUNT));
  td::Ref<K> self(&key);
  drop.call(0.0, [self] {
    if (K* k = self.get()) k->play_drop_sound();
  });
  ap->add_clip("Standard", look::KEY_GLOW_FRAME * KEY_GLOW_COUNT, true)
      .frame_sequence("", look::KEY_GLOW_FRAME, range(KEY_GLOW_FIRST, KEY_GLOW_COUNT));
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
  key->body_entered.connect(raw, [raw](td::Node* b) { raw->_on_Key_body_entered(b); });
  return key;
}

}  // namespace

std::unique_ptr<TrapDoor> make_trap_door() {
  auto door = std::make_unique<TrapDoor>();
  door->shape = td::Shape2D::circle(look::DOOR_RADIUS);
  door->collision_layer = 0;
  door->collision_mask = layers::PLAYER | layers::ENEMY | layers::ALLY;
  door->monitorable = false;
  add_sprite(*door, "Sprite", "Sprites/Items/TrapDoor.png", DOOR_OPENED_FIRST + DOOR_OPENED_COUNT);
  td::Sprite* text = add_sprite(*door, "TextSprite", "Sprites/Items/TrapDoorText.png", 2);
  text->position = {0, -30};
  text->z_index = look::OVERLAY_Z;
  td::Sprite* bar = add_sprite(*door, "BackgroundBar", "Sprites/Items/TrapDoorBar.png", 1);
  bar->position = {0, -30};
  bar->z_index = look::OVERLAY_Z;
  bar->visible = false;
  add_sprite(*bar, "Fill", "Sprites/Items/TrapDoorBarFill.png", 1)->scale = {0.0, 1.0};
  door->make_child<td::Timer>("EndGameTimer", TrapDoor::VICTORY_FADE_TIME, true);

  auto* ap = door->make_child<td::AnimationPlayer>("AnimationPlayer");
  td::AnimationClip& locked = ap->add_clip("Locked", look::DOOR_LOCKED_FRAME * DOOR_LOCKED_COUNT, true);
  locked.frame_sequence("Sprite", look::DOOR_LOCKED_FRAME, range(DOOR_LOCKED_FIRST, DOOR_LOCKED_COUNT));
  locked.frame_sequence("TextSprite", look::DOOR_LOCKED_FRAME, {0, 1});
  td::AnimationClip& opening = ap->add_clip("Opening", look::DOOR_OPENING_FRAME * DOOR_OPENING_COUNT, false);
  opening.frame_sequence("Sprite", look::DOOR_OPENING_FRAME, range(DOOR_OPENING_FIRST, DOOR_OPENING_COUNT));
  TrapDoor* raw = door.get();
  td::Ref<TrapDoor> self(raw);
  opening.call(0.0, [self] {
    if (TrapDoor* d = self.get()) d->play_chain_sound();
  });
  ap->add_clip("Opened", look::DOOR_PULSE_FRAME * DOOR_OPENED_COUNT, true)
      .frame_sequence("Sprite", look::DOOR_PULSE_FRAME, range(DOOR_OPENED_FIRST, DOOR_OPENED_COUNT));
  ap->autoplay = "Locked";
  return door;
}

std::unique_ptr<KeyPickupIndicator> make_key_pickup_indicator() {
  auto indicator = std::make_unique<KeyPickupIndicator>();
  indicator->texture_path = "Sprites/Items/KeyPickupIndicator.png";
  indicator->hframes = 2;
  indicator->z_index = look::OVERLAY_Z;
  auto* arrow = indicator->make_child<td::Sprite>("Arrow", "Sprites/Items/KeyPickupIndicatorArrow.png");
  arrow->hframes = 2;
  arrow->offset = {11, 0};  // drawn beyond the key icon, on the side it points to
  auto* ap = indicator->make_child<td::AnimationPlayer>("AnimationPlayer");
  td::AnimationClip& clip = ap->add_clip("Default", look::INDICATOR_FRAME * 2, true);
  clip.frame_sequence("", look::INDICATOR_FRAME, {0, 1});
  clip.frame_sequence("Arrow", look::INDICATOR_FRAME, {0, 1});
  return indicator;
}

void register_item_scenes(td::SceneLibrary& library) {
  library.add(item_scene_paths::KEY_PICKUP, [] { return make_key_pickup(); });
  library.add(item_scene_paths::KEY, [] { return make_key(); });
  library.add(item_scene_paths::KEY_PICKUP_INDICATOR, [] { return std::unique_ptr<td::Node>(make_key_pickup_indicator()); });
  library.add(item_scene_paths::TRAP_DOOR, [] { return std::unique_ptr<td::Node>(make_trap_door()); });
}

}  // namespace game
