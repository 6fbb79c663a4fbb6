/*
 * Runs a shop with two goods and a hidden passage, driven by timers, area signals and a per-frame
 * step. When ready it finds its nodes, connects the signals, plays the arrival and picks two
 * different goods with the player's coins in mind. The area handlers only set flags; _process
 * reads them, steps the bars and, when one is full, sells a good or loads the desert level.
 * Purchases add to the run's spending, which _process compares with the threshold before it starts
 * the timer for the desert offer.
 */
#include "game/merchants/camel_shop.hpp"

#include <array>

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/merchant_goods.hpp"
#include "game/data/merchant_looks.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/merchants/merchant_parts.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace {

namespace goods = merchant_goods;
namespace look = merchant_looks;
namespace parts = merchant_parts;

const std::string GREETING = "do you want to buy anything?";

// Plays "Spawn" on a picture and "Standard" once it has ended.
void spawn_then_stand(td::Node* picture) {
  // A null picture or one without an animation player is skipped, so a missing node only loses its
  // animation.
  auto* ap = picture ? picture->get_node_as<td::AnimationPlayer>("AnimationPlayer") : nullptr;
  if (!ap) return;
  td::Ref<td::AnimationPlayer> self(ap);
  // The clip name is checked because the signal can also report other clips; without it an ending
  // of "Standard" would start it again. The callback goes through a Ref, which it tests before
  // use.
  ap->animation_finished.connect(ap, [self](const std::string& clip) {
    if (td::AnimationPlayer* a = self.get(); a && clip == "Spawn") a->play("Standard");
  });
  ap->play("Spawn");
}

}  // namespace

CamelShop::CamelShop()
    : td::StaticBody2D("CamelShop"),
      heart_scene(goods::GOODS[goods::HEART_ID].scene),
      power_up_scene(goods::GOODS[goods::POWER_UP_ID].scene),
      mana_potion_scene(goods::GOODS[goods::MANA_POTION_ID].scene),
      embryo_scene(goods::GOODS[goods::EMBRYO_ID].scene),
      heart_sprite(goods::GOODS[goods::HEART_ID].picture),
      power_up_sprite(goods::GOODS[goods::POWER_UP_ID].picture),
      mana_potion_sprite(goods::GOODS[goods::MANA_POTION_ID].picture),
      embryo_sprite(goods::GOODS[goods::EMBRYO_ID].picture),
      heart_price(goods::HEART_PRICE),
      power_up_price(goods::POWER_UP_PRICE),
      mana_potion_price(goods::MANA_POTION_PRICE),
      embryo_price(goods::EMBRYO_PRICE) {}

// An id outside the four goods is reported on the console and falls back to the heart, so the
// caller still gets a scene to instance.
std::string CamelShop::get_scene_based_on_id(int id) const {
  switch (id) {
    case goods::HEART_ID: return heart_scene;
    case goods::POWER_UP_ID: return power_up_scene;
    case goods::MANA_POTION_ID: return mana_potion_scene;
    case goods::EMBRYO_ID: return embryo_scene;
    default: break;
  }
  console_error("ERRO: get_scene_based_on_id chegou ao final e não retornou ainda, vai retornar a cena do coracao...");
  return heart_scene;
}

SheetLook CamelShop::get_sprite_based_on_id(int id) const {
  switch (id) {
    case goods::HEART_ID: return heart_sprite;
    case goods::POWER_UP_ID: return power_up_sprite;
    case goods::MANA_POTION_ID: return mana_potion_sprite;
    case goods::EMBRYO_ID: return embryo_sprite;
    default: break;
  }
  console_error("ERRO: get_sprite_based_on_id chegou ao final e não retornou ainda, vai retornar um sprite de coracao...");
  return heart_sprite;
}

int CamelShop::get_price_based_on_id(int id) const {
  switch (id) {
    case goods::HEART_ID: return heart_price;
    case goods::POWER_UP_ID: return power_up_price;
    case goods::MANA_POTION_ID: return mana_potion_price;
    case goods::EMBRYO_ID: return embryo_price;
    default: return -1;
  }
}

void CamelShop::console_error(const std::string& line) const {
  if (td::SceneTree* tree = get_tree()) tree->console.printerr(line);
}

// Gives null for a missing player and a dead one alike, so callers need a single test before they
// speak or sell.
PlayerCharacter* CamelShop::living_player() const {
  PlayerCharacter* p = player.get();
  return p && !p->is_dead ? p : nullptr;
}

// Node names count from 1 and the array from 0: carpets_[0] holds the parts of "Carpet1". This has
// to run before _ready connects the signals and before arrive, as both work through these
// references.
void CamelShop::bind_children() {
  for (int i = 0; i < 2; ++i) {
    const std::string n = "Carpet" + std::to_string(i + 1);
    Carpet& c = carpets_[i];
    c.area = get_node_as<td::Area2D>(n);
    c.sprite = get_node_as<td::Sprite>(n + "/CarpetSprite");
    c.item_sprite = get_node_as<td::Sprite>(n + "/CarpetSprite/ItemSprite");
    c.price = get_node_as<td::Label>(n + "/CarpetSprite/Price");
    c.good_label = get_node_as<td::Label>(n + "/GoodLabel");
    c.bar = get_node_as<td::Node2D>(n + "/BackgroundBar");
    c.fill = get_node_as<td::Node2D>(n + "/BackgroundBar/Fill");
  }
  desert_bar_ = get_node_as<td::Node2D>("DesertArea/DesertBar");
  desert_fill_ = get_node_as<td::Node2D>("DesertArea/DesertBar/Fill");
  desert_portal_ = get_node_as<td::Node2D>("DesertArea/Portal");
  timer_to_play_sound_ = get_node_as<td::Timer>("TimerToPlaySound");
  timer_to_start_desert_dialogue_ = get_node_as<td::Timer>("TimerToStartDesertDialogue");
}

void CamelShop::_ready() {
  bind_children();
  if (MapGenerator* mg = globals(*this).map_generator) player = mg->player;
  for (int i = 0; i < 2; ++i) {
    if (td::Area2D* a = carpets_[i].area.get()) {
      // The index is captured by value, as the loop variable is gone when the signal fires; the
      // handlers take the carpet's number, 1 or 2.
      a->body_entered.connect(this, [this, i](td::Node* b) { _on_Carpet_body_entered(i + 1, b); });
      a->body_exited.connect(this, [this, i](td::Node* b) { _on_Carpet_body_exited(i + 1, b); });
    }
  }
  if (auto* area = get_node_as<td::Area2D>("DesertArea")) {
    area->body_entered.connect(this, [this](td::Node* b) { _on_DesertArea_body_entered(b); });
    area->body_exited.connect(this, [this](td::Node* b) { _on_DesertArea_body_exited(b); });
  }
  if (td::Timer* t = timer_to_play_sound_.get()) t->timeout.connect(this, [this] { _on_TimerToPlaySound_timeout(); });
  if (td::Timer* t = timer_to_start_desert_dialogue_.get())
    t->timeout.connect(this, [this] { _on_TimerToStartDesertDialogue_timeout(); });
  arrive();
}

void CamelShop::arrive() {
  spawn_then_stand(get_node("camel"));
  for (Carpet& c : carpets_) spawn_then_stand(c.sprite.get());
  if (td::Timer* t = timer_to_play_sound_.get()) t->start(TIME_TO_GREET);

  td::SceneTree* tree = get_tree();
  // The puff becomes a child of the shop, like the camel and the carpets, so their local position
  // can be copied as it is. On an early return the unique_ptr frees the unused instance.
  auto puff = [&](const std::string& scene, const td::Node2D* at) {
    std::unique_ptr<td::Node> p = tree->scenes.instance(scene);
    auto* p2 = dynamic_cast<td::Node2D*>(p.get());
    if (!p2 || !at) return;
    p2->position = at->position;
    add_child_deferred(std::move(p));
  };
  puff(boss_death_particles, get_node_as<td::Node2D>("camel"));
  for (Carpet& c : carpets_) puff(death_particles, c.area.get());
  choose_goods();
}

// The first good is a mana potion when the coins do not reach the heart's price, the second a
// heart when they do not reach the power-up's; otherwise each is drawn at random. With too few
// coins for either, the pair is always mana potion and heart. If both come out the same, the
// second is drawn again from all goods until it differs. A missing player counts as 0 coins.
void CamelShop::choose_goods() {
  td::SceneTree* tree = get_tree();
  const PlayerCharacter* p = player.get();
  const int coins = p ? p->amount_of_coins : 0;
  auto any_good = [tree] { return static_cast<int>(tree->rng.randi_mod(goods::AMOUNT_OF_GOODS)); };
  item_1_id = coins < heart_price ? goods::MANA_POTION_ID : any_good();
  item_2_id = coins < power_up_price ? goods::HEART_ID : any_good();
  while (item_2_id == item_1_id) item_2_id = any_good();
  show_good(carpets_[0], item_1_id);
  show_good(carpets_[1], item_2_id);
}

void CamelShop::show_good(Carpet& c, int id) {
  if (td::Sprite* s = c.item_sprite.get()) {
    const SheetLook look = get_sprite_based_on_id(id);
    s->set_texture(look.texture);
    s->hframes = look.hframes;
    s->vframes = look.vframes;
    s->frame = 0;
    s->visible = true;
  }
  if (td::Label* l = c.price.get()) l->text = std::to_string(get_price_based_on_id(id));
}

void CamelShop::_on_TimerToPlaySound_timeout() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_camel_sound();
  if (PlayerCharacter* p = living_player()) parts::speak(*p, *this, GREETING, goods::GREETING_SECONDS);
  // Set even when no living player heard the greeting; _process waits for it before it considers
  // the desert offer.
  has_camel_said_first_dialogue = true;
}

void CamelShop::_on_TimerToStartDesertDialogue_timeout() {
  if (AudioManager* am = globals(*this).audio_manager) am->play_camel_sound();
  if (PlayerCharacter* p = living_player())
    parts::speak(*p, *this, std::string(goods::SECRET_PLACE_TEXT), goods::OFFER_SECONDS);
  // From here the portal shows and a step into the area counts, whether or not a living player was
  // there to hear the offer.
  is_desert_area_active = true;
}

void CamelShop::_on_Carpet_body_entered(int carpet, td::Node* body) {
  if (!dynamic_cast<PlayerCharacter*>(body)) return;
  (carpet == 1 ? is_player_on_carpet_1 : is_player_on_carpet_2) = true;
}

void CamelShop::_on_Carpet_body_exited(int carpet, td::Node* body) {
  if (!dynamic_cast<PlayerCharacter*>(body)) return;
  (carpet == 1 ? is_player_on_carpet_1 : is_player_on_carpet_2) = false;
}

void CamelShop::_on_DesertArea_body_entered(td::Node* body) {
  if (!dynamic_cast<PlayerCharacter*>(body)) return;
  // Only a step into an area already on offer counts: standing there when it opens does not.
  if (is_desert_area_active) is_player_on_desert_area = true;
}

void CamelShop::_on_DesertArea_body_exited(td::Node* body) {
  if (dynamic_cast<PlayerCharacter*>(body)) is_player_on_desert_area = false;
}

void CamelShop::show_labels(const PlayerCharacter* p, const std::array<bool, 2>& bought, const std::array<int, 2>& item) {
  // Only the carpet nearest the player speaks, so the two labels never meet between them.
  int nearest = -1;
  // The reach is the starting best, so a carpet farther away never wins, and nearest stays -1 and
  // hides both labels if neither qualifies. On a tie the second carpet wins. Bought carpets are
  // passed over, so the other may speak even when it is farther.
  double best = goods::LABEL_REACH;
  for (int i = 0; i < 2; ++i) {
    const td::Area2D* a = carpets_[i].area.get();
    if (!p || !a || bought[static_cast<size_t>(i)]) continue;
    const double d = (p->global_position() - a->global_position()).length();
    if (d <= best) {
      best = d;
      nearest = i;
    }
  }
  for (int i = 0; i < 2; ++i) {
    const int price = get_price_based_on_id(item[static_cast<size_t>(i)]);
    const bool too_dear = p && p->amount_of_coins < price;
    const td::Color colour = too_dear ? look::TOO_DEAR_COLOUR : look::PRICE_COLOUR;
    if (td::Label* l = carpets_[i].price.get()) l->color = colour;
    td::Label* label = carpets_[i].good_label.get();
    if (!label) continue;
    label->visible = i == nearest;
    const int id = item[static_cast<size_t>(i)];
    const std::string_view name = id >= 0 && id < goods::AMOUNT_OF_GOODS ? goods::GOODS[static_cast<size_t>(id)].name : "";
    label->text = std::string(name) + ": " + std::to_string(price) + (price == 1 ? " coin" : " coins");
    label->color = too_dear ? look::TOO_DEAR_COLOUR : look::LABEL_COLOUR;
  }
}

void CamelShop::_process(double dt) {
  PlayerCharacter* p = living_player();
  // Looked up again on each frame without a living player, so one that the map generator receives
  // after _ready is still found.
  if (!p && get_tree()) {
    if (MapGenerator* mg = globals(*this).map_generator) player = mg->player;
    p = living_player();
  }
  const bool camera_away = parts::camera_is_away(p);

  // The flag lets this start the timer once; without it the start would be repeated on each frame
  // that meets the conditions. Spending of 65 is not enough, but a purchase for 5 brings it to 70
  // and lets a later frame through. p is tested before its spending is read.
  if (has_camel_said_first_dialogue && parts::dialogue_has_finished(p) && p &&
      p->amount_of_money_spent_on_this_run >= AMOUNT_OF_MONEY_NEEDED_TO_GO_TO_DESERT && !has_camel_started_desert_timer) {
    has_camel_started_desert_timer = true;
    if (td::Timer* t = timer_to_start_desert_dialogue_.get()) t->start(goods::OFFER_DELAY);
  }
  if (td::Node2D* portal = desert_portal_.get()) portal->visible = is_desert_area_active;

  const bool desert_shown = is_player_on_desert_area && !camera_away;
  // The desert bar goes first, and the return keeps the carpets from selling in the frame that
  // loads the level.
  if (parts::step_bar(desert_bar_ratio, desert_shown, true, dt, desert_bar_.get(), desert_fill_.get())) {
    if (MapGenerator* mg = globals(*this).map_generator) mg->load_desert_level();
    return;
  }

  const std::array<bool, 2> on{is_player_on_carpet_1, is_player_on_carpet_2};
  const std::array<bool, 2> bought{has_bought_item_1, has_bought_item_2};
  const std::array<int, 2> item{item_1_id, item_2_id};
  std::array<double*, 2> ratio{&carpet_1_ratio, &carpet_2_ratio};
  show_labels(p, bought, item);
  for (int i = 0; i < 2; ++i) {
    // Coins are read anew for each carpet, after a possible sale on the first: with 10 coins and
    // two goods at 6, buying the first leaves 4 and the second bar is no longer shown. Standing on
    // the desert area holds both carpet bars back.
    const bool shown = p && on[i] && p->amount_of_coins >= get_price_based_on_id(item[i]) && !bought[i] && !camera_away &&
                       !is_player_on_desert_area;
    if (parts::step_bar(*ratio[i], shown, true, dt, carpets_[i].bar.get(), carpets_[i].fill.get())) buy(i + 1);
  }
}

// Relies on _process having checked the coins and the bought flag; it takes the price without
// testing them again.
void CamelShop::buy(int carpet) {
  PlayerCharacter* p = living_player();
  if (!p) return;
  Carpet& c = carpets_[carpet - 1];
  const int id = carpet == 1 ? item_1_id : item_2_id;
  (carpet == 1 ? has_bought_item_1 : has_bought_item_2) = true;
  const int price = get_price_based_on_id(id);
  p->amount_of_coins -= price;
  p->amount_of_money_spent_on_this_run += price;

  // The good lands where its picture lay, or at the shop itself when the picture is missing.
  td::Vec2 at = global_position();
  if (td::Sprite* s = c.item_sprite.get()) {
    at = s->global_position();
    s->visible = false;
  }
  if (c.bar.get()) c.bar.get()->visible = false;
  td::SceneTree* tree = get_tree();
  std::unique_ptr<td::Node> good = tree->scenes.instance(get_scene_based_on_id(id));
  if (auto* g2 = dynamic_cast<td::Node2D*>(good.get()); g2 && get_parent()) {
    g2->position = at;
    if (MapGenerator* mg = globals(*this).map_generator) mg->pickup_references.emplace_back(g2);
    get_parent()->add_child_deferred(std::move(good));
  }
  if (AudioManager* am = globals(*this).audio_manager) am->play_drop_chest();
}

}  // namespace game
