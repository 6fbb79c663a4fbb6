// Death routines: the drop counters in their order, coins, prosperity, the boss drops, the puff.
#include "support/enemy_fixture.hpp"

#include "game/enemies/boss_death_particle.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/enemies/death_particle.hpp"
#include "game/enemies/skeleton.hpp"
#include "game/map/map_generator.hpp"
#include "game/camera/player_camera.hpp"

namespace game::test {
namespace {

// Skeletons are killed by setting their health to zero and stepping, or by calling a death routine
// directly, and the tests then read what is left: items in the layer, drop counters on the map,
// cues, score and puffs. Items are told apart by node name. kill_one lists every item lying in the
// layer, older ones too, so tests call clear_items between kills to see one kill's drops. The
// counters live on the map and carry over from kill to kill, which is what the tests of drop order
// rely on.
class EnemyDeath : public EnemyArena {
 protected:
  // Kills one skeleton at `at` and lets the frame end; returns the names of the items it left.
  std::vector<std::string> kill_one(td::Vec2 at = {500, 500}) {
    auto* s = spawn<Skeleton>(enemy_kinds::SKELETON.scene, at);
    // A long walk pause keeps the skeleton where it was spawned until the step kills it.
    s->current_walk_cooldown = 100;
    s->current_health = 0;
    h.step(1);
    std::vector<std::string> items;
    for (size_t i = 0; i < layer->get_child_count(); ++i) {
      if (dynamic_cast<TestItem*>(layer->get_child(i))) items.push_back(layer->get_child(i)->name);
    }
    return items;
  }
  void clear_items() {
    for (auto* item : all_of<TestItem>()) item->queue_free();
    // The items leave at the end of this frame; without it the next kill_one would list them
    // again.
    h.step(1);
  }
};

TEST_F(EnemyDeath, TheFirstKillOnAKeyCounterOfOneDropsOnlyTheKeyAndTheNextTheBox) {
  MapGenerator& mg = h.map();
  mg.number_of_enemies_left_to_drop_key = 1;
  mg.number_of_enemies_left_to_drop_powerup = 1;
  mg.number_of_enemies_left_to_drop_heart_pickup = 1;
  EXPECT_EQ(kill_one(), std::vector<std::string>{"KeyPickup"});
  EXPECT_EQ(mg.number_of_enemies_left_to_drop_key, 0);
  // The key ends the routine: its counter went from 1 to 0, and the box and heart counters were
  // not even lowered.
  EXPECT_EQ(mg.number_of_enemies_left_to_drop_powerup, 1);
  EXPECT_EQ(mg.number_of_enemies_left_to_drop_heart_pickup, 1);
  ASSERT_EQ(mg.pickup_references.size(), 1u);
  EXPECT_EQ(mg.pickup_references[0].get()->name, "KeyPickup");
  clear_items();

  EXPECT_EQ(kill_one(), std::vector<std::string>{"PowerUpPickup"});
  // The key counter goes on to -1, which is no longer the zero that drops a key, so the box
  // counter gets its turn and reaches zero.
  EXPECT_EQ(mg.number_of_enemies_left_to_drop_key, -1);
  EXPECT_EQ(cue_count("DropChest"), 1u);
  // Matched by its start alone, as the number that follows is drawn at random.
  EXPECT_TRUE(printed_starting_with("vai dropar outro power up daqui a "));
  // A new count of at least 3 cannot reach zero on the next kill, which leaves the third kill to
  // the heart.
  EXPECT_GE(mg.number_of_enemies_left_to_drop_powerup, 3);  // drawn anew
  EXPECT_EQ(mg.number_of_enemies_left_to_drop_heart_pickup, 1);
  clear_items();

  EXPECT_EQ(kill_one(), std::vector<std::string>{"HeartPickup"});
  EXPECT_EQ(cue_count("DropHeart"), 1u);
  EXPECT_TRUE(printed_starting_with("vai dropar outro coração daqui a "));
  EXPECT_EQ(cue_count("EnemyDeath"), 3u);
}

TEST_F(EnemyDeath, OnBossLevelsTheCounterGoesOnFallingAndNeverDropsAKey) {
  MapGenerator& mg = h.map();
  // Already below zero, so five kills take it to -6 without passing the zero that drops a key. The
  // two counters at 100 stay clear of their own drops.
  mg.number_of_enemies_left_to_drop_key = -1;
  mg.number_of_enemies_left_to_drop_powerup = 100;
  mg.number_of_enemies_left_to_drop_heart_pickup = 100;
  for (int i = 0; i < 5; ++i) {
    for (const std::string& item : kill_one()) EXPECT_NE(item, "KeyPickup");
    clear_items();
  }
  EXPECT_EQ(mg.number_of_enemies_left_to_drop_key, -6);
}

TEST_F(EnemyDeath, CoinsFallFourTimesInTenAndOnEveryOtherwiseEmptyKillWithProsperity) {
  MapGenerator& mg = h.map();
  for (bool prosperity : {false, true}) {
    player->has_prosperity = prosperity;
    // Over 200 kills none of the three counters can reach zero, so each item counted is a coin.
    mg.number_of_enemies_left_to_drop_key = -1000;
    mg.number_of_enemies_left_to_drop_powerup = 1000;
    mg.number_of_enemies_left_to_drop_heart_pickup = 1000;
    int coins = 0;
    const int kills = 200;
    for (int i = 0; i < kills; ++i) {
      coins += static_cast<int>(kill_one().size());
      clear_items();
    }
    // With prosperity each of the 200 kills must leave a coin. Without it about 80 do, and 24
    // either way is allowed for chance.
    if (prosperity) EXPECT_EQ(coins, kills);
    else EXPECT_NEAR(coins, kills * 0.4, kills * 0.12);
  }
}

TEST_F(EnemyDeath, ADeathRunsOnceLeavesAPuffAndFreesTheEnemy) {
  auto* s = spawn<Skeleton>(enemy_kinds::SKELETON.scene, {500, 500});
  // The reference reads as null once the skeleton is freed, where the plain pointer would dangle.
  td::Ref<Skeleton> ref(s);
  h.map().number_of_enemies_left_to_drop_key = 5;
  s->current_health = -3;
  // Raised so that one frame of 3/60 s has room for all its physics ticks.
  h.tree.max_physics_steps_per_frame = 8;
  h.step(1, 3.0 / 60.0);  // several ticks in one frame: the routine still runs once
  EXPECT_EQ(ref.get(), nullptr);
  // Down by one from 5; a routine run on each tick would have taken it lower.
  EXPECT_EQ(h.map().number_of_enemies_left_to_drop_key, 4);
  EXPECT_EQ(all_of<DeathParticle>().size(), 1u);
  h.step(30);  // the puff's clip ends and it frees itself
  EXPECT_EQ(all_of<DeathParticle>().size(), 0u);
}

TEST_F(EnemyDeath, ADyingEnemyLeavesTheCamerasAimListAtOnceAndOthersStay) {
  auto camera = std::make_unique<PlayerCamera>();  // held outside the tree: only its list matters
  player->player_camera = camera.get();
  auto* dying = spawn<Skeleton>(enemy_kinds::SKELETON.scene, {500, 500});
  auto* other = spawn<Skeleton>(enemy_kinds::SKELETON.scene, {600, 500});
  camera->on_screen_enemies = {td::Ref<Enemy>(dying), td::Ref<Enemy>(other)};
  dying->current_health = 0;
  // Called directly with no frame stepped, so the list must already be shorter while the dying
  // enemy still exists.
  EXPECT_TRUE(dying->death_check());
  ASSERT_EQ(camera->on_screen_enemies.size(), 1u);
  EXPECT_EQ(camera->on_screen_enemies[0].get(), other);
  EXPECT_FALSE(other->death_check());
  EXPECT_EQ(camera->on_screen_enemies.size(), 1u);
}

TEST_F(EnemyDeath, ABossLeavesTheKeyAboveTheBoxBelowAndBringsBackTheWorldMusic) {
  auto* boss = spawn<Skeleton>(enemy_kinds::SKELETON.scene, {1056, 1056});
  h.map().current_level = 4;
  // Sets the map's counter to -3 and keeps a copy, to show below that a boss's death does not
  // lower it.
  int counter = h.map().number_of_enemies_left_to_drop_key = -3;
  int score = player->score;
  boss->boss_death();
  h.step(1);
  auto items = all_of<TestItem>();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->name, "KeyPickup");
  // The key lies 10 above the boss's spot and the box 14 below it.
  EXPECT_EQ(items[0]->position, (td::Vec2{1056, 1046}));
  EXPECT_EQ(items[1]->name, "PowerUpPickup");
  EXPECT_EQ(items[1]->position, (td::Vec2{1056, 1070}));
  EXPECT_EQ(h.map().number_of_enemies_left_to_drop_key, counter);
  EXPECT_EQ(player->score, score + 100);
  EXPECT_EQ(cue_count("BossDeath"), 1u);
  EXPECT_EQ(played_count("Music/LevelMusic1.wav"), 1u);
}

TEST_F(EnemyDeath, BonusBossesAndClonesLeaveTheBigPuffAndNoItemsAndTouchNoCounter) {
  struct Case {
    const char* routine;
    bool scores;
    const char* cue;
  } cases[] = {{"scrolling_boss_death", true, "BossDeath"}, {"clone_death", false, "EnemyDeath"}};
  for (const Case& c : cases) {
    auto* e = spawn<Skeleton>(enemy_kinds::SKELETON.scene, {700, 700});
    td::Ref<Skeleton> ref(e);
    // At 1, an ordinary death would drop the key and leave 0. Staying at 1 shows that these
    // routines skip the counters.
    h.map().number_of_enemies_left_to_drop_key = 1;
    int score = player->score;
    // Both cases share one harness and its cues add up, so the count is compared with the one
    // before the death.
    size_t cues = cue_count(c.cue);
    player->is_invulnerable = false;
    if (std::string_view(c.routine) == "clone_death") e->clone_death();
    else e->scrolling_boss_death();
    h.step(1);
    EXPECT_EQ(ref.get(), nullptr) << c.routine;
    EXPECT_EQ(cue_count(c.cue), cues + 1) << c.routine;
    EXPECT_EQ(player->score, score + (c.scores ? 100 : 0)) << c.routine;
    EXPECT_EQ(player->is_invulnerable, c.scores) << c.routine;  // thirty seconds of safety after a bonus boss
    EXPECT_EQ(all_of<BossDeathParticle>().size(), 1u) << c.routine;
    EXPECT_EQ(all_of<TestItem>().size(), 0u) << c.routine;
    EXPECT_EQ(h.map().number_of_enemies_left_to_drop_key, 1) << c.routine;
    // Gives the big puff time to end, as the next case expects to find exactly one.
    h.step(60);
  }
}

}  // namespace
}  // namespace game::test
