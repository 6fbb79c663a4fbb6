// The camel shop and the dealer in a generated level: the goods and their fallbacks, buying on a
// carpet, the deal and its timeline, the bars that wait for the camera, and the secret places
// (offered once, entered by stepping in, leading to the bonus levels).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/area.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/camera/dialogue.hpp"
#include "game/camera/player_camera.hpp"
#include "game/data/merchant_goods.hpp"
#include "game/data/merchant_looks.hpp"
#include "game/items/power_up_pickup.hpp"
#include "game/merchants/camel_shop.hpp"
#include "game/merchants/dealer.hpp"
#include "support/level_fixture.hpp"

namespace game::test {
namespace {

namespace goods = merchant_goods;
// Frames in one second of game time; the waits below are counted in frames.
constexpr int SECOND = 60;

// The merchants are placed by hand instead of by the level generator, so each test controls when
// the greeting's clock starts. Most tests first let the greeting finish, because the game is
// paused and the camera is away while it lasts.
class MerchantTest : public LevelTest {
 protected:
  template <class M>
  M& bring(const char* scene, td::Ref<td::Node>& slot) {
    // The raw pointer is taken before ownership moves to the entity layer. The map's slot is
    // filled first, so the level already knows its merchant when the node enters the tree.
    std::unique_ptr<M> m = h.tree.scenes.instance_as<M>(scene);
    m->position = MapGenerator::cell_center(MapGenerator::CENTER_TILE);
    M* raw = m.get();
    slot = td::Ref<td::Node>(raw);
    world->entity_layer.get()->add_child(std::move(m));
    return *raw;
  }
  // A level whose enemies stay out of the way (the merchant is brought by hand).
  void start_quiet(int level, int coins) {
    start(level);
    // The enemies are moved far off instead of being removed, so the map's list still holds them.
    for (auto& r : map().enemy_references)
      if (auto* e = dynamic_cast<Enemy*>(r.get())) e->position = {-5000.0, -5000.0};
    player()->amount_of_coins = coins;
    // A protection time of 0, so that protection seen later in a test comes from what the test
    // does.
    player()->make_invulnerable_for(0.0);
    h.step();
  }
  CamelShop& bring_camel() { return bring<CamelShop>("Scenes/CamelShop", map().camel_instance_reference); }
  Dealer& bring_dealer() { return bring<Dealer>("Scenes/Dealer", map().dealer_reference); }
  // Chests that stay where they fell: a real one opens the choice (and pauses the game) as soon as
  // it lands on the player.
  void keep_chests_lying(Dealer& dealer) {
    // Registers a bare node under a scene name and points the dealer at it. This has to happen
    // before the deal drops its first chest; the chests are then ordinary entries in the map's
    // pickups that do nothing on contact.
    h.tree.scenes.add("Scenes/TestChest", [] { return std::make_unique<td::Node2D>("TestChest"); });
    dealer.chest_scene = "Scenes/TestChest";
  }
  PlayerCamera& camera() { return *dynamic_cast<PlayerCamera*>(player()->player_camera.get()); }
  Dialogue& dialogue() { return *camera().dialogue.get(); }
  // Until the merchant has greeted the player and the camera is back on the player.
  void greeted(const CamelShop& shop) {
    // The result is not checked here: if the greeting never comes, the caller's own expectations
    // fail.
    frames_until([&] { return shop.has_camel_said_first_dialogue; }, 3 * SECOND);
    let_it_speak();
  }
  void greeted(const Dealer& dealer) {
    frames_until([&] { return dealer.has_dealer_said_first_dialogue; }, 3 * SECOND);
    let_it_speak();
  }
  // Until the line on screen has been said and the camera is back on the player.
  void let_it_speak() {
    // The line counts as over only when the dialogue flag is down, the camera has no other target
    // and the text's own timer has run out. Waiting for just one of them could return while the
    // game is still paused or the camera still away. Twenty seconds is the cap.
    for (int i = 0; i < 20 * SECOND && (h.pause().showing_dialogue || camera().alternative_camera_target.get() ||
                                       dialogue().timer_to_disappear >= 0.0);
         ++i)
      h.step();
  }
  // Out of an area and in again, a few ticks at each place so that both moves are reported.
  void step_out_and_back(td::Vec2 spot, td::Vec2 away) {
    // The two frames at each spot let the area report the leaving before the entering; moving
    // there and back within one frame would look like standing still.
    put_player(spot + away);
    h.step(2);
    put_player(spot);
    h.step(2);
  }
  td::Vec2 at(const td::Node& owner, const char* child) {
    return owner.get_node_as<td::Node2D>(child)->global_position();
  }
  // Steps until `done` or `limit` frames, and says how many it took.
  template <class F>
  int frames_until(F done, int limit) {
    // The condition is tested before each step, so one that already holds gives 0. After the last
    // allowed step it is not tested again, so the limit has to lie above the expected time.
    // Running out gives -1.
    for (int i = 0; i < limit; ++i) {
      if (done()) return i;
      h.step();
    }
    return -1;
  }
};

// ------------------------------------------------------------------ the camel shop

TEST_F(MerchantTest, GoodsAreChosenByTheCoinsAndUnknownIdsFallBackToTheHeart) {
  start_quiet(1, 0);
  CamelShop& poor = bring_camel();
  // With no coins neither carpet can offer something affordable, so the cheap goods are put out:
  // the potion on one carpet and the heart on the other.
  EXPECT_EQ(poor.item_1_id, goods::MANA_POTION_ID) << "fewer coins than a heart";
  EXPECT_EQ(poor.item_2_id, goods::HEART_ID) << "fewer coins than a chest";
  EXPECT_EQ(poor.get_node_as<td::Label>("Carpet1/CarpetSprite/Price")->text, std::to_string(goods::MANA_POTION_PRICE));
  EXPECT_EQ(poor.get_node_as<td::Sprite>("Carpet2/CarpetSprite/ItemSprite")->texture_path, "Sprites/Items/HeartPickup.png");

  // 7 and -1 are not ids of any good. The scene and the sprite fall back to the heart and print an
  // error line, while the price below answers -1 in silence.
  EXPECT_EQ(poor.get_scene_based_on_id(7), poor.heart_scene);
  EXPECT_TRUE(h.printed("ERRO: get_scene_based_on_id chegou ao final e não retornou ainda, vai retornar a cena do coracao..."));
  EXPECT_EQ(poor.get_sprite_based_on_id(-1).texture, poor.heart_sprite.texture);
  EXPECT_TRUE(h.printed("ERRO: get_sprite_based_on_id chegou ao final e não retornou ainda, vai retornar um sprite de coracao..."));
  // The count is taken after the two error lines above, so any line printed by the price lookup
  // would show.
  const size_t lines = h.tree.console.lines.size();
  EXPECT_EQ(poor.get_price_based_on_id(4), -1);
  EXPECT_EQ(h.tree.console.lines.size(), lines) << "an unknown price says nothing";

  // A player who can afford the heart but not a chest: carpet 2 offers the heart unless carpet 1
  // already does, and then it is drawn again. Over many shops both goods always differ.
  player()->amount_of_coins = goods::HEART_PRICE;
  // Remembers that the draw gave carpet 1 the heart at least once. Without it the loop could pass
  // without ever meeting the case in which carpet 2 has to be drawn again.
  bool carpet_2_redrawn = false;
  for (int i = 0; i < 40; ++i) {
    CamelShop& shop = bring_camel();
    EXPECT_NE(shop.item_1_id, shop.item_2_id);
    if (shop.item_1_id == goods::HEART_ID) {
      carpet_2_redrawn = true;
    } else {
      // When carpet 1 has something else, carpet 2 is certain to hold the heart, because the
      // player can afford that but not a chest.
      EXPECT_EQ(shop.item_2_id, goods::HEART_ID);
    }
    shop.queue_free();
  }
  EXPECT_TRUE(carpet_2_redrawn);
}

TEST_F(MerchantTest, TheCamelGreetsAfterASecondWhileTheGamePausesAndTheCameraVisitsIt) {
  start_quiet(1, 0);
  CamelShop& shop = bring_camel();
  // 58 frames fall just short of the second and the next three carry it to 61, so the greeting is
  // pinned to within a few frames.
  h.step(SECOND - 2);
  EXPECT_FALSE(shop.has_camel_said_first_dialogue);
  h.step(3);
  EXPECT_TRUE(shop.has_camel_said_first_dialogue);
  EXPECT_EQ(cue_count("CamelSound"), 1u);
  EXPECT_EQ(camera().alternative_camera_target.get(), &shop);
  EXPECT_TRUE(player()->is_invulnerable);
  // Two more seconds give the camera and the text time, so the whole line is on screen when it is
  // compared.
  h.step(2 * SECOND);
  EXPECT_TRUE(h.tree.paused);
  EXPECT_EQ(dialogue().get_node_as<td::Label>("Text")->text, "do you want to buy anything?");
  // The greeting has already been said, so this returns at once from its first wait and only lets
  // the line finish.
  greeted(shop);
  EXPECT_FALSE(h.tree.paused);
}

TEST_F(MerchantTest, StandingTwoSecondsOnAnAffordableCarpetBuysItsGoodOnce) {
  start_quiet(1, 40);
  CamelShop& shop = bring_camel();
  greeted(shop);
  // The good is drawn at random, so the price is looked up from its id instead of being written
  // down.
  const int id = shop.item_1_id, price = shop.get_price_based_on_id(id);
  // Taken before the purchase as the place where the good must appear once the picture on the
  // carpet is hidden.
  const td::Vec2 item_at = at(shop, "Carpet1/CarpetSprite/ItemSprite");
  const size_t items = map().pickup_references.size();
  put_player(at(shop, "Carpet1"));
  EXPECT_TRUE(shop.get_node_as<td::Node2D>("Carpet1/BackgroundBar")->visible);
  const int frames = frames_until([&] { return shop.has_bought_item_1; }, 4 * SECOND);
  // The bar needs two seconds, 120 frames, with two frames of play.
  EXPECT_NEAR(frames, 2 * SECOND, 2);
  EXPECT_EQ(player()->amount_of_coins, 40 - price);
  EXPECT_EQ(player()->amount_of_money_spent_on_this_run, price);
  EXPECT_FALSE(shop.get_node_as<td::Sprite>("Carpet1/CarpetSprite/ItemSprite")->visible);
  EXPECT_EQ(cue_count("DropChest"), 1u);
  ASSERT_EQ(map().pickup_references.size(), items + 1);
  auto* good = dynamic_cast<td::Node2D*>(map().pickup_references.back().get());
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->global_position(), item_at);
  // The good becomes a sibling of the shop in the entity layer, not its child, so it does not
  // depend on the shop's node.
  EXPECT_EQ(good->get_parent(), shop.get_parent());

  h.step(4 * SECOND);  // still standing there: nothing more is sold
  EXPECT_EQ(player()->amount_of_coins, 40 - price);
  EXPECT_FALSE(shop.get_node_as<td::Node2D>("Carpet1/BackgroundBar")->visible);
}

TEST_F(MerchantTest, ACarpetTooDearShowsNoBarAndLeavingAnyBarEmptiesIt) {
  start_quiet(1, 0);
  CamelShop& shop = bring_camel();
  greeted(shop);
  put_player(at(shop, "Carpet2"));  // the heart, for 0 coins
  h.step(4 * SECOND);
  EXPECT_FALSE(shop.get_node_as<td::Node2D>("Carpet2/BackgroundBar")->visible);
  EXPECT_FALSE(shop.has_bought_item_2);
  EXPECT_EQ(player()->amount_of_coins, 0);

  // The coins arrive while the player is still standing on the carpet, so the bar must start
  // without a step out and in.
  player()->amount_of_coins = goods::HEART_PRICE;
  h.step(SECOND);
  // One second of the two needed fills half the bar.
  EXPECT_NEAR(shop.carpet_2_ratio, 0.5, 0.02);
  put_player(shop.global_position() + td::Vec2{0.0, 80.0});
  EXPECT_EQ(shop.carpet_2_ratio, 0.0);
  put_player(at(shop, "Carpet2"));
  // Leaving threw away the half already filled; had it been kept, the purchase would come after
  // about one second.
  EXPECT_NEAR(frames_until([&] { return shop.has_bought_item_2; }, 4 * SECOND), 2 * SECOND, 2) << "the two seconds start again";
  EXPECT_EQ(player()->amount_of_coins, 0);
}

TEST_F(MerchantTest, NoCarpetFillsWhileTheCameraIsAway) {
  start_quiet(1, 40);
  CamelShop& shop = bring_camel();
  greeted(shop);
  put_player(at(shop, "Carpet1"));
  // The camera would otherwise return on its own. A length of 100 seconds keeps it away for the
  // whole wait, which is longer than the two seconds a purchase takes.
  camera().total_timer_length = 100.0;
  camera().alternative_camera_target = td::Ref<td::Node2D>(&shop);
  h.step(3 * SECOND);
  EXPECT_EQ(shop.carpet_1_ratio, 0.0);
  EXPECT_FALSE(shop.has_bought_item_1);
}

TEST_F(MerchantTest, SpendingEarlierInTheRunBringsTheOfferASecondAfterTheGreetingAndOnlyOnce) {
  start_quiet(1, 40);
  // 70 is the amount that brings the offer, and it is already reached when the shop arrives, so
  // only the greeting holds the offer back.
  player()->amount_of_money_spent_on_this_run = 70;
  CamelShop& shop = bring_camel();
  greeted(shop);
  EXPECT_FALSE(shop.is_desert_area_active);
  // One second after the greeting's line is over, plus three frames of play.
  h.step(SECOND + 3);
  EXPECT_TRUE(shop.is_desert_area_active);
  // One cue for the greeting and one for the offer. The count is checked again at the end to prove
  // that there was no second offer.
  EXPECT_EQ(cue_count("CamelSound"), 2u);
  EXPECT_EQ(camera().alternative_camera_target.get(), &shop);
  // The line is still being typed: text holds what is shown and desired_text what is still to
  // come, so together they give the whole line at any moment.
  EXPECT_EQ(dialogue().get_node_as<td::Label>("Text")->text + dialogue().desired_text,
            std::string(goods::SECRET_PLACE_TEXT));
  let_it_speak();
  put_player(at(shop, "Carpet1"));  // a purchase after the offer brings no second one
  frames_until([&] { return shop.has_bought_item_1; }, 4 * SECOND);
  // Three seconds are well beyond the one-second delay, so a second offer would have been heard by
  // now.
  h.step(3 * SECOND);
  EXPECT_EQ(cue_count("CamelSound"), 2u);
}

TEST_F(MerchantTest, APurchaseThatReachesSeventyBringsTheOfferASecondLater) {
  start_quiet(1, 40);
  // One coin short of the 70, so any purchase carries the total over it.
  player()->amount_of_money_spent_on_this_run = 69;
  CamelShop& shop = bring_camel();
  greeted(shop);
  // Twice the delay of the offer, so a timer that had wrongly started would show.
  h.step(2 * SECOND);
  EXPECT_FALSE(shop.has_camel_started_desert_timer) << "69 is not enough";
  put_player(at(shop, "Carpet1"));
  frames_until([&] { return shop.has_bought_item_1; }, 4 * SECOND);
  // Counted from the purchase, not from the greeting: the timer starts when the total is reached.
  EXPECT_NEAR(frames_until([&] { return shop.is_desert_area_active; }, 3 * SECOND), SECOND, 3);
}

TEST_F(MerchantTest, TheDesertAreaCountsAStepInAfterTheOfferTakesPrecedenceAndLeadsToTheDesert) {
  start_quiet(2, 40);
  player()->amount_of_money_spent_on_this_run = 70;
  CamelShop& shop = bring_camel();
  // A reference that turns null when the node is freed. The shop is destroyed with the level at
  // the end, and the plain reference must not be used after that.
  const td::Ref<CamelShop> alive(&shop);
  greeted(shop);
  put_player(at(shop, "DesertArea"));  // standing there before the offer
  let_it_speak();
  h.step(SECOND + 3);
  let_it_speak();
  ASSERT_TRUE(shop.is_desert_area_active);
  // Longer than the two seconds the bar takes, so being ignored cannot be mistaken for a bar still
  // filling.
  h.step(3 * SECOND);
  EXPECT_FALSE(shop.is_player_on_desert_area) << "must step out and back in";
  EXPECT_FALSE(shop.get_node_as<td::Node2D>("DesertArea/DesertBar")->visible);
  EXPECT_TRUE(shop.get_node_as<td::Node2D>("DesertArea/Portal")->visible);

  step_out_and_back(at(shop, "DesertArea"), {0.0, -60.0});
  // Set by hand because the player stands in the desert area and not on a carpet; it makes both
  // bars want to fill in the same frames.
  shop.is_player_on_carpet_1 = true;  // on a carpet too: only the desert bar fills
  h.step(SECOND);
  EXPECT_TRUE(shop.get_node_as<td::Node2D>("DesertArea/DesertBar")->visible);
  EXPECT_EQ(shop.carpet_1_ratio, 0.0);
  EXPECT_FALSE(shop.get_node_as<td::Node2D>("Carpet1/BackgroundBar")->visible);
  // The second half of the two seconds with two frames to spare; the level changes as soon as the
  // bar is full.
  h.step(SECOND + 2);
  EXPECT_EQ(map().current_level, 50);
  EXPECT_TRUE(map().is_on_bonus_level);
  // The old level's nodes are gone only a frame after the change.
  h.step();
  EXPECT_EQ(alive.get(), nullptr) << "the shop goes with the level";
  EXPECT_NE(h.tree.find_node("DesertLevel"), nullptr);
}

// ------------------------------------------------------------------ the dealer

struct DealCase {
  // Also becomes the test's name, so each case needs its own text.
  const char* what;
  // The player before the deal, and on the next line after it. The deal asks for two off the
  // maximum and one off the health, but neither falls below 1.
  int max_health, health;
  int max_after, health_after;
};

class DealTest : public MerchantTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(DealTest, SixSecondsOfDealTakeTheHealthAndDropThreeChestsWhereThePlayerStands) {
  const DealCase& c = GetParam();
  start_quiet(4, 0);
  // The maximum is set before the health, so that the health does not have to fit under the old
  // one.
  player()->max_health = c.max_health;
  player()->current_health = c.health;
  Dealer& dealer = bring_dealer();
  keep_chests_lying(dealer);
  greeted(dealer);
  EXPECT_EQ(cue_count("DealerSound"), 1u);
  player()->make_invulnerable_for(0.0);
  put_player(at(dealer, "Trigger"));
  EXPECT_TRUE(dealer.get_node_as<td::Node2D>("BackgroundBar")->visible);
  // The deal has to have started, or every timing below would be counted from the wrong frame.
  ASSERT_NE(frames_until([&] { return dealer.has_made_deal; }, 3 * SECOND), -1);
  EXPECT_TRUE(player()->is_making_deal);
  EXPECT_EQ(player()->amount_of_deals_made_on_this_run, 1);

  // The player wanders about on the open door while the deal runs; it will not let the player go.
  door()->is_open = true;
  // Frame numbers counted from the start of the deal, so the tests below can compare them with
  // whole seconds.
  std::vector<int> max_drops, health_drops, chest_frames;
  std::vector<td::Vec2> stood_at_chest, chests;
  int max_before = player()->max_health, health_before = player()->current_health;
  size_t items = map().pickup_references.size();
  int deal_over = -1;
  for (int f = 1; f <= 8 * SECOND && deal_over < 0; ++f) {
    // The spot changes by 6 units each frame, so a chest that used the position of an earlier
    // frame would land visibly wrong.
    const td::Vec2 spot = door()->global_position() + td::Vec2{(f % 2) ? 3.0 : -3.0, 0.0};
    player()->set_global_position(spot);
    h.step();
    // The player stands on an open door all along, and it must not fill while the deal runs.
    EXPECT_EQ(door()->ratio, 0.0);
    if (player()->max_health < max_before) max_drops.push_back(f);
    // A lower maximum can pull the health down with it, so a frame in which the maximum falls is
    // not counted as a health loss. With 6 of 6 the two losses of maximum bring the health to 4,
    // and only the deal's own hit then makes it 3.
    if (player()->current_health < health_before && player()->max_health == max_before) health_drops.push_back(f);
    max_before = player()->max_health;
    health_before = player()->current_health;
    if (map().pickup_references.size() > items) {
      chest_frames.push_back(f);
      stood_at_chest.push_back(spot);
      chests.push_back(dynamic_cast<td::Node2D*>(map().pickup_references.back().get())->position);
      items = map().pickup_references.size();
    }
    // The deal ends by clearing this flag, which also ends the loop; eight seconds is the cap for
    // a deal of six.
    if (!player()->is_making_deal) deal_over = f;
  }
  EXPECT_EQ(player()->max_health, c.max_after) << c.what;
  EXPECT_EQ(player()->current_health, c.health_after) << c.what;
  // Two entries are expected in every case, even when the maximum is 1 and cannot fall.
  EXPECT_EQ(std::count(player()->collected_power_ups.begin(), player()->collected_power_ups.end(), "deal_with_the_devil"), 2);
  // Two hurts go with the two steps on the maximum, and a third is heard only if there is health
  // to lose, so a player on 1 hears two.
  EXPECT_EQ(cue_count("PlayerHurt"), 2u + (c.health > 1 ? 1u : 0u));
  if (c.max_health > 1) {
    ASSERT_EQ(max_drops.size(), 2u);
    EXPECT_NEAR(max_drops[0], SECOND, SECOND / 5);
    EXPECT_NEAR(max_drops[1], 2 * SECOND, SECOND / 5);
  }
  // For the case 3 of 6, the maximum of 4 leaves the health alone and the hit at three seconds
  // takes it from 3 to 2.
  if (c.health > 1 && c.health < c.max_after) {  // else the lower maximum has taken health already
    ASSERT_EQ(health_drops.size(), 1u);
    EXPECT_NEAR(health_drops[0], 3 * SECOND, SECOND / 5);
  }
  ASSERT_EQ(chests.size(), 3u) << c.what;
  for (size_t i = 0; i < 3; ++i) {
    // The chests fall at four, five and six seconds, around frames 240, 300 and 360, each with 12
    // frames of play.
    EXPECT_NEAR(chest_frames[i], (4 + static_cast<int>(i)) * SECOND, SECOND / 5);
    EXPECT_EQ(chests[i], stood_at_chest[i]) << "chest " << i << " falls where the player stands";
  }
  // The player is released in the very frame the third chest falls.
  EXPECT_EQ(deal_over, chest_frames[2]);
  h.step(SECOND / 2);
  EXPECT_GT(door()->ratio, 0.0) << "after the deal the door fills again";
}

INSTANTIATE_TEST_SUITE_P(Players, DealTest,
                         ::testing::Values(DealCase{"full health", 6, 6, 4, 3}, DealCase{"hurt", 6, 3, 4, 2},
                                           DealCase{"max health 1", 1, 1, 1, 1}, DealCase{"one heart left", 5, 1, 3, 1}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // spaces of the description are replaced.
                           std::string n = info.param.what;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

TEST_F(MerchantTest, TheDealBarShowsButDoesNotFillWhileTheCameraIsOnTheDealer) {
  start_quiet(4, 0);
  Dealer& dealer = bring_dealer();
  greeted(dealer);
  camera().total_timer_length = 100.0;
  camera().alternative_camera_target = td::Ref<td::Node2D>(&dealer);
  put_player(at(dealer, "Trigger"));
  h.step(3 * SECOND);
  // The bar appears because the player stands on the trigger, but its ratio waits for the camera
  // to come back.
  EXPECT_TRUE(dealer.get_node_as<td::Node2D>("BackgroundBar")->visible);
  EXPECT_EQ(dealer.ratio, 0.0);
  EXPECT_FALSE(dealer.has_made_deal);
}

TEST_F(MerchantTest, WithoutADealHereThereIsNoOfferWhateverTheRunsCount) {
  start_quiet(8, 0);
  // Above the three deals that bring the offer, so only the missing deal with this dealer can hold
  // it back.
  player()->amount_of_deals_made_on_this_run = 5;
  Dealer& dealer = bring_dealer();
  greeted(dealer);
  h.step(5 * SECOND);
  EXPECT_FALSE(dealer.has_dealer_started_depths_timer);
  EXPECT_FALSE(dealer.is_depths_area_active);
}

TEST_F(MerchantTest, TheThirdDealBringsTheOfferAndTheDepthsAreaLeadsToTheDepths) {
  start_quiet(8, 0);
  // Two earlier deals, so the one made below is the third.
  player()->amount_of_deals_made_on_this_run = 2;
  Dealer& dealer = bring_dealer();
  keep_chests_lying(dealer);
  const td::Ref<Dealer> alive(&dealer);
  greeted(dealer);
  put_player(at(dealer, "DepthsArea"));  // waiting where the way will open
  put_player(at(dealer, "Trigger"));
  frames_until([&] { return dealer.has_made_deal; }, 3 * SECOND);
  // Back to the area while the deal is still running, so the player is already inside when the way
  // opens and the entry cannot count.
  put_player(at(dealer, "DepthsArea"));
  const int to_offer = frames_until([&] { return dealer.is_depths_area_active; }, 10 * SECOND);
  // Six seconds of deal and one of delay make 420 frames from the moment the deal is made.
  EXPECT_NEAR(to_offer, 7 * SECOND, SECOND / 5) << "a second after the deal's six";
  EXPECT_EQ(cue_count("DealerSound"), 2u);
  let_it_speak();
  h.step(3 * SECOND);
  EXPECT_FALSE(dealer.get_node_as<td::Node2D>("DepthsArea/DepthsBar")->visible) << "must step out and back in";

  step_out_and_back(at(dealer, "DepthsArea"), {60.0, 0.0});
  EXPECT_TRUE(dealer.get_node_as<td::Node2D>("DepthsArea/DepthsBar")->visible);
  // The bar has to fill first, so the change of level is awaited and not expected at once.
  ASSERT_NE(frames_until([&] { return map().current_level == 60; }, 3 * SECOND), -1);
  h.step();
  EXPECT_EQ(alive.get(), nullptr);
  EXPECT_NE(h.tree.find_node("DepthsLevel"), nullptr);
}

// The labels: by the carpet nearest the player, its good's name and price, red when too dear;
// the deal's cost by the dealer's circle; none from farther away.
TEST_F(MerchantTest, StandingByACarpetNamesItsGoodAndPriceInRedWhenTooDear) {
  start_quiet(2, 4);
  CamelShop& shop = bring_camel();
  h.step();
  greeted(shop);
  // The goods are set by hand after the draw, so the names and prices do not depend on chance; the
  // labels must follow the ids as they are now.
  shop.item_1_id = goods::MANA_POTION_ID;  // 3 coins: within reach of 4
  shop.item_2_id = goods::EMBRYO_ID;       // 15 coins: too dear
  auto* label_1 = shop.get_node_as<td::Label>("Carpet1/GoodLabel");
  auto* label_2 = shop.get_node_as<td::Label>("Carpet2/GoodLabel");
  auto* price_2 = shop.get_node_as<td::Label>("Carpet2/CarpetSprite/Price");
  ASSERT_TRUE(label_1 && label_2 && price_2);
  struct Case {
    const char* carpet;
    td::Vec2 offset;
    // Which of the two labels should show with the player at that spot; both are false when no
    // carpet is near enough.
    bool first, second;
  };
  // The last two cases sit on either side of the reach: 4 units inside still names the good, 8
  // units beyond names nothing.
  for (Case c : {Case{"Carpet1", {0, 0}, true, false}, Case{"Carpet2", {0, 0}, false, true},
                 Case{"Carpet1", {0, goods::LABEL_REACH - 4}, true, false},
                 Case{"Carpet2", {0, goods::LABEL_REACH + 8}, false, false}}) {
    put_player(at(shop, c.carpet) + c.offset);
    // Two frames let the labels catch up, and are far too few for the carpet to sell anything.
    h.step(2);
    EXPECT_EQ(label_1->visible, c.first) << c.carpet << " " << c.offset.y;
    EXPECT_EQ(label_2->visible, c.second) << c.carpet << " " << c.offset.y;
  }
  // Both labels are hidden after the last case, but they keep their text and colour, so these can
  // still be compared.
  EXPECT_EQ(label_1->text, "Mana potion: 3 coins");
  EXPECT_EQ(label_2->text, "Extra life: 15 coins");
  EXPECT_EQ(label_1->color, merchant_looks::LABEL_COLOUR);
  EXPECT_EQ(label_2->color, merchant_looks::TOO_DEAR_COLOUR);
  EXPECT_EQ(price_2->color, merchant_looks::TOO_DEAR_COLOUR) << "the carpet's own price too";
  // Where it stands: under the carpet's price, centred, above the level's pictures.
  const td::Vec2 carpet = at(shop, "Carpet1");
  EXPECT_DOUBLE_EQ(label_1->global_position().x, carpet.x);
  EXPECT_GT(label_1->global_position().y, shop.get_node_as<td::Label>("Carpet1/CarpetSprite/Price")->global_position().y);
  EXPECT_EQ(label_1->align, td::Label::Align::Center);
  // 20 coins cover the 15 of the extra life, so both the label and the carpet's own price must
  // lose their red.
  player()->amount_of_coins = 20;
  put_player(at(shop, "Carpet2"));
  h.step(2);
  EXPECT_EQ(label_2->color, merchant_looks::LABEL_COLOUR) << "affordable again";
  EXPECT_EQ(price_2->color, merchant_looks::PRICE_COLOUR);
}

TEST_F(MerchantTest, TheDealersCircleSaysWhatADealCostsWhileThePlayerIsNearAndNotAfterTheDeal) {
  start_quiet(4, 0);
  Dealer& dealer = bring_dealer();
  keep_chests_lying(dealer);
  h.step();
  greeted(dealer);
  auto* label = dealer.get_node_as<td::Label>("Trigger/DealLabel");
  ASSERT_NE(label, nullptr);
  // The text is there from the start; only its visibility depends on where the player is.
  EXPECT_EQ(label->text, "-2 max health, -1 health -> 3 chests");
  // Ten units beyond the reach, measured straight down from the circle.
  put_player(at(dealer, "Trigger") + td::Vec2{0, goods::LABEL_REACH + 10});
  h.step(2);
  EXPECT_FALSE(label->visible);
  put_player(at(dealer, "Trigger"));
  h.step(2);
  EXPECT_TRUE(label->visible);
  EXPECT_GT(label->global_position().y, at(dealer, "Trigger").y) << "under the circle";
  frames_until([&] { return dealer.has_made_deal; }, 4 * SECOND);
  h.step();
  // The player has not left the circle, so it is the deal and not the distance that hides the
  // label.
  EXPECT_FALSE(label->visible) << "one deal a visit: nothing more to price";
}

}  // namespace
}  // namespace game::test
