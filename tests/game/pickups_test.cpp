// The pickups in a generated level: who takes what and when, the sounds, the level's pickup list,
// the creep out of walls and merchants, the sack's fall on bonus levels, and the enemies' drops.
#include "engine/animation_player.hpp"
#include "engine/static_body.hpp"
#include "game/data/collision_layers.hpp"
#include "game/items/coin_pickup.hpp"
#include "game/items/heart_pickup.hpp"
#include "game/items/power_up_pickup.hpp"
#include "game/items/sack_of_coins_pickup.hpp"
#include "game/player/power_up_menu.hpp"
#include "game/scenes/pickup_scenes.hpp"
#include "support/level_fixture.hpp"

namespace game::test {
namespace {

namespace paths = pickup_scene_paths;

// Shared setup for the pickup tests: one player stands on open floor in a generated level with the
// enemies gone. A test usually parks the player at away(), puts an item at beside(), then moves
// the player onto it. The two spots lie 40 px up and 40 px right of open_floor, about 57 px apart.
class PickupTest : public LevelTest {
 protected:
  td::Vec2 open_floor;  // a cell whose eight neighbours are floor too: no wall within 64 px

  void SetUp() override {
    start(1);
    clear_enemies_quietly();
    open_floor = find_open_floor();
    put_player(open_floor);
    // 70 frames at 60 a second outlast the one second of protection by ten frames, so a test
    // starts with a player who can be hurt.
    h.step(70);  // the new player's second of invulnerability runs out
  }
  td::Vec2 find_open_floor() {
    // The border cells are left out so that x + dx and y + dy stay inside the grid for every
    // neighbour.
    for (int x = 1; x < MapGenerator::GRID_SIZE - 1; ++x)
      for (int y = 1; y < MapGenerator::GRID_SIZE - 1; ++y) {
        bool open = true;
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) open = open && map().cell({x + dx, y + dy}) == MapGenerator::FLOOR;
        if (open) return MapGenerator::cell_center({x, y});
      }
    // ADD_FAILURE marks the test as failed but does not stop it; the search then returns the
    // origin and the rest of SetUp still runs.
    ADD_FAILURE() << "no open floor in the level";
    return {};
  }
  // Placed as a dropper places it: in the EntityLayer and on the level's pickup list.
  td::Node2D* place(std::string_view scene, td::Vec2 at) {
    std::unique_ptr<td::Node> item = h.tree.scenes.instance(scene);
    EXPECT_NE(item, nullptr) << scene;
    // The raw pointer stays usable after the move below, because the entity layer then owns the
    // node. It is good only until the item is freed, so tests that expect the item to be taken
    // keep a td::Ref or the id instead.
    auto* n = dynamic_cast<td::Node2D*>(item.get());
    n->position = at;
    map().pickup_references.emplace_back(n);
    world->entity_layer->add_child(std::move(item));
    // One frame runs before the caller gets the item back. An item placed on the player could be
    // taken in that frame, which is why the tests move the player away first.
    h.step();
    return n;
  }
  // Compares ids rather than pointers, so it can still be asked about a pickup that has been
  // freed. An entry left behind by a taken coin counts as listed.
  bool listed(td::ObjectId id) {
    for (const auto& r : map().pickup_references)
      if (r.id() == id) return true;
    return false;
  }
  td::Vec2 away() { return open_floor + td::Vec2{0.0, -40.0}; }
  td::Vec2 beside() { return open_floor + td::Vec2{40.0, 0.0}; }
};

// One row for each pickup scene. The flag is true when taking the item also removes its entry from
// the level's list; coins, sacks and embryos leave theirs in place.
struct TakeRow {
  std::string_view scene;
  const char* cue;  // of taking it
  bool leaves_pickup_references;
};

TEST_F(PickupTest, EachPickupIsTakenWithItsEffectItsSoundAndItsListRule) {
  const std::vector<TakeRow> rows = {
      {paths::HEART, "RecoverHeart", true},      {paths::COIN, "CoinPickup", false},
      {paths::POWER_UP, "OpenChest", true},      {paths::MANA_POTION, "RecoverHeart", true},
      {paths::SACK_OF_COINS, "CoinPickup", false}, {paths::EMBRYO, "RecoverHeart", false},
  };
  for (const TakeRow& r : rows) {
    SCOPED_TRACE(r.scene);
    PlayerCharacter& p = *player();
    // One heart is missing and the meter is empty, so a heart and a potion both have something to
    // fill. Without the missing heart the heart row would fail, as a heart is refused at full
    // health.
    p.current_health = p.max_health - 1;
    p.current_special = 0.0;
    // Read again for each row, because the same player goes through all six and keeps the coins
    // and lives of earlier rows.
    const int coins = p.amount_of_coins, lives = p.amount_of_lives, health = p.current_health;
    put_player(away());
    td::Node2D* item = place(r.scene, beside());
    const td::Ref<td::Node> ref(item);
    // The id has to be read now; once the item is taken the pointer must not be used.
    const td::ObjectId id = item->handle();
    // RecoverHeart belongs to three of the rows, so the cue is checked as a rise of one and not as
    // a total.
    const size_t cues = cue_count(r.cue);
    put_player(beside());
    EXPECT_EQ(ref.get(), nullptr) << "freed at the end of the frame it is taken in";
    EXPECT_EQ(cue_count(r.cue), cues + 1);
    EXPECT_EQ(listed(id), !r.leaves_pickup_references);
    if (r.scene == paths::HEART) {
      EXPECT_EQ(p.current_health, health + 1);
    }
    if (r.scene == paths::COIN) {
      EXPECT_EQ(p.amount_of_coins, coins + 1);
    }
    if (r.scene == paths::SACK_OF_COINS) {
      EXPECT_EQ(p.amount_of_coins, coins + 10);
    }
    if (r.scene == paths::EMBRYO) {
      EXPECT_EQ(p.amount_of_lives, lives + 1);
    }
    if (r.scene == paths::MANA_POTION) {
      // A potion gives 100 times the multiplier and the meter stops at 100: a multiplier of 1.1
      // would give 110 and end at 100, while 0.6 gives 60.
      EXPECT_DOUBLE_EQ(p.current_special, std::min(100.0, 100.0 * p.special_recover_multiplier));
    }
    if (r.scene == paths::POWER_UP) {
      auto* menu = p.get_node_as<PowerUpMenu>("PowerUpMenu");
      EXPECT_TRUE(menu->is_showing);
      menu->hide_powerup_screen();
      h.step(40);  // the menu leaves and the game runs again
    }
  }
}

// A heart is decided on when the player's body enters it, not while the body stays there. The test
// goes through a refused touch, a wound taken while standing on the heart, and a second entry that
// heals.
TEST_F(PickupTest, AHeartAtFullHealthIsRefusedSilentlyAndTakenOnALaterTouch) {
  PlayerCharacter& p = *player();
  ASSERT_EQ(p.current_health, p.max_health);
  put_player(away());
  td::Node2D* heart = place(paths::HEART, beside());
  const td::Ref<td::Node> ref(heart);
  put_player(beside());
  h.step(10);
  EXPECT_NE(ref.get(), nullptr);
  EXPECT_EQ(cue_count("RecoverHeart"), 0u);
  EXPECT_EQ(p.current_health, p.max_health);

  p.current_health -= 1;  // a hit while standing on it: the heart waits for a new touch
  h.step(10);
  EXPECT_NE(ref.get(), nullptr);
  put_player(away());
  h.step();  // a jump is swept: the body leaves the heart on the tick after it
  put_player(beside());
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(p.current_health, p.max_health);
  EXPECT_EQ(cue_count("RecoverHeart"), 1u);
}

TEST_F(PickupTest, AManaPotionAddsTheMultiplierAndIsUsedUpOnAFullMeter) {
  PlayerCharacter& p = *player();
  p.special_recover_multiplier = 0.6;
  p.current_special = 10.0;
  put_player(away());
  place(paths::MANA_POTION, beside());
  put_player(beside());
  // 10 already in the meter plus 100 * 0.6 makes 70, which shows that the potion adds to the meter
  // instead of setting it.
  EXPECT_NEAR(p.current_special, 70.0, 1e-9);

  p.current_special = 100.0;
  put_player(away());
  const td::Ref<td::Node> full(place(paths::MANA_POTION, beside()));
  put_player(beside());
  EXPECT_EQ(full.get(), nullptr) << "used up for nothing";
  // The player pulls an out-of-range meter back to 100 in its own update, so a frame runs before
  // the exact comparison.
  h.step();
  EXPECT_EQ(p.current_special, 100.0);
}

TEST_F(PickupTest, MoneyPrinterDoublesCoinsAndSacks) {
  PlayerCharacter& p = *player();
  p.get_node_as<PowerUpMenu>("PowerUpMenu")->grant("money_printer");
  // Both baselines are read after the power-up is granted, so only the two pickups count. The coin
  // gives 1 * 2 and the sack 10 * 2, hence 22 coins and 110 points.
  const int coins = p.amount_of_coins, score = p.score;
  put_player(away());
  place(paths::COIN, beside());
  put_player(beside());
  EXPECT_EQ(p.amount_of_coins, coins + 2);
  put_player(away());
  place(paths::SACK_OF_COINS, beside());
  put_player(beside());
  EXPECT_EQ(p.amount_of_coins, coins + 22);
  EXPECT_EQ(p.score, score + 5 * 22) << "five points a coin, doubled too";
}

TEST_F(PickupTest, CoinsAndSacksAnnounceThemselvesAndEveryClipLoops) {
  place(paths::COIN, beside());
  EXPECT_EQ(cue_count("CoinDrop"), 1u);
  place(paths::SACK_OF_COINS, beside() + td::Vec2{0, 30});
  EXPECT_EQ(cue_count("CoinDrop"), 2u);
  struct ClipRow {
    std::string_view scene;
    const char* clip;
  };
  // Clip names are compared exactly, and the heart's is spelled differently from the other five.
  // Changing it in the scene means changing it here too.
  for (const ClipRow& r : {ClipRow{paths::HEART, "Stantand"}, ClipRow{paths::COIN, "Standard"},
                           ClipRow{paths::POWER_UP, "Standard"}, ClipRow{paths::MANA_POTION, "Standard"},
                           ClipRow{paths::SACK_OF_COINS, "Standard"}, ClipRow{paths::EMBRYO, "Standard"}}) {
    SCOPED_TRACE(r.scene);
    td::Node2D* item = place(r.scene, away());
    auto* ap = item->get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
    ASSERT_NE(ap, nullptr);
    // A clip that does not loop would have ended within the two seconds and would no longer be the
    // current animation.
    h.step(120);
    EXPECT_EQ(ap->current_animation(), r.clip) << "still playing two seconds on";
    item->queue_free();
    h.step();
  }
}

// The merchant is a bare circle of radius 30 around the heart, and the player stands 90 px to the
// left at the same height. The heart should creep straight along x and stop once it is out of the
// circle, well short of the player.
TEST_F(PickupTest, AHeartInsideAMerchantCreepsTowardThePlayerWhileAChestStays) {
  const td::Vec2 shop_at = open_floor + td::Vec2{50.0, 0.0};
  auto* camel = world->entity_layer->make_child<td::StaticBody2D>("CamelShop");
  // The layer is what makes this plain body count as a merchant for the heart's overlap check.
  camel->collision_layer = layers::MERCHANT;
  camel->shape = td::Shape2D::circle(30);
  camel->position = shop_at;
  put_player(open_floor - td::Vec2{40.0, 0.0});
  auto* heart = dynamic_cast<HeartPickup*>(place(paths::HEART, shop_at));
  auto* chest = dynamic_cast<PowerUpPickup*>(place(paths::POWER_UP, shop_at + td::Vec2{0.0, 4.0}));
  ASSERT_TRUE(heart && chest);
  EXPECT_TRUE(heart->is_inside_a_wall);
  EXPECT_FALSE(chest->is_inside_a_wall);
  const td::Vec2 heart_start = heart->global_position();
  h.step(60);
  EXPECT_NEAR(heart_start.x - heart->global_position().x, 25.0, 1.0) << "25 px a second toward the player";
  EXPECT_NEAR(heart->global_position().y, heart_start.y, 1e-6);
  EXPECT_EQ(chest->global_position(), shop_at + td::Vec2(0.0, 4.0));
  // Three seconds at 25 px would carry the heart 75 px if it never stopped, still short of the
  // player at 90 px, so it cannot have been picked up by then.
  h.step(120);
  EXPECT_FALSE(heart->is_inside_a_wall) << "out of the body it stops";
  const td::Vec2 resting = heart->global_position();
  h.step(30);
  EXPECT_EQ(heart->global_position(), resting);
}

TEST_F(PickupTest, ASackFallsOnBonusLevelsUntilItPassesTheBottomAndLiesStillElsewhere) {
  auto* still = dynamic_cast<SackOFCoinsPickup*>(place(paths::SACK_OF_COINS, away()));
  const td::Vec2 at = still->position;
  h.step(30);
  EXPECT_EQ(still->position, at);
  still->queue_free();
  h.step();

  map().is_on_bonus_level = true;
  // The sack falls in the column x = 150, so a player at the origin is out of its way and its
  // disappearance is not a pickup.
  put_player({0.0, 0.0});
  auto* sack = dynamic_cast<SackOFCoinsPickup*>(place(paths::SACK_OF_COINS, {150.0, -100.0}));
  const td::Ref<td::Node> ref(sack);
  // Read after the frame that place() runs, so the 200 px are measured over exactly the next 60
  // frames.
  const double y0 = sack->position.y;
  h.step(60);
  EXPECT_NEAR(sack->position.y - y0, 200.0, 1e-6) << "200 px a second down the screen";
  h.step(60);  // y = 300 is reached after two seconds in all
  EXPECT_EQ(ref.get(), nullptr);
}

// The counters are set so that three kills give three different drops: the chest is due at the
// first kill, the heart at the second, and prosperity pays a coin for the third. The key's counter
// of 100 keeps it out of reach.
TEST_F(PickupTest, EnemyDropsAreTheRealPickups) {
  map().number_of_enemies_left_to_drop_key = 100;
  map().number_of_enemies_left_to_drop_powerup = 1;
  map().number_of_enemies_left_to_drop_heart_pickup = 2;
  player()->has_prosperity = true;  // the third kill pays a coin for certain
  for (int i = 0; i < 3; ++i) {
    // place() is borrowed to put skeletons into the level, 30 px apart. It enters them in the
    // pickup list as well, so the count below sorts entries by type instead of using the list's
    // size.
    auto* e = dynamic_cast<Enemy*>(place("Scenes/Enemies/Skeleton", away() + td::Vec2{-30.0 * i, 0.0}));
    ASSERT_NE(e, nullptr);
    kill(e);
  }
  h.step();
  size_t chests = 0, hearts = 0, coins = 0;
  for (auto& r : map().pickup_references) {
    // An entry whose node is gone yields null, and dynamic_cast of null is null, so dead
    // references add nothing to the counts.
    chests += dynamic_cast<PowerUpPickup*>(r.get()) != nullptr;
    hearts += dynamic_cast<HeartPickup*>(r.get()) != nullptr;
    coins += dynamic_cast<CoinPickup*>(r.get()) != nullptr;
  }
  EXPECT_EQ(chests, 1u);
  EXPECT_EQ(hearts, 1u);
  EXPECT_EQ(coins, 1u);
  // This message would show that a drop asked for a scene nobody had registered.
  EXPECT_EQ(printed_with_prefix("erro: cena não registrada"), 0u);
}

}  // namespace
}  // namespace game::test
