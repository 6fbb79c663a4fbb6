// What every boss shares: sleeping until seen, the intro and bar on waking, the state step by
// name, the death check (hazards, unlock condition, death routine, hand-over), the search for a
// free spot near the player and the hover box of the scrolling bosses.
#include <cmath>
#include <set>
#include <string>

#include "game/data/boss_kinds.hpp"
#include "game/globals/game_saver.hpp"
#include "game/items/key_pickup.hpp"
#include "game/items/power_up_pickup.hpp"
#include "support/boss_fixture.hpp"

namespace game::test {
namespace {

constexpr double DT = td::SceneTree::PHYSICS_DT;


// Each boss's template makes the boss of its entry: its name, intro name and picture, unlock
// condition, first state and health, and it counts as a boss; no two entries share a path.
TEST_F(BossArena, EveryBossesTemplateIsItsEntry) {
  std::set<std::string_view> paths;
  for (const BossKind* kind : boss_kinds::ALL) {
    EXPECT_TRUE(paths.insert(kind->scene).second) << kind->scene;
    EXPECT_EQ(kind->scene, "Scenes/Bosses/" + std::string(kind->name));
    auto boss = h.tree.scenes.instance_as<Boss>(kind->scene);
    ASSERT_TRUE(boss) << kind->name;
    EXPECT_EQ(boss->name, kind->name);
    EXPECT_EQ(boss->boss_name, kind->boss_name);
    EXPECT_EQ(boss->unlock_condition, kind->unlock_condition) << kind->name;
    EXPECT_EQ(boss->current_state, kind->first_state) << kind->name;
    EXPECT_EQ(boss->intro_sprite, kind->intro_sprite) << kind->name;
    EXPECT_EQ(boss->max_health, kind->max_health) << kind->name;
    EXPECT_TRUE(boss->is_boss) << kind->name;
  }
}

TEST_F(BossArena, ABossNeverSeenNeverWakes) {
  TestBoss* boss = add_boss();
  watch(*boss, 600, false);
  EXPECT_FALSE(boss->is_active);
  EXPECT_EQ(boss->steps, 0);
  EXPECT_DOUBLE_EQ(boss->timer_to_become_active, 0.5);
  EXPECT_EQ(cue_count("EnterBossIntro"), 0u);
  EXPECT_EQ(camera->boss_1_health->boss.get(), nullptr);
  EXPECT_FALSE(camera->boss_1_health->visible);
  EXPECT_FALSE(h.pause().showing_menu_on_screen);
}

// 0.3 s in sight, out of sight for a second, then in sight again: it wakes as the seen time,
// not the time since the first sighting, passes 0.5 s. Both update rates count the same way.
TEST_F(BossArena, SeenTimeAddsUpAcrossSightingsAndWakingShowsTheIntroAndTakesBarOne) {
  for (Boss::UpdateRate rate : {Boss::UpdateRate::EveryFrame, Boss::UpdateRate::FixedRate}) {
    SCOPED_TRACE(rate == Boss::UpdateRate::EveryFrame ? "every frame" : "fixed rate");
    TestBoss* boss = add_boss(FAR_AWAY, rate);
    h.map().boss_intro_text = "Fossil's Skull";  // the intro reads the spawner's text, not boss_name
    watch(*boss, 18, true);
    watch(*boss, 60, false);
    watch(*boss, 11, true);  // 29 frames seen in all
    EXPECT_FALSE(boss->is_active);
    EXPECT_NEAR(boss->timer_to_become_active, 0.5 - 29 * DT, 1e-9);
    watch(*boss, 2, true);
    EXPECT_TRUE(boss->is_active);
    EXPECT_EQ(camera->boss_name_label->text, "Fossil's Skull");
    EXPECT_EQ(camera->boss_sprite->texture_path, "Sprites/Enemies/Agent.png");
    EXPECT_EQ(camera->boss_1_health->boss.get(), boss);
    EXPECT_EQ(boss->steps, 1) << "the first state step runs in the update that wakes it";
    EXPECT_TRUE(h.pause().showing_menu_on_screen) << "the intro holds the fight";
    const int during_intro = boss->steps;
    h.step(30);
    EXPECT_EQ(boss->steps, during_intro) << "the boss stands still during the intro";
    through_the_intro();
    h.step(10);
    EXPECT_GE(boss->steps, during_intro + 9);
    boss->queue_free();
    h.step();
  }
}

TEST_F(BossArena, ABossKilledInItsSleepDiesInTheUpdateInWhichItWakes) {
  TestBoss* boss = add_boss();
  td::Ref<Boss> ref(boss);
  boss->current_health = -20;  // a bomb, say: the one kind of hit a sleeping boss takes
  watch(*boss, 120, false);
  ASSERT_NE(ref.get(), nullptr);
  EXPECT_FALSE(boss->has_died);
  watch(*boss, 31, true);
  EXPECT_EQ(ref.get(), nullptr) << "dead and freed in its waking frame";
  EXPECT_EQ(camera->boss_name_label->text, "Test Boss") << "its intro was asked for first";
  size_t keys = 0, chests = 0;
  for (auto& r : h.map().pickup_references) {
    keys += dynamic_cast<KeyPickup*>(r.get()) != nullptr;
    chests += dynamic_cast<PowerUpPickup*>(r.get()) != nullptr;
  }
  EXPECT_EQ(keys, 1u);
  EXPECT_EQ(chests, 1u);
  EXPECT_EQ(cue_count("BossDeath"), 1u);
}

// The death check frees what the boss keeps, leaves the aim list, and hands its condition over only
// when the save file does not hold it yet (replacing an earlier one of the run).
TEST_F(BossArena, DyingFreesItsHazardsAndHandsOverAConditionNotYetMet) {
  const struct {
    const char* name;
    bool already_met;
    const char* expected_condition;
  } cases[] = {{"not yet met", false, "FailedExperiment"}, {"already met", true, "DisembodiedSoul"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameSaver& saver = *h.g().game_saver;
    saver.config.erase_section("conditions_to_unlock_chars");
    if (c.already_met) saver.config.set_value("conditions_to_unlock_chars", "FailedExperiment", true);
    player->unlockable_character_condition = "DisembodiedSoul";  // from an earlier boss of the run
    TestBoss* boss = add_boss({560, 500});  // on screen: the camera lists it
    h.step(2);
    auto* hazard = layer->make_child<td::Node2D>("Laser");
    boss->kept_hazard = hazard;
    td::Ref<td::Node2D> hazard_ref(hazard);
    boss->timer_to_become_active = 0.0;
    boss->current_health = 0;
    td::Ref<Boss> ref(boss);
    h.step();
    EXPECT_EQ(ref.get(), nullptr) << "dead and freed";
    EXPECT_EQ(hazard_ref.get(), nullptr);
    EXPECT_EQ(player->unlockable_character_condition, c.expected_condition);
    for (const td::Ref<Enemy>& r : camera->on_screen_enemies) EXPECT_NE(r.get(), boss);
    through_the_intro();
    h.step();
  }
}

TEST_F(BossArena, AHazardAlreadyGoneIsNotTouchedOnDeath) {
  TestBoss* boss = add_boss();
  auto* hazard = layer->make_child<td::Node2D>("Laser");
  boss->kept_hazard = hazard;
  hazard->queue_free();
  h.step();
  boss->timer_to_become_active = 0.0;
  boss->current_health = 0;
  td::Ref<Boss> ref(boss);
  h.step();
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(cue_count("BossDeath"), 1u);
}

TEST_F(BossArena, TheHandOverMakesTheNextPartWhichSleepsAndWakesWithItsOwnIntroAndTheSameBar) {
  TestBoss* boss = add_boss();
  boss->death_routine = Boss::DeathRoutine::HandOver;
  boss->next_boss_part = "Scenes/Bosses/TestBossPart";
  boss->unlock_condition.clear();  // the first part unlocks nothing
  boss->timer_to_become_active = 0.0;
  h.step();
  through_the_intro();
  h.step(60);
  EXPECT_GT(camera->boss_1_health->current_value, 50.0);
  const td::Vec2 where = boss->position;
  const std::string condition_before = player->unlockable_character_condition;
  boss->current_health = 0;
  h.step();
  const double bar_before = camera->boss_1_health->current_value;
  auto* part = dynamic_cast<TestBoss*>(h.map().enemy_references.back().get());
  ASSERT_NE(part, nullptr);
  EXPECT_NE(part, boss);
  EXPECT_EQ(part->position, where);
  EXPECT_EQ(h.map().boss_intro_text, "Test Boss Part");
  EXPECT_EQ(player->unlockable_character_condition, condition_before);
  EXPECT_EQ(cue_count("BossDeath"), 0u) << "a hand-over is not a boss death";
  h.step();
  EXPECT_FALSE(part->is_active);
  watch(*part, 40, true);
  EXPECT_TRUE(part->is_active);
  EXPECT_EQ(camera->boss_name_label->text, "Test Boss Part");
  EXPECT_EQ(camera->boss_1_health->boss.get(), part);
  through_the_intro();
  h.step();
  // The bar moves on from where it stood, not from empty.
  EXPECT_GT(camera->boss_1_health->current_value, bar_before);
}

TEST_F(BossArena, AnUnknownStateWritesItsLineOnceAndTheFightGoesOn) {
  TestBoss* boss = add_boss();
  boss->timer_to_become_active = 0.0;
  boss->current_state = "no_such_state";
  h.step();
  through_the_intro();
  h.step(20);
  EXPECT_EQ(h.printed_count("TestBoss não tem o estado no_such_state"), 1u);
  boss->current_state = "count_state";
  h.step();
  EXPECT_EQ(boss->steps, 1);
}

TEST_F(BossArena, TheSearchKeepsEachAxisOfTheOffsetBetweenItsBoundsOnEitherSide) {
  walls(40, 40, [](int x, int y) { return x == 0 || y == 0 || x == 39 || y == 39; });
  TestBoss* boss = add_boss({1200, 1200});
  h.step();
  bool seen[2][2] = {};
  for (int i = 0; i < 200; ++i) {
    const td::Vec2 d = boss->place_near_player(40, 150, "sem lugar") - player_pos();
    ASSERT_GE(std::abs(d.x), 40.0);
    ASSERT_LE(std::abs(d.x), 150.0);
    ASSERT_GE(std::abs(d.y), 40.0);
    ASSERT_LE(std::abs(d.y), 150.0);
    seen[d.x > 0][d.y > 0] = true;
  }
  EXPECT_TRUE(seen[0][0] && seen[0][1] && seen[1][0] && seen[1][1]) << "all four squares around the player";
  EXPECT_FALSE(h.printed("sem lugar"));
}

// The player in a one-cell pocket: every spot at least 40 px away on both axes is inside a wall.
TEST_F(BossArena, AFailedSearchWritesItsLineOnceAndKeepsTheBossWhereItIs) {
  walls(20, 20, [](int x, int y) { return !(x == 7 && y == 7); });
  player->set_global_position({7 * 64 + 32, 7 * 64 + 32});
  TestBoss* boss = add_boss({100, 100});
  h.step();
  const td::Vec2 at = boss->place_near_player(40, 150, "TestBoss não está achando um lugar para se mover");
  EXPECT_EQ(at, boss->position);
  EXPECT_EQ(h.printed_count("TestBoss não está achando um lugar para se mover"), 1u);
}

// On open floor, the square below and right of the player is taken by the boss's own body: no
// spot there is ever given, though the three other squares are.
TEST_F(BossArena, AProbeIsBlockedByBodiesAsWellAsWalls) {
  walls(40, 40, [](int x, int y) { return x == 0 || y == 0 || x == 39 || y == 39; });
  player->set_global_position({1200, 1200});
  TestBoss* boss = add_boss({1200 + 45, 1200 + 45});
  h.step();
  int given = 0;
  for (int i = 0; i < 100; ++i) {
    const td::Vec2 d = boss->place_near_player(40, 50, "sem lugar") - player_pos();
    if (d == boss->position - player_pos()) continue;
    ++given;
    EXPECT_FALSE(d.x > 0 && d.y > 0) << "a probe through the boss's body would have met it";
  }
  EXPECT_GT(given, 90);
}

TEST_F(BossArena, TheHoverBoxAndTheGlideThatArrivesWithinFiftyPixels) {
  TestBoss* boss = add_boss({0, 0});
  for (int i = 0; i < 100; ++i) {
    const td::Vec2 d = boss->pick_hover_destination();
    ASSERT_GE(d.x, 160.0);
    ASSERT_LE(d.x, 280.0);
    ASSERT_GE(d.y, -100.0);
    ASSERT_LE(d.y, 100.0);
  }
  boss->position = {-200, 0};
  const td::Vec2 to{200, 0};
  EXPECT_FALSE(boss->hover_toward(to, 2.0, 0.1));
  EXPECT_DOUBLE_EQ(boss->position.x, -200 + 400 * 0.2);
  int updates = 1;
  while (!boss->hover_toward(to, 2.0, 0.1) && updates < 100) ++updates;
  EXPECT_LT(boss->position.distance_to(to), 50.0);
  EXPECT_GE(boss->position.distance_to(to), 50.0 * 0.8 - 1e-9) << "stops counting as soon as it is near";
}

}  // namespace
}  // namespace game::test
