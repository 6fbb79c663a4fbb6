/*
 * Makes six kinds of pickup from one template: the type parameter brings the behaviour, a Sheet
 * row brings the picture and timing, and a mask says what the pickup hears besides the player. The
 * library stores a small lambda for each scene path, and build runs when that lambda is called.
 * Adding a pickup takes a Sheet row, a path and a line in the registration.
 */
#include "game/scenes/pickup_scenes.hpp"

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "game/data/collision_layers.hpp"
#include "game/items/coin_pickup.hpp"
#include "game/items/embryo_pickup.hpp"
#include "game/items/heart_pickup.hpp"
#include "game/items/mana_potion_pickup.hpp"
#include "game/items/power_up_pickup.hpp"
#include "game/items/sack_of_coins_pickup.hpp"

namespace game {

namespace {

namespace look = pickup_looks;

// One row per pickup. frames must equal the number of pictures side by side in the texture, since
// it sets both the slicing and the clip's length.
struct Sheet {
  const char* texture;
  int frames;
  double frame_time;
  // A key matched by its spelling: whoever plays the heart's clip must ask for "Stantand", the
  // others for "Standard".
  const char* clip;
  double lift;  // how far above its shadow the picture sits
};

// Frame counts as the art script writes them (assets/art/Sprites/Items/make_pickup_art.py).
constexpr Sheet HEART_SHEET{"Sprites/Items/HeartPickup.png", 4, look::HEART_FRAME, "Stantand", 4.0};
// Six frames of 0.09 s make one turn last 0.54 s.
constexpr Sheet COIN_SHEET{"Sprites/Items/CoinPickup.png", 6, look::COIN_FRAME, "Standard", 3.0};
constexpr Sheet CHEST_SHEET{"Sprites/Items/PowerUpPickup.png", 4, look::CHEST_FRAME, "Standard", 4.0};
constexpr Sheet POTION_SHEET{"Sprites/Items/ManaPotionPickup.png", 4, look::POTION_FRAME, "Standard", 5.0};
constexpr Sheet SACK_SHEET{"Sprites/Items/SackOFCoinsPickup.png", 4, look::SACK_FRAME, "Standard", 4.0};
constexpr Sheet EMBRYO_SHEET{"Sprites/Items/EmbryoPickup.png", 4, look::EMBRYO_FRAME, "Standard", 4.0};

// P has to be a node with the shape, layer and mask fields of an area, as they are set on it
// directly.
template <class P>
std::unique_ptr<td::Node> build(const Sheet& sheet, uint32_t extra_mask) {
  auto item = std::make_unique<P>();
  item->shape = td::Shape2D::circle(look::RADIUS);
  item->collision_layer = layers::PICKUP;
  // The player is in the mask whatever the caller passes, so an extra_mask of 0 still leaves a
  // pickup that can be taken.
  item->collision_mask = layers::PLAYER | extra_mask;
  item->monitorable = false;
  auto* shadow = item->template make_child<td::Sprite>("Shadow", "Sprites/Items/KeyShadow.png");
  shadow->offset = {0, 6};
  shadow->modulate.a = look::SHADOW_ALPHA;
  auto* sprite = item->template make_child<td::Sprite>("Sprite", sheet.texture);
  sprite->hframes = sheet.frames;
  // Negative y is up. With a lift of 4 the picture is offset to -4 and the shadow to 6, which puts
  // their offsets 10 apart.
  sprite->offset = {0, -sheet.lift};
  auto* ap = sprite->template make_child<td::AnimationPlayer>("AnimationPlayer");
  // Frame numbers 0 to frames - 1, played left to right and looped.
  std::vector<int> frames(static_cast<size_t>(sheet.frames));
  std::iota(frames.begin(), frames.end(), 0);
  ap->add_clip(sheet.clip, sheet.frame_time * sheet.frames, true).frame_sequence("", sheet.frame_time, frames);
  return item;
}

}  // namespace

void register_pickup_scenes(td::SceneLibrary& library) {
  // Hearts, coins and embryos hear the merchants' bodies too, to creep out of them.
  const uint32_t walls_and_merchants = layers::WALL | layers::MERCHANT;
  // The mask is captured by value because the lambda runs after this function has returned.
  library.add(pickup_scene_paths::HEART, [=] { return build<HeartPickup>(HEART_SHEET, walls_and_merchants); });
  library.add(pickup_scene_paths::COIN, [=] { return build<CoinPickup>(COIN_SHEET, walls_and_merchants); });
  library.add(pickup_scene_paths::EMBRYO, [=] { return build<EmbryoPickup>(EMBRYO_SHEET, walls_and_merchants); });
  library.add(pickup_scene_paths::POWER_UP, [] { return build<PowerUpPickup>(CHEST_SHEET, layers::WALL); });
  library.add(pickup_scene_paths::MANA_POTION, [] { return build<ManaPotionPickup>(POTION_SHEET, layers::WALL); });
  // With no extra layer the sack hears the player alone.
  library.add(pickup_scene_paths::SACK_OF_COINS, [] { return build<SackOFCoinsPickup>(SACK_SHEET, 0); });
}

}  // namespace game
