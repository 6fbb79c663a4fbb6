/*
 * Checks how a level is filled with enemies and how their deaths drive the drop counters, the key,
 * the merchants and the end of the level. Many tests rebuild the level in place: destroy_map, set
 * current_level, generate_map, then one step, while the same player and settings carry over. Mode
 * and level therefore have to be set before generation, and player power-ups before the counter or
 * decision that reads them. Random draws are either bounded or predicted from a copy of the tree's
 * generator.
 */
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/scene_tree.hpp"
#include "game/map/map_dump.hpp"
#include "support/level_fixture.hpp"

namespace game::test {
namespace {

// The entries of kind_counts add up to n, as in 2 + 1 + 3 + 2 = 8 for level 5 in normal mode. A
// boss is not part of either figure.
struct CountRow {
  int level;
  bool master;
  int n;
  std::vector<int> kind_counts;  // in band order
};

// The whole table of enemy counts and kinds by level and mode.
TEST_F(LevelTest, EnemyCountAndKindsFollowTheLevelTable) {
  const std::vector<CountRow> rows = {
      {1, false, 6, {2, 2, 2}},     {1, true, 7, {2, 3, 2}},      {2, false, 7, {2, 3, 2}},
      {3, true, 8, {2, 3, 3}},      {4, false, 5, {1, 2, 2}},     {4, true, 7, {2, 3, 2}},
      {5, false, 8, {2, 1, 3, 2}},  {5, true, 10, {2, 1, 4, 3}},  {6, false, 9, {2, 1, 3, 3}},
      {7, true, 11, {3, 1, 4, 3}},  {8, false, 7, {2, 1, 2, 2}},  {8, true, 9, {2, 1, 3, 3}},
      {9, false, 10, {3, 2, 1, 4}}, {9, true, 13, {4, 2, 2, 5}},  {10, false, 11, {4, 1, 2, 4}},
      {11, true, 14, {5, 2, 2, 5}}, {12, false, 8, {3, 1, 1, 3}}, {12, true, 11, {4, 1, 2, 4}},
  };
  for (const CountRow& r : rows) {
    h.settings().is_on_master_mode = r.master;
    map().current_level = r.level;
    // The population is asked directly, with no map generated, so mode and level are all that is
    // set up for each row.
    StoryLevelPopulation population;
    population.decide_enemy_count_and_key_counter(map());
    EXPECT_EQ(map().amount_of_enemies_on_level, r.n) << "level " << r.level << " master " << r.master;
    const auto kinds = StoryLevelPopulation::kinds_by_bands(MapGenerator::world_index_for_level(r.level), r.n);
    std::vector<int> counts;
    for (size_t i = 0; i < kinds.size(); ++i) {
      // Counts runs of equal neighbours: two each of three kinds in a row give {2, 2, 2}. The test
      // for i == 0 opens the first run and keeps kinds[i - 1] in range.
      if (i == 0 || kinds[i] != kinds[i - 1]) counts.push_back(0);
      ++counts.back();
    }
    EXPECT_EQ(counts, r.kind_counts) << "level " << r.level << " master " << r.master;
  }
}

TEST_F(LevelTest, KeyCounterIsPrintedBeforeItsCorrectionsAndStaysBelowTheEnemyCount) {
  // None of these levels has a boss. The upper bound of n - 1 means the key falls while at least
  // one enemy is still to be killed.
  for (int level : {1, 2, 3, 5, 9, 11}) {
    map().current_level = level;
    StoryLevelPopulation().decide_enemy_count_and_key_counter(map());
    const int n = map().amount_of_enemies_on_level;
    const int counter = map().number_of_enemies_left_to_drop_key;
    EXPECT_GE(counter, 1) << level;
    EXPECT_LE(counter, n - 1) << level;
  }
  // 6 enemies at a share of 0.7 to 0.9 give 4 or 5, printed as drawn.
  map().current_level = 1;
  // Both 4 and 5 already lie between 1 and 6 - 1, so no correction changes the counter and the
  // printed number must equal the stored one.
  StoryLevelPopulation().decide_enemy_count_and_key_counter(map());
  const std::string line =
      "vai dropar a key daqui a " + std::to_string(map().number_of_enemies_left_to_drop_key) + " inimigos mortos";
  EXPECT_EQ(h.tree.console.texts().back(), line);
}

TEST_F(LevelTest, LockPickerPushingTheCounterBelowOneDropsTheKeyOnTheThirdKill) {
  start(1);
  // The level has to be generated again after this, because the key counter is worked out during
  // generation. A level of 20 pushes it below one, where 3 takes its place, and that 3 is also
  // what gets printed.
  player()->lock_picker_powerup_level = 20;
  map().destroy_map();
  map().generate_map();
  h.step();
  player()->make_invulnerable_for(1e6);
  EXPECT_TRUE(h.printed("vai dropar a key daqui a 3 inimigos mortos"));
  ASSERT_EQ(map().number_of_enemies_left_to_drop_key, 3);
  // High values keep hearts and power-ups from dropping during these kills, so only the key
  // counter comes into play.
  map().number_of_enemies_left_to_drop_powerup = 100;
  map().number_of_enemies_left_to_drop_heart_pickup = 100;
  for (int kill_number = 1; kill_number <= 3; ++kill_number) {
    kill(first_ordinary_enemy());
    EXPECT_EQ(keys_lying(), kill_number == 3 ? 1u : 0u) << "after kill " << kill_number;
  }
}

TEST_F(LevelTest, BossLevelCounterRunsBelowZeroAndOnlyTheBossDropsTheKey) {
  // Registered before start, since generation creates the boss and would otherwise use the game's
  // own.
  register_stand_in_bosses();
  start(4);
  EXPECT_EQ(map().number_of_enemies_left_to_drop_key, -1);
  // A boss level of the first world, normal mode: five ordinary enemies, then the boss in the room centre.
  ASSERT_EQ(map().placed_enemies.size(), 6u);
  EXPECT_EQ(map().placed_enemies.back().cell, (td::Vec2i{16, 16}));
  EXPECT_EQ(map().enemy_references.size(), 6u);
  EXPECT_EQ(map().boss_intro_text, "Stand-in Boss") << "the intro names the boss by its own name";
  map().number_of_enemies_left_to_drop_powerup = 100;
  map().number_of_enemies_left_to_drop_heart_pickup = 100;
  // The counter starts at -1 and each ordinary kill lowers it further, so it moves away from zero
  // and no ordinary enemy can drop the key.
  for (int expected : {-2, -3}) {
    kill(first_ordinary_enemy());
    EXPECT_EQ(map().number_of_enemies_left_to_drop_key, expected);
    EXPECT_EQ(keys_lying(), 0u);
  }
  Enemy* boss = nullptr;
  for (Enemy* e : living_enemies())
    if (dynamic_cast<StandInBoss*>(e)) boss = e;
  kill(boss);
  EXPECT_EQ(keys_lying(), 1u);
  EXPECT_EQ(map().number_of_enemies_left_to_drop_key, -3);  // a boss does not count
}

TEST_F(LevelTest, BossHealthGrowsOnlyInMasterModeAndNotByWorld) {
  register_stand_in_bosses();
  for (bool master : {false, true}) {
    for (int level : {4, 8, 12}) {
      SCOPED_TRACE(testing::Message() << "level " << level << " master " << master);
      h.settings().is_on_master_mode = master;
      // Only the first pass starts a world; later passes rebuild the map inside it. The first pass
      // also goes through the rebuild, so every combination is generated the same way.
      if (!world) start(level);
      map().destroy_map();
      map().current_level = level;
      map().generate_map();
      h.step();
      // The boss is placed after the ordinary enemies, so it is the last reference.
      auto* boss = dynamic_cast<StandInBoss*>(map().enemy_references.back().get());
      ASSERT_NE(boss, nullptr);
      EXPECT_EQ(boss->max_health, master ? 300 : 200);
      // Cell (16, 16) has its centre at 16 * 64 + 32 = 1056 on both axes.
      EXPECT_EQ(boss->global_position(), (td::Vec2{1056, 1056}));
    }
  }
}

// The game's own bosses: level 8 draws the Mecha Agent or the Head Scientist (both turn up over a
// few seeds), level 12 always the Revived Fossil; each stands at the room centre, named by the
// intro text, and the key waits for it alone.
TEST_F(LevelTest, TheLaterBossLevelsSpawnTheirOwnBosses) {
  std::set<std::string> drawn;
  for (int round = 0; round < 8; ++round) {  // each generation draws from a seed of its own
    for (int level : {8, 12}) {
      SCOPED_TRACE(testing::Message() << "round " << round << " level " << level);
      if (!world) start(level);
      map().destroy_map();
      map().current_level = level;
      map().generate_map();
      h.step();
      auto* boss = dynamic_cast<Boss*>(map().enemy_references.back().get());
      ASSERT_NE(boss, nullptr);
      EXPECT_EQ(boss->global_position(), (td::Vec2{1056, 1056}));
      EXPECT_EQ(map().boss_intro_text, boss->boss_name);
      EXPECT_EQ(map().number_of_enemies_left_to_drop_key, -1);
      // amount_of_enemies_on_level leaves out the boss, hence the one extra entry.
      EXPECT_EQ(map().placed_enemies.size(), static_cast<size_t>(map().amount_of_enemies_on_level) + 1);
      if (level == 12) EXPECT_EQ(boss->boss_name, "Revived Fossil");
      else drawn.insert(boss->boss_name);
    }
  }
  // Comparing whole sets demands that both names came up and that level 8 drew no third one.
  EXPECT_EQ(drawn, (std::set<std::string>{"Head Scientist", "Mecha Agent"}));
}

TEST_F(LevelTest, HealthIsRaisedByWorldThenByMasterMode) {
  for (bool master : {false, true}) {
    for (int level : {1, 5, 9}) {
      SCOPED_TRACE(testing::Message() << "level " << level << " master " << master);
      h.settings().is_on_master_mode = master;
      if (!world) start(level);
      map().destroy_map();
      map().current_level = level;
      map().generate_map();
      h.step();
      const int w = MapGenerator::world_index_for_level(level);
      // With an empty list the loop below would check nothing and still pass.
      ASSERT_FALSE(map().placed_enemies.empty());
      for (size_t i = 0; i < map().placed_enemies.size(); ++i) {
        // A fresh instance that never joins the level still has the unraised health of its scene,
        // which is the base for the expected value.
        auto base = h.tree.scenes.instance_as<Enemy>("Scenes/Enemies/" + map().placed_enemies[i].kind);
        ASSERT_NE(base, nullptr);
        // Each stage cuts off its fraction before the next begins. A base of 30 in the second
        // world gives 30 + 7 = 37, then 44 in master mode; a single rounding at the end would give
        // 45.
        int expected = base->max_health + static_cast<int>(w * base->max_health * 0.25);
        if (master) expected = static_cast<int>(expected * 1.2);
        // placed_enemies and enemy_references share one order, so the same index names the same
        // enemy in both.
        auto* placed = dynamic_cast<Enemy*>(map().enemy_references[i].get());
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->max_health, expected);
        EXPECT_EQ(placed->current_health, expected);
      }
    }
  }
}

TEST_F(LevelTest, DumpListsThePlacedEnemiesInPlacementOrder) {
  register_stand_in_bosses();
  start(8);
  const std::vector<std::string> lines = map_dump_lines(map());
  std::ostringstream expected;
  expected << "enemies " << map().enemy_references.size();
  for (size_t i = 0; i < map().enemy_references.size(); ++i) {
    auto* e = dynamic_cast<td::Node2D*>(map().enemy_references[i].get());
    ASSERT_NE(e, nullptr);
    // Whole-number division turns a pixel position back into its cell: 1056 / 64 is 16.
    const int x = static_cast<int>(e->position.x) / 64, y = static_cast<int>(e->position.y) / 64;
    expected << ' ' << map().placed_enemies[i].kind << '@' << x << ',' << y;
  }
  EXPECT_EQ(lines.back(), expected.str());
  EXPECT_EQ(map().placed_enemies.back().kind, "AgentInSuit") << "a stand-in boss under the drawn name";
}

TEST_F(LevelTest, TheLaboratoryAndTheHauntedWoodsPlaceTheirOwnKinds) {
  struct Case {
    int level;
    std::map<std::string, int> kinds;
  } cases[] = {
      {5, {{"Slime", 2}, {"Skeleton", 1}, {"BombManiac", 3}, {"MadScientist", 2}}},
      {9, {{"MadScientist", 3}, {"WalkingHead", 2}, {"FrogEnemy", 1}, {"FlameThrowerAgent", 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // A new start for each case, so after the loop the map still holds level 9 and the class check
    // below looks at that level only.
    start(c.level);
    std::map<std::string, int> kinds;
    for (const PlacedEnemy& e : map().placed_enemies) ++kinds[e.kind];
    EXPECT_EQ(kinds, c.kinds);
  }
  // Every kind placed is the one named: an enemy of that class stands at each listed cell.
  for (const PlacedEnemy& e : map().placed_enemies) {
    bool found = false;
    for (const auto& r : map().enemy_references)
      if (auto* enemy = dynamic_cast<Enemy*>(r.get()); enemy && enemy->name == e.kind) found = true;
    EXPECT_TRUE(found) << e.kind;
  }
}

// Two enemies dying in one frame: the list shrinks by one a frame, the one-enemy test meets the
// dead one, and the merchant decision comes a frame after that.
TEST_F(LevelTest, TwoDeathsInOneFrameAreBookedOverTwoFrames) {
  start(1);
  auto& refs = map().enemy_references;
  // Two that die by the ordinary death stay; the rest leave without dying.
  Enemy* a = first_ordinary_enemy();
  a->has_died = true;  // hides it from the next search only
  Enemy* b = first_ordinary_enemy();
  a->has_died = false;
  // The others are queued for freeing while the list still leads to them, and only then erased
  // from it. Left in the list, they would be booked one a frame and upset the counts below.
  for (auto& r : refs)
    if (r.get() != a && r.get() != b) r.get()->queue_free();
  std::erase_if(refs, [&](const td::Ref<td::Node>& r) { return r.get() != a && r.get() != b; });
  h.step();
  ASSERT_EQ(refs.size(), 2u);
  // Setting the health directly makes both die in the same coming step, which separate kills would
  // not.
  for (auto& r : refs) dynamic_cast<Enemy*>(r.get())->current_health = 0;
  h.step();  // both die; freed at the end of this frame
  // Booking lags behind dying: the entries outlive this frame, then go one per step, so the list
  // reads 2, 1, 0.
  EXPECT_EQ(refs.size(), 2u);
  const char* cleared = "Matou todos os inimigos, vai ver se spawnará algum bonus neste nivel!";
  h.step();
  EXPECT_EQ(refs.size(), 1u);
  // With one entry left the check for a last boss runs, finds that enemy already gone and prints
  // this line instead of deciding.
  EXPECT_TRUE(h.printed("deu ruim pra checar se o ultimo inimigo é um boss"));
  EXPECT_FALSE(h.printed(cleared));
  h.step();
  EXPECT_TRUE(refs.empty());
  EXPECT_TRUE(map().has_defeated_all_enemies);
  EXPECT_EQ(h.printed_count(cleared), 1u);
  h.step(5);
  EXPECT_EQ(h.printed_count(cleared), 1u) << "the decision is made once per level";
}

// The first five fields set the scene; camel and dealer say which merchant must be announced.
struct MerchantCase {
  const char* name;
  int level;
  bool economic_growth;
  bool pro_dealer;
  bool boss_dies_last;
  bool camel;
  bool dealer;
};

TEST_F(LevelTest, MerchantDecisionByLevelKindAndPowerUps) {
  const MerchantCase cases[] = {
      {"ordinary level with economic growth", 2, true, false, false, true, false},
      {"boss killed last", 4, false, false, true, false, true},
      {"boss killed first", 4, false, false, false, false, false},
      {"boss killed first with pro dealer", 4, false, true, false, false, true},
      {"economic growth never brings the camel to a boss level", 8, true, false, true, false, true},
  };
  register_stand_in_bosses();
  for (const MerchantCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (!world) start(c.level);
    map().destroy_map();
    map().current_level = c.level;
    map().generate_map();
    h.step();
    // Set after generation but before the first kill, because the merchant decision reads them
    // once the enemy list has emptied.
    player()->has_economic_growth = c.economic_growth;
    player()->has_pro_dealer = c.pro_dealer;
    // The console keeps the lines of earlier cases, so only the increase over these counts belongs
    // to this one.
    const size_t camels = h.printed_count("Spawna camelo!"), dealers = h.printed_count("Spawna Dealer!");
    // The order is fixed once, before any kill. Rotating through reverse iterators moves the last
    // entry to the front and keeps the rest in sequence: 1, 2, 3, boss becomes boss, 1, 2, 3.
    std::vector<Enemy*> order = living_enemies();
    // The boss stands last in the list; put it first when it must die first.
    if (!c.boss_dies_last && order.size() > 1) std::rotate(order.rbegin(), order.rbegin() + 1, order.rend());
    for (Enemy* e : order) {
      if (dynamic_cast<Slime*>(e)) {
        e->queue_free();  // its split would add four more to the list
        h.step();
        continue;
      }
      // The list drops one dead entry a frame: the kills come no faster, so the last enemy left
      // is seen alone in the list, as in play.
      for (int i = 0; i < 40 && map().enemy_references.size() > living_enemies().size(); ++i) h.step();
      kill(e);
    }
    // The list empties over several frames, so the decision is waited for; the limit of 40 turns a
    // missing decision into a failed assertion instead of an endless loop.
    for (int i = 0; i < 40 && !map().has_defeated_all_enemies; ++i) h.step();
    ASSERT_TRUE(map().has_defeated_all_enemies);
    EXPECT_EQ(h.printed_count("Spawna camelo!") - camels, c.camel ? 1u : 0u);
    EXPECT_EQ(h.printed_count("Spawna Dealer!") - dealers, c.dealer ? 1u : 0u);
    // The player lives on into the next case and would carry these power-ups with it.
    player()->has_economic_growth = player()->has_pro_dealer = false;
  }
}

struct DropRow {
  bool master;
  int bonus_above_draw;  // heart eater (or greed) level minus the drawn part
  int expected;
};

// Master mode adds 2 after the rule that turns 0 or less into 3.
TEST_F(LevelTest, MasterModeAddsTwoAfterTheRuleOfThree) {
  start(1);
  // The draw cancels out. An offset of 8 gives 7 - 8 = -1, which becomes 3, or 5 in master mode; 6
  // gives 1 or 3. The row with 7 lands on exactly 0, which also counts as too low.
  const DropRow rows[] = {{false, 8, 3}, {true, 8, 5}, {false, 6, 1}, {true, 6, 3}, {true, 7, 5}};
  for (const DropRow& r : rows) {
    SCOPED_TRACE(testing::Message() << "master " << r.master << " offset " << r.bonus_above_draw);
    h.settings().is_on_master_mode = r.master;
    // A copy of the generator reveals the next draw without using it up. It holds only while
    // nothing else draws before the reset.
    td::Rng peek = h.tree.rng;
    const int draw = static_cast<int>(peek.randi_mod(5));
    // counter = draw + 7 - heart_eater_level
    player()->heart_eater_level = draw + r.bonus_above_draw;
    map().reset_heart_drop_count();
    EXPECT_EQ(map().number_of_enemies_left_to_drop_heart_pickup, r.expected);
    EXPECT_EQ(h.tree.console.texts().back(),
              "vai dropar outro coração daqui a " + std::to_string(r.expected) + " inimigos mortos");

    // The heart reset has advanced the real generator, so the copy must be renewed.
    peek = h.tree.rng;
    const int pdraw = static_cast<int>(peek.randi_mod(2));
    // counter = 5 + draw - greed (no power-ups collected): the same offsets, two lower
    player()->greed_level = pdraw + r.bonus_above_draw - 2;
    map().reset_powerup_drop_count();
    EXPECT_EQ(map().number_of_enemies_left_to_drop_powerup, r.expected);
  }
}

TEST_F(LevelTest, HeartCounterCarriesAcrossLevels) {
  start(1);
  map().number_of_enemies_left_to_drop_heart_pickup = 2;
  map().destroy_map();
  map().current_level = 2;
  map().generate_map();
  h.step();
  EXPECT_EQ(map().number_of_enemies_left_to_drop_heart_pickup, 2) << "generation leaves it alone";
  // Keeps the key and power-ups out of the next two kills, whose only drop should be the heart.
  map().number_of_enemies_left_to_drop_key = 50;
  map().number_of_enemies_left_to_drop_powerup = 50;
  // The new distance is random, so lines are counted by their prefix: the first kill only lowers 2
  // to 1, the second reaches zero and prints.
  const size_t before = printed_with_prefix("vai dropar outro coração daqui a ");
  kill(first_ordinary_enemy());
  EXPECT_EQ(map().number_of_enemies_left_to_drop_heart_pickup, 1);
  EXPECT_EQ(printed_with_prefix("vai dropar outro coração daqui a "), before);
  kill(first_ordinary_enemy());
  EXPECT_EQ(printed_with_prefix("vai dropar outro coração daqui a "), before + 1) << "the heart dropped and drew anew";
  EXPECT_GE(map().number_of_enemies_left_to_drop_heart_pickup, 3);
}

TEST_F(LevelTest, NewRunDrawsTheCountersWithoutTheLastRunsPlayer) {
  start(1);
  player()->heart_eater_level = 50;  // would turn the distance into the fallback 3
  player()->greed_level = 50;
  td::Rng peek = h.tree.rng;
  // The heart is drawn before the power-up from the same generator, so these two lines must keep
  // that order to predict both.
  const int heart_draw = static_cast<int>(peek.randi_mod(5));
  const int powerup_draw = static_cast<int>(peek.randi_mod(2));
  reset_drop_counters_for_new_run(map());
  // With the old player's level of 50 this would be at most 4 + 7 - 50 = -39 and fall back to 3;
  // ignoring it gives 7 to 11.
  EXPECT_EQ(map().number_of_enemies_left_to_drop_heart_pickup, heart_draw + 7);
  EXPECT_EQ(map().number_of_enemies_left_to_drop_powerup, powerup_draw + 5);
}

TEST_F(LevelTest, TeardownFreesEveryEnemyAndItemAndClosesTheDoor) {
  start(1);
  map().number_of_enemies_left_to_drop_key = 1;
  kill(first_ordinary_enemy());  // drops the key
  ASSERT_EQ(keys_lying(), 1u);
  h.step();
  const size_t enemies = living_enemies().size();
  door()->is_open = true;
  door()->ratio = 0.5;
  // Emptied right before the teardown so that the prefix count covers its lines alone: one for
  // each living enemy and one for the key.
  h.tree.console.clear();
  map().destroy_map();
  EXPECT_EQ(printed_with_prefix("deleta o "), enemies + 1);
  EXPECT_TRUE(h.printed("deleta o KeyPickup"));
  EXPECT_TRUE(map().enemy_references.empty());
  EXPECT_TRUE(map().pickup_references.empty());
  EXPECT_FALSE(door()->is_open);
  EXPECT_EQ(door()->ratio, 0.0);
  // The lists are empty as soon as destroy_map returns, while the enemies themselves are looked
  // for only after a step has let pending frees finish.
  h.step();
  EXPECT_TRUE(living_enemies().empty());
}

}  // namespace
}  // namespace game::test
