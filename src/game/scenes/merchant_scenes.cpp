/*
 * Builds the camel shop and the dealer: a solid body for the merchant, with areas around it that
 * sense the player. Small helpers make the repeated pieces, namely sensing areas, hidden bars,
 * hidden labels and animated pictures. A bar or label mostly hangs under the area it belongs to,
 * so it is placed relative to that area and moves with it. Much of this starts hidden, to be
 * revealed during play.
 */
#include "game/scenes/merchant_scenes.hpp"

#include <memory>
#include <string>

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/label.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/collision_layers.hpp"
#include "game/data/merchant_goods.hpp"
#include "game/data/merchant_looks.hpp"
#include "game/hud/hud_text_plate.hpp"
#include "game/merchants/camel_shop.hpp"
#include "game/merchants/dealer.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

namespace {

namespace look = merchant_looks;
using scene_parts::add_clips;
using scene_parts::add_sprite;

// A hidden label on its own ink plate, over everything in the level, centred on `at`.
td::Label* add_shop_label(td::Node& owner, std::string name, td::Vec2 at) {
  auto* l = owner.make_child<td::Label>(std::move(name));
  l->position = at;
  l->align = td::Label::Align::Center;
  l->color = look::LABEL_COLOUR;
  l->shadow = true;
  l->z_index = look::OVERLAY_Z;
  l->visible = false;
  // The plate is a child of the label, so it stays hidden until the label is shown.
  l->make_child<HudTextPlate>();
  return l;
}

// An area that hears the player's body only.
td::Area2D* player_area(td::Node& owner, std::string name, td::Vec2 at, td::Vec2 size) {
  auto* a = owner.make_child<td::Area2D>(std::move(name));
  a->position = at;
  a->shape = td::Shape2D::rect(size);
  a->collision_layer = 0;
  a->collision_mask = layers::PLAYER;
  a->monitorable = false;
  return a;
}

// A hidden hold-to-confirm bar with its empty fill, over everything.
void add_bar(td::Node& owner, std::string name, td::Vec2 at) {
  td::Sprite* bar = add_sprite(owner, std::move(name), look::BAR_SHEET);
  bar->position = at;
  bar->z_index = look::OVERLAY_Z;
  bar->visible = false;
  // The fill starts with no width at x scale 0; a scale of 1 fills the bar. Its y scale stays at 1
  // so that it keeps its height.
  add_sprite(*bar, "Fill", look::BAR_FILL_SHEET)->scale = {0.0, 1.0};
}

// Starts its clip by itself through autoplay, taking the name from the clip data so that the two
// cannot differ. The sprite is returned so that a caller can hide it, as is done for the portals.
td::Sprite* looping_picture(td::Node& owner, std::string name, const SheetLook& sheet, const ClipFrames& clip) {
  td::Sprite* s = add_sprite(owner, std::move(name), sheet);
  auto* ap = s->make_child<td::AnimationPlayer>("AnimationPlayer");
  scene_parts::add_clip(*ap, clip);
  ap->autoplay = std::string(clip.clip);
  return s;
}

template <class M>
void solid_merchant(M& m, td::Vec2 size, td::Vec2 offset) {
  m.shape = td::Shape2D::rect(size, offset);
  // The body can be met by whatever has MERCHANT in its mask, such as the keys, but with a mask of
  // 0 it looks for nothing itself.
  m.collision_layer = layers::MERCHANT;
  m.collision_mask = 0;
}

std::unique_ptr<td::Node> make_camel_shop() {
  auto shop = std::make_unique<CamelShop>();
  solid_merchant(*shop, look::CAMEL_BODY_SIZE, look::CAMEL_BODY_OFFSET);

  td::Area2D* desert = player_area(*shop, "DesertArea", look::DESERT_AREA_AT, look::SECRET_AREA_SIZE);
  // The portal is hidden, not left out: its picture and clip are in place and it takes just the
  // visible flag to show it.
  looping_picture(*desert, "Portal", look::DESERT_PORTAL_SHEET, look::PORTAL_CLIP)->visible = false;
  add_bar(*desert, "DesertBar", look::BAR_AT);

  td::Sprite* camel = add_sprite(*shop, "camel", look::CAMEL_SHEET);
  add_clips(*camel->make_child<td::AnimationPlayer>("AnimationPlayer"), look::CAMEL_CLIPS);

  // Counted from 1 to give the names "Carpet1" and "Carpet2". The item and its price hang on the
  // rug sprite and follow it, while the bar and the goods label hang on the area and stay put if
  // the rug moves.
  for (int i = 1; i <= 2; ++i) {
    td::Area2D* carpet = player_area(*shop, "Carpet" + std::to_string(i), i == 1 ? look::CARPET_1_AT : look::CARPET_2_AT,
                                     look::CARPET_AREA_SIZE);
    td::Sprite* rug = add_sprite(*carpet, "CarpetSprite", look::CARPET_SHEET);
    add_clips(*rug->make_child<td::AnimationPlayer>("AnimationPlayer"), look::CARPET_CLIPS);
    // Made without a picture, as the price below is made without text; both depend on what is for
    // sale.
    rug->make_child<td::Sprite>("ItemSprite")->position = look::ITEM_AT;
    auto* price = rug->make_child<td::Label>("Price");
    price->position = look::PRICE_AT;
    price->align = td::Label::Align::Center;
    price->color = look::PRICE_COLOUR;
    price->shadow = true;
    add_bar(*carpet, "BackgroundBar", look::BAR_AT);
    add_shop_label(*carpet, "GoodLabel", look::GOOD_LABEL_AT);
  }
  shop->make_child<td::Timer>("TimerToPlaySound", 1.0, true);
  shop->make_child<td::Timer>("TimerToStartDesertDialogue", 1.0, true);
  return shop;
}

std::unique_ptr<td::Node> make_dealer() {
  auto dealer = std::make_unique<Dealer>();
  solid_merchant(*dealer, look::DEALER_BODY_SIZE, look::DEALER_BODY_OFFSET);

  td::Area2D* trigger = player_area(*dealer, "Trigger", look::TRIGGER_AT, look::TRIGGER_SIZE);
  // Unlike the portals, the circle is left visible from the start.
  looping_picture(*trigger, "Circle", look::DEAL_CIRCLE_SHEET, look::DEAL_CIRCLE_CLIP);
  // The deal's text is fixed here, while the labels of the carpets start out blank.
  add_shop_label(*trigger, "DealLabel", look::DEAL_LABEL_AT)->text = std::string(merchant_goods::DEAL_TEXT);
  td::Area2D* depths = player_area(*dealer, "DepthsArea", look::DEPTHS_AREA_AT, look::SECRET_AREA_SIZE);
  looping_picture(*depths, "Portal", look::DEPTHS_PORTAL_SHEET, look::PORTAL_CLIP)->visible = false;
  add_bar(*depths, "DepthsBar", look::BAR_AT);

  td::Sprite* figure = add_sprite(*dealer, "Sprite", look::DEALER_SHEET);
  add_clips(*figure->make_child<td::AnimationPlayer>("AnimationPlayer"), look::DEALER_CLIPS);
  // This bar hangs on the dealer itself, not on the trigger area, so its position counts from the
  // dealer.
  add_bar(*dealer, "BackgroundBar", look::DEAL_BAR_AT);
  // The four timers are set up alike and differ in name alone, so a name changed here must also
  // change wherever that timer is looked up.
  for (const char* t : {"TimerToPlaySound", "TimerToTakeDamage", "TimerToDropChest", "TimerToStartDepthsDialogue"})
    dealer->make_child<td::Timer>(t, 1.0, true);
  return dealer;
}

}  // namespace

// The library receives builders rather than finished nodes, and a call to one makes a new merchant
// with areas, bars and timers of its own.
void register_merchant_scenes(td::SceneLibrary& library) {
  library.add(merchant_scene_paths::CAMEL_SHOP, [] { return make_camel_shop(); });
  library.add(merchant_scene_paths::DEALER, [] { return make_dealer(); });
}

}  // namespace game
