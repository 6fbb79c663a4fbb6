// The Disembodied Soul and its clones: the wander that splits only after a while without clones,
// the fade back to the room centre, the laugh that makes four clones, the bubbles, and the
// clones' deaths with and without their death attack.
#include <set>
#include <string>
#include <vector>

#include "game/enemies/bosses/disembodied_soul.hpp"
#include "game/data/boss_kinds.hpp"
#include "game/enemies/bosses/disembodied_soul_clone.hpp"
#include "game/enemies/hazards/fire.hpp"
#include "game/shots/bubble.hpp"
#include "game/shots/super_bullet.hpp"
#include "support/boss_fixture.hpp"

namespace game::test {
namespace {

// A soul is spawned and woken for each test, then the state step is driven by hand: a test either
// lets the timers run or writes current_state and the timers directly, steps the tree, and reads
// back the clones, fires and bullets found in it. Tests that force "laughing" skip the wander and
// the fade, so clones appear on the very next step. Steps are turned into seconds through DT, with
// a tolerance of two or three steps.
constexpr double DT = td::SceneTree::PHYSICS_DT;

// The soul must stand exactly here once it fades in, and the four clones are placed around this
// same point.
constexpr td::Vec2 ROOM_CENTRE{1056, 1056};

class SoulFight : public BossArena {
 protected:
  // A plain pointer that dangles once the soul is freed, so a test that kills it watches a td::Ref
  // instead.
  DisembodiedSoul* soul = nullptr;

  void SetUp() override {
    BossArena::SetUp();
    player->set_global_position({700, 700});
    player->make_invulnerable_for(1e6);  // a hit would freeze the game for a moment and shift the clocks
    soul = spawn_boss<DisembodiedSoul>(boss_kinds::DISEMBODIED_SOUL.scene, {900, 700});
    wake(*soul);
  }
  // Returns how many steps were taken: 0 if the state already holds, or the full limit on a
  // timeout, which is not reported as a failure. Callers that care must check the state or the
  // count.
  int steps_until(std::string_view state, int frames) {
    int f = 0;
    while (soul->current_state != state && f < frames) {
      h.step();
      ++f;
    }
    return f;
  }
  // Dead clones can still be in the tree, so has_died filters them out.
  std::vector<DisembodiedSoulClone*> living_clones() {
    std::vector<DisembodiedSoulClone*> out;
    for (DisembodiedSoulClone* c : all_of<DisembodiedSoulClone>())
      if (!c->has_died) out.push_back(c);
    return out;
  }
  // Clones in, their fade over, the soul back to wandering.
  void split() {
    // Writing the state skips the wait; a single step then makes the clones.
    soul->current_state = "laughing";
    h.step();
    steps_until("wander", 200);
    h.step(int(0.7 / DT));
  }
};

TEST_F(SoulFight, WithNoClonesItWandersFiveSecondsThenEightBeforeEachSplit) {
  const int first = steps_until("fading_out", 60 * 20);
  EXPECT_NEAR(first * DT, 5.0, 2 * DT);
  // The state changes at the end of one step and its effect shows in the next, hence the extra
  // step before the checks.
  h.step();
  EXPECT_EQ(soul->direction, td::Vec2{}) << "it stops to fade";
  steps_until("fading_in", 200);
  h.step();
  EXPECT_EQ(soul->position, ROOM_CENTRE);
  const size_t laughs = cue_count("GhostLaugh");
  steps_until("laughing", 200);
  EXPECT_EQ(cue_count("GhostLaugh"), laughs + 1);
  h.step();
  const std::vector<DisembodiedSoulClone*> clones = living_clones();
  ASSERT_EQ(clones.size(), 4u);
  // The order matters, as clone i is compared with side i: right, left, up, down. The first stands
  // at (1096, 1056).
  const td::Vec2 sides[4] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(clones[i]->position, ROOM_CENTRE + sides[i] * 40.0);
    EXPECT_EQ(clones[i]->desired_direction, sides[i]);
    EXPECT_EQ(clones[i]->original_boss.get(), soul);
  }
  const int laughing = steps_until("wander", 200);
  // One is added for the step that made the clones, taken before the count began.
  EXPECT_NEAR((laughing + 1) * DT, 1.5, 2 * DT);
  // While any clone lives the soul never splits again.
  h.step(60 * 12);
  EXPECT_EQ(soul->current_state, "wander");
  // Still at its full 8 s after 12 s of wandering: the timer does not run down while clones live.
  EXPECT_DOUBLE_EQ(soul->timer_to_stop_wandering_after_all_clones_died, 8.0);
  for (DisembodiedSoulClone* c : living_clones()) c->current_health = 0;
  h.step(2);
  EXPECT_TRUE(soul->clones.empty());
  const int second = steps_until("fading_out", 60 * 20);
  EXPECT_NEAR(second * DT, 8.0, 3 * DT);
}

TEST_F(SoulFight, ClonesKilledDuringTheLaughAreReplacedAtOnce) {
  soul->current_state = "laughing";
  h.step();
  ASSERT_EQ(living_clones().size(), 4u);
  for (DisembodiedSoulClone* c : living_clones()) {
    // A clone still fading in puts off its death, so without this the four would outlive the next
    // step.
    c->finished_spawning = true;  // as if their fade were over
    c->current_health = 0;
  }
  h.step();
  EXPECT_EQ(soul->current_state, "laughing");
  h.step();
  EXPECT_EQ(living_clones().size(), 4u) << "four fresh ones";
  EXPECT_EQ(soul->clones.size(), 4u);
}

TEST_F(SoulFight, BubblesKeepComingWhileItIsFadedOut) {
  // Less than one step, so the fade begins almost at once.
  soul->timer_to_stop_wandering_after_all_clones_died = 0.01;
  steps_until("fading_out", 10);
  soul->time_to_spawn_next_bubble = 0.5;
  std::set<const Bubble*> seen;
  size_t while_faded = 0;
  for (int f = 0; f < 60 * 6 && soul->current_state != "laughing"; ++f) {
    h.step();
    for (const Bubble* b : all_of<Bubble>()) {
      // A bubble lives for many steps; the set lets each one count only the first time it is met.
      if (!seen.insert(b).second) continue;
      ++while_faded;
      EXPECT_GE(b->bullet_speed, 50.0);
      EXPECT_LE(b->bullet_speed, 100.0);
    }
  }
  EXPECT_GE(while_faded, 1u) << "a bubble within the 1.44 s of fading";
}

TEST_F(SoulFight, TheSoulAndItsClonesDriftThroughWalls) {
  // Cells are 64 px, so columns 12 to 16 cover x from 768 to 1088, and the soul starts to the left
  // of them at 700.
  walls(30, 30, [](int x, int /*y*/) { return x >= 12 && x <= 16; });  // a thick wall between them
  player->set_global_position({1500, 700});
  soul->position = {700, 700};
  soul->desired_direction = soul->direction = {1, 0};
  // Keeps the soul from choosing a new direction during the run. The 4 s also stay below the 5 s
  // wander, so no fade moves it to the room centre.
  soul->timer_to_update_desired_direction = 100.0;
  h.step(60 * 4);
  EXPECT_GT(soul->position.x, 17 * 64.0) << "right through the wall";
}

TEST_F(SoulFight, WhenTheSoulDiesEveryCloneDiesWithoutItsAttackEvenOneStillFadingIn) {
  split();
  std::vector<td::Ref<DisembodiedSoulClone>> refs;
  for (DisembodiedSoulClone* c : living_clones()) refs.emplace_back(c);
  ASSERT_EQ(refs.size(), 4u);
  // One more clone that has only just begun its fade.
  soul->current_state = "laughing";
  // With its list empty the soul makes four more clones. The first four are no longer listed, so
  // their deaths below do not depend on that list.
  soul->clones.clear();
  h.step();
  td::Ref<DisembodiedSoulClone> fading(living_clones().back());
  ASSERT_FALSE(fading->finished_spawning);
  soul->current_health = 0;
  td::Ref<DisembodiedSoul> soul_ref(soul);
  h.step();
  ASSERT_EQ(soul_ref.get(), nullptr) << "dead and freed";
  // The clones die in the step after the soul's, not in the same one.
  h.step();
  for (const auto& r : refs) EXPECT_EQ(r.get(), nullptr);
  EXPECT_NE(fading.get(), nullptr) << "a fading clone waits for its fade";
  h.step(60);
  EXPECT_EQ(fading.get(), nullptr);
  EXPECT_TRUE(all_of<Fire>().empty());
  EXPECT_TRUE(all_of<SuperBullet>().empty());
  EXPECT_EQ(player->unlockable_character_condition, "DisembodiedSoul");
}

// Killed while the soul lives: one of two attacks, never both, and no drop counter moves.
TEST_F(SoulFight, AKilledCloneBurstsIntoEightFiresOrFiveSuperBulletsAndCountsForNoDrop) {
  // The chained assignment sets the counter and keeps the value expected at the end.
  const int key = h.map().number_of_enemies_left_to_drop_key = 7;
  const int chest = h.map().number_of_enemies_left_to_drop_powerup = 7;
  const int heart = h.map().number_of_enemies_left_to_drop_heart_pickup = 7;
  int fire_bursts = 0, bullet_bursts = 0;
  // Nothing here picks the attack, so several rounds are played for both kinds to turn up.
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    soul->current_state = "laughing";
    soul->clones.clear();
    h.step();
    DisembodiedSoulClone* c = living_clones().back();
    // Freed rather than killed, so the other clones leave without an attack that would mix with
    // the one measured.
    for (DisembodiedSoulClone* other : living_clones())
      if (other != c) other->queue_free();
    h.step(int(0.7 / DT));
    ASSERT_TRUE(c->finished_spawning);
    // Clears what the last round left; the step after it carries out the queued frees, so the
    // counts of 8 and 5 are this burst alone.
    for (Fire* f : all_of<Fire>()) f->queue_free();
    for (SuperBullet* b : all_of<SuperBullet>()) b->queue_free();
    h.step();
    const size_t cues = cue_count("SlimeAttack");
    const td::Vec2 at = c->position;
    c->current_health = 0;
    h.step();
    const std::vector<Fire*> fires = all_of<Fire>();
    const std::vector<SuperBullet*> bullets = all_of<SuperBullet>();
    if (!fires.empty()) {
      ++fire_bursts;
      ASSERT_EQ(fires.size(), 8u);
      EXPECT_TRUE(bullets.empty());
      EXPECT_EQ(cue_count("SlimeAttack"), cues) << "fire comes without a cue";
      for (size_t i = 0; i < 8; ++i) {
        // The dot product of two unit vectors is 1 only when they agree, so this fixes the order
        // too: fire 2 points at 2/8 of a turn, 90 degrees from the right.
        EXPECT_NEAR(fires[i]->direction.dot(td::Vec2{1, 0}.rotated(td::TAU * i / 8)), 1.0, 1e-9);
        EXPECT_DOUBLE_EQ(fires[i]->speed, 70.0);
        EXPECT_DOUBLE_EQ(fires[i]->duration, 4.0);
      }
    } else {
      ++bullet_bursts;
      ASSERT_EQ(bullets.size(), 5u);
      EXPECT_EQ(cue_count("SlimeAttack"), cues + 1);
      for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(bullets[i]->direction.dot(td::Vec2{0, -1}.rotated(td::TAU * i / 5)), 1.0, 1e-9);
    }
    // At speed 70 a fire covers little more than 1 px in a step, so 8 px still means it started at
    // the clone.
    for (const Fire* f : fires) EXPECT_LT(f->position.distance_to(at), 8.0);
    EXPECT_TRUE(soul->clones.empty());
  }
  EXPECT_GT(fire_bursts, 0);
  EXPECT_GT(bullet_bursts, 0);
  EXPECT_EQ(h.map().number_of_enemies_left_to_drop_key, key);
  EXPECT_EQ(h.map().number_of_enemies_left_to_drop_powerup, chest);
  EXPECT_EQ(h.map().number_of_enemies_left_to_drop_heart_pickup, heart);
}

TEST_F(SoulFight, ACloneKilledWhileFadingInDiesWithItsAttackWhenTheFadeEnds) {
  soul->current_state = "laughing";
  h.step();
  // While clones live a wandering soul does not split, so no new clone disturbs the final count of
  // three.
  soul->current_state = "wander";
  DisembodiedSoulClone* c = living_clones().front();
  td::Ref<DisembodiedSoulClone> ref(c);
  c->current_health = 0;
  h.step(3);
  EXPECT_FALSE(c->has_died) << "nothing happens before its fade ends";
  // A full second, longer than the fade. The clone is freed within it, so only the ref may be read
  // afterwards.
  h.step(60);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(all_of<Fire>().size() + all_of<SuperBullet>().size() > 0, true) << "its death attack";
  EXPECT_EQ(soul->clones.size(), 3u);
}

}  // namespace
}  // namespace game::test
