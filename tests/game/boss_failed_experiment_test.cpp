// The Failed Experiment: its dash (start, run, skid), the rotation of its attacks over seven
// completed dashes, the spot it cannot find, and what its attack clips create.
#include <cmath>
#include <string>
#include <vector>

#include "game/enemies/bosses/failed_experiment.hpp"
#include "game/data/boss_kinds.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "support/boss_fixture.hpp"

namespace game::test {
namespace {

constexpr double DT = td::SceneTree::PHYSICS_DT;

class FailedExperimentFight : public BossArena {
 protected:
  FailedExperiment* fe = nullptr;

  // An open floor of 20 x 20 cells; the player out of the way unless a test moves it.
  void arena(td::Vec2 boss_at) {
    walls(20, 20, [](int x, int y) { return x == 0 || y == 0 || x == 19 || y == 19; });
    player->set_global_position({1000, 1000});
    fe = spawn_boss<FailedExperiment>(boss_kinds::FAILED_EXPERIMENT.scene, boss_at);
    wake(*fe);
  }
  void dash_to(td::Vec2 to) {
    fe->desired_position = to;
    fe->movement_direction = (to - fe->position).normalized();
    fe->current_state = "start_movement";
  }
  // Steps until the boss is in `state` (or `frames` frames passed); the clips seen on the way.
  std::vector<std::string> run_until(std::string_view state, int frames) {
    std::vector<std::string> clips;
    for (int f = 0; f < frames && fe->current_state != state; ++f) {
      h.step();
      // Between a clip's end and the next update's request nothing plays: not a clip of its own.
      const std::string c = clip_of(*fe);
      if (!c.empty() && (clips.empty() || clips.back() != c)) clips.push_back(c);
    }
    return clips;
  }
};

TEST(FailedExperimentRotation, SevenCompletedDashesMakeOneRoundOfAttacks) {
  const std::vector<std::string> round = {"ChargedAttack",      "BulletSpiralAttack",         "BulletSpiralAttack",
                                          "ChargedAttack",      "SmallFollowingBulletAttack", "SmallFollowingBulletAttack",
                                          "SmallFollowingBulletAttack"};
  for (int count = 0; count < 21; ++count)
    EXPECT_EQ(FailedExperiment::attack_clip_for(count), round[static_cast<size_t>(count % 7)]) << count;
}

TEST_F(FailedExperimentFight, ADashRunsStartRunSkidThenAttacksWithTheNextCount) {
  arena({300, 600});
  dash_to({600, 600});
  const std::vector<std::string> seen = run_until("attack", 600);
  EXPECT_EQ(seen, (std::vector<std::string>{"StartRight", "Right", "EndRight"}));
  EXPECT_EQ(cue_count("ExperimentDash"), 1u) << "one push-off a dash";
  EXPECT_LT(fe->position.distance_to({600, 600}), 3.0);
  EXPECT_EQ(fe->number_of_times_already_attacked, 1);
  EXPECT_DOUBLE_EQ(fe->current_speed, 0.0);
  h.step();
  EXPECT_EQ(clip_of(*fe), "BulletSpiralAttack") << "count 1";
  EXPECT_FALSE(h.printed(std::string(FailedExperiment::PASSED_DESTINATION_LINE)));
  // When the attack's clip ends it looks for the next spot near the player.
  run_until("start_movement", 600);
  EXPECT_EQ(fe->current_state, "start_movement");
  const td::Vec2 d = fe->desired_position - player_pos();
  EXPECT_GE(std::abs(d.x), 40.0);
  EXPECT_LE(std::abs(d.x), 150.0);
}

// Straight down: no sideways part, so the passed-destination test never fires, and the clips are
// the left-facing ones.
TEST_F(FailedExperimentFight, ADashStraightDownNeverPassesSidewaysAndFacesLeft) {
  arena({500, 300});
  dash_to({500, 700});
  const std::vector<std::string> seen = run_until("attack", 600);
  EXPECT_EQ(seen, (std::vector<std::string>{"StartLeft", "Left", "EndLeft"}));
  EXPECT_FALSE(h.printed(std::string(FailedExperiment::PASSED_DESTINATION_LINE)));
  EXPECT_EQ(fe->number_of_times_already_attacked, 1);
}

TEST_F(FailedExperimentFight, PassingTheDestinationSidewaysWritesItsLineAndStillSkidsToIt) {
  arena({600, 300});
  fe->desired_position = {500, 300};
  fe->movement_direction = {1, 0};  // heading away: it is already past its spot
  fe->current_state = "movement";
  h.step();
  EXPECT_EQ(fe->current_state, "end_movement");
  EXPECT_EQ(h.printed_count(std::string(FailedExperiment::PASSED_DESTINATION_LINE)), 1u);
  run_until("attack", 600);
  EXPECT_LT(fe->position.distance_to({500, 300}), 3.0);
  EXPECT_EQ(fe->number_of_times_already_attacked, 1);
}

// A wall between it and its spot: the dash has no time limit, it keeps pressing.
TEST_F(FailedExperimentFight, AWallInTheWayHoldsTheDashForAsLongAsItLasts) {
  walls(20, 20, [](int x, int y) { return x == 0 || y == 0 || x == 19 || y == 19 || x == 5; });
  player->set_global_position({1000, 1000});
  fe = spawn_boss<FailedExperiment>(boss_kinds::FAILED_EXPERIMENT.scene, {224, 352});
  wake(*fe);
  dash_to({420, 352});
  h.step(600);
  EXPECT_EQ(fe->current_state, "movement");
  EXPECT_EQ(clip_of(*fe), "Right");
  EXPECT_LT(fe->position.x, 320.0) << "held by the wall";
  EXPECT_EQ(fe->number_of_times_already_attacked, 0);
}

// The player alone in a one-cell pocket: every search fails. The boss stays put and repeats the
// attack of its count, which never moves.
TEST_F(FailedExperimentFight, AFailedSearchRepeatsTheLastAttackWithoutCountingADash) {
  walls(20, 20, [](int x, int y) { return !(x == 7 && y == 7); });
  player->set_global_position({7 * 64 + 32, 7 * 64 + 32});
  fe = spawn_boss<FailedExperiment>(boss_kinds::FAILED_EXPERIMENT.scene, {7 * 64 + 32 + 200, 7 * 64 + 32});
  wake(*fe);
  fe->number_of_times_already_attacked = 2;
  const td::Vec2 at = fe->position;
  h.step(60 * 5);
  const size_t searches = h.printed_count(std::string(FailedExperiment::NO_PLACE_LINE));
  EXPECT_GE(searches, 3u);
  EXPECT_EQ(fe->position, at);
  EXPECT_EQ(fe->number_of_times_already_attacked, 2);
  // Every attack was the spiral of count 2: slow rings of sixteen, no lasers, no chasing rings.
  const std::vector<EnemyBulletSpiral*> spirals = all_of<EnemyBulletSpiral>();
  EXPECT_GE(spirals.size() + 1, searches);
  for (const EnemyBulletSpiral* s : spirals) EXPECT_EQ(s->amount_of_bullets, 16);
  EXPECT_TRUE(all_of<Laser>().empty());
}

TEST_F(FailedExperimentFight, TheChargeSoundsFirstThenFourSweepingLasersLeaveItsMouth) {
  arena({500, 500});
  fe->number_of_times_already_attacked = 0;
  fe->current_state = "attack";
  int frames = 0;
  while (all_of<Laser>().empty() && frames < 120) {
    EXPECT_EQ(cue_count("ChargeSound") > 0, frames >= 1 + static_cast<int>(0.14 / DT)) << "frame " << frames;
    h.step();
    ++frames;
  }
  const std::vector<Laser*> lasers = all_of<Laser>();
  ASSERT_EQ(lasers.size(), 4u);
  EXPECT_EQ(cue_count("ChargeSound"), 1u);
  EXPECT_GT(frames, static_cast<int>(0.5 / DT)) << "the charge is seen before the beams";
  const td::Vec2 headings[4] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
  for (size_t i = 0; i < 4; ++i) {
    Laser* l = fe->lasers[i].get();
    ASSERT_NE(l, nullptr) << i;
    EXPECT_DOUBLE_EQ(l->rotation_speed, 0.5);
    EXPECT_DOUBLE_EQ(l->duration, 3.2);
    EXPECT_EQ(l->global_position(), fe->bullet_spawn_point->global_position());
    EXPECT_NEAR(l->direction.dot(headings[i]), 1.0, 0.05) << i;
  }
}

TEST_F(FailedExperimentFight, ItsLasersGoOutWithItEvenWhenOneIsAlreadyGone) {
  arena({500, 500});
  fe->spawn_lasers();
  h.step();
  std::vector<td::Ref<Laser>> refs(fe->lasers.begin(), fe->lasers.end());
  fe->lasers[2]->queue_free();
  h.step();
  fe->current_health = 0;
  td::Ref<FailedExperiment> fe_ref(fe);
  h.step();
  EXPECT_EQ(fe_ref.get(), nullptr) << "dead and freed";
  h.step();
  for (const td::Ref<Laser>& r : refs) EXPECT_EQ(r.get(), nullptr);
  EXPECT_EQ(player->unlockable_character_condition, "FailedExperiment");
}

TEST_F(FailedExperimentFight, TheSpiralsItSpits) {
  arena({500, 500});
  fe->spawn_bullet_spiral();
  fe->spawn_small_following_spiral();
  h.step();
  const std::vector<EnemyBulletSpiral*> spirals = all_of<EnemyBulletSpiral>();
  ASSERT_EQ(spirals.size(), 2u);
  const EnemyBulletSpiral& slow = *spirals[0];
  EXPECT_EQ(slow.amount_of_bullets, 16);
  EXPECT_DOUBLE_EQ(slow.rotation_speed, 20.0);
  EXPECT_DOUBLE_EQ(slow.bullet_speed_in_spiral, 50.0);
  EXPECT_DOUBLE_EQ(slow.starting_distance_to_center, 5.0);
  EXPECT_FALSE(slow.wears_off);
  EXPECT_EQ(slow.target.get(), nullptr);
  const EnemyBulletSpiral& ring = *spirals[1];
  EXPECT_EQ(ring.amount_of_bullets, 4);
  EXPECT_DOUBLE_EQ(ring.rotation_speed, 50.0);
  EXPECT_DOUBLE_EQ(ring.bullet_speed_in_spiral, 0.0);
  EXPECT_DOUBLE_EQ(ring.starting_distance_to_center, 15.0);
  EXPECT_EQ(ring.target.get(), player);
  EXPECT_DOUBLE_EQ(ring.spiral_speed, 75.0);
  EXPECT_TRUE(ring.wears_off);
  EXPECT_DOUBLE_EQ(ring.duration_until_wear_off, 6.0);
  EXPECT_EQ(cue_count("SlimeAttack"), 2u);
}

}  // namespace
}  // namespace game::test
