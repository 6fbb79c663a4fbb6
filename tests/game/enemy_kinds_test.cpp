// The Lab Catacombs enemies: the slime's split and fan, the skeleton's chase and clips, the
// agent's gun.
#include <cmath>

#include "support/enemy_fixture.hpp"

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "game/enemies/agent.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/shots/bubble.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/enemies/skeleton.hpp"
#include "game/enemies/slime.hpp"
#include "game/enemies/small_slime.hpp"
#include "game/map/map_generator.hpp"

namespace game::test {
namespace {

using EnemyKinds = EnemyArena;

// The four small slimes stand in for the big one in the map's count: its own death leaves the
// counter alone, and only the small slime marked is_real_slime lowers it.
TEST_F(EnemyKinds, ADyingSlimeLeavesFourSmallSlimesAndTheBroodCountsAsOneKill) {
  MapGenerator& mg = h.map();
  // With a single kill left, a death that is wrongly counted drops the key at once and shows up in
  // the TestItem checks.
  mg.number_of_enemies_left_to_drop_key = 1;
  auto* slime = spawn<Slime>(enemy_kinds::SLIME.scene, {400, 400});
  slime->current_health = 0;
  h.step(1);
  auto smalls = all_of<SmallSlime>();
  ASSERT_EQ(smalls.size(), 4u);
  // Compared index by index further down, so the order in which the brood is created matters as
  // well as the places.
  const td::Vec2 offsets[] = {{5, 5}, {5, -5}, {-5, 5}, {-5, -5}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(smalls[i]->is_real_slime, i == 0);
    EXPECT_EQ(smalls[i]->current_health, enemy_stats::SMALL_SLIME_MAX_HEALTH);
  }
  // The big slime has left the list and its four children have joined it.
  EXPECT_EQ(mg.enemy_references.size(), 4u);
  EXPECT_EQ(mg.number_of_enemies_left_to_drop_key, 1);  // the big slime is no kill
  EXPECT_EQ(all_of<TestItem>().size(), 0u);
  EXPECT_EQ(cue_count("EnemyDeath"), 1u);
  // Positions are checked before the brood moves.
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(smalls[i]->position.distance_to(td::Vec2{400, 400} + offsets[i]), 0, 3);

  // Stops at 1 and so spares the real slime. These three die first, to show that their deaths move
  // neither the counter nor the key.
  for (size_t i = 3; i >= 1; --i) smalls[i]->current_health = 0;
  h.step(1);
  EXPECT_EQ(mg.number_of_enemies_left_to_drop_key, 1);
  EXPECT_EQ(all_of<TestItem>().size(), 0u);
  // The last of the brood is the one that counts: the counter goes from 1 to 0 and the key drops
  // in the same step.
  smalls[0]->current_health = 0;
  h.step(1);
  EXPECT_EQ(mg.number_of_enemies_left_to_drop_key, 0);
  ASSERT_EQ(all_of<TestItem>().size(), 1u);
  EXPECT_EQ(all_of<TestItem>()[0]->name, "KeyPickup");
}

TEST_F(EnemyKinds, ASlimeThatSeesThePlayerSpitsFourShotsFannedSymmetricallyAroundTheLine) {
  auto* slime = spawn<Slime>(enemy_kinds::SLIME.scene, {400, 400});
  player->position = {400, 700};
  slime->is_seeing_player = true;
  // Less than one step, so the attack starts at once; the long walk cooldown below keeps the slime
  // standing on the line to the player.
  slime->current_fire_cooldown = 0.01;
  slime->current_walk_cooldown = 100;
  h.step(40);
  auto shots = all_of<Bubble>();
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(cue_count("SlimeAttack"), 1u);
  // Neighbours are 0.3 rad apart and centred on the line, so no shot goes straight at a player who
  // stands still.
  const double expected[] = {-0.45, -0.15, 0.15, 0.45};
  double line = td::Vec2{0, 1}.angle();
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(shots[i]->direction.angle() - line, expected[i], 1e-9);
  // The new cooldown is at least 5 s, and at most the 40 steps run here can have counted off it.
  EXPECT_GE(slime->current_fire_cooldown, 5.0 - 40.0 / 60);
  EXPECT_EQ(slime->animation_player->current_animation(), "Standard");  // back after "Attack"
}

TEST_F(EnemyKinds, ASmallSlimeFiresAfterOneSecondTwoShotsPointTwoEitherSideOfTheLine) {
  auto* small = spawn<SmallSlime>(enemy_kinds::SMALL_SLIME.scene, {400, 400});
  EXPECT_DOUBLE_EQ(small->current_fire_cooldown, 1.0);
  // Due east, where the line's angle is 0, so each shot's angle is directly its offset from the
  // line.
  player->position = {700, 400};
  small->is_seeing_player = true;
  small->current_walk_cooldown = 100;
  h.step(55);  // not yet: the first second is the player's
  EXPECT_TRUE(all_of<EnemyBullet>().empty());
  h.step(30);
  auto shots = all_of<EnemyBullet>();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(shots[0]->direction.angle(), -0.2, 1e-9);
  EXPECT_NEAR(shots[1]->direction.angle(), 0.2, 1e-9);
  // The shots cannot leave before step 60, so of the 85 steps at most 25 have counted off a new
  // wait of 5 to 7 s.
  EXPECT_GE(small->current_fire_cooldown, 5.0 - 25.0 / 60);
  EXPECT_LE(small->current_fire_cooldown, 7.0);
}

// The chase only suspends the walk cycle: the cooldown keeps its value while the player is in
// sight and counts on from there afterwards.
TEST_F(EnemyKinds, ASkeletonChasesWhileItSeesThePlayerAndResumesItsCycleWhereItStood) {
  auto* sk = spawn<Skeleton>(enemy_kinds::SKELETON.scene, {400, 400});
  player->position = {700, 400};
  sk->current_walk_cooldown = 1.0;
  sk->is_seeing_player = true;
  h.step(30);
  // 70 px a second for half a second takes it from 400 to 435.
  EXPECT_NEAR(sk->position.x, 400 + 70.0 * 30 / 60, 1e-6);
  EXPECT_DOUBLE_EQ(sk->current_walk_cooldown, 1.0);
  EXPECT_EQ(sk->animation_player->current_animation(), "WalkRight");
  sk->is_seeing_player = false;
  h.step(1);
  double x = sk->position.x;
  // Exactly one step has gone from the untouched second, so the pause was resumed and not drawn
  // afresh.
  EXPECT_DOUBLE_EQ(sk->current_walk_cooldown, 1.0 - 1.0 / 60);
  EXPECT_EQ(sk->current_walk_direction, td::Vec2{});
  // A heading of zero falls to the "Up" clip, as in the {0, 0} row of the next test.
  EXPECT_EQ(sk->animation_player->current_animation(), "StandardUp");
  h.step(30);
  EXPECT_DOUBLE_EQ(sk->position.x, x);  // pausing
}

// The larger component picks the axis and the sign picks the side. Equal components go to the
// vertical, as both 0.7 rows show, and a y that is not above 0 counts as up.
TEST_F(EnemyKinds, TheSkeletonsClipFollowsTheDominantAxisOfItsHeading) {
  struct Case {
    bool walked;
    td::Vec2 heading;
    const char* clip;
  } cases[] = {{true, {1, 0.5}, "WalkRight"},     {true, {-1, 0.2}, "WalkLeft"},    {true, {0.3, 1}, "WalkDown"},
               {true, {0.3, -1}, "WalkUp"},        {false, {0, 0}, "StandardUp"},  {false, {-2, 1}, "StandardLeft"},
               {false, {0.7, 0.7}, "StandardDown"}, {true, {-0.7, -0.7}, "WalkUp"}};
  for (const Case& c : cases) EXPECT_EQ(Skeleton::clip_for(c.walked, c.heading), c.clip);
}

TEST_F(EnemyKinds, AnAgentPointsItsGunAlongItsWalkThenAtThePlayerItSees) {
  auto* agent = spawn<Agent>(enemy_kinds::AGENT.scene, {400, 400});
  // Up and to the left, against the walk to the right, so that seeing the player has to flip both
  // the gun and the body.
  player->position = {200, 300};
  agent->current_walk_cooldown = 0;
  agent->current_walk_duration = 5;
  agent->current_walk_direction = {1, 0};
  // Holds his fire until the test sets the cooldown to 0.
  agent->current_fire_cooldown = 100;
  h.step(1);
  td::Sprite* gun = agent->gun_sprite.get();
  td::Node2D* muzzle = agent->bullet_spawn_point.get();
  EXPECT_FALSE(gun->flip_v);
  EXPECT_EQ(gun->position, (td::Vec2{5, 5}));
  EXPECT_EQ(muzzle->position, (td::Vec2{12, -5}));
  // facing_direction is a point in the world, here 100 px ahead of the gun. It is set before the
  // step's move, so the distance may be short by one step at 75 px a second, 1.25 px.
  EXPECT_NEAR(agent->facing_direction.x - gun->global_position().x, 100, 75.0 / 60 + 1e-9);
  EXPECT_NEAR(gun->rotation, 0.0, 1e-9);
  EXPECT_FALSE(agent->body->flip_h);

  agent->is_seeing_player = true;
  h.step(1);
  EXPECT_EQ(agent->facing_direction, player->position);
  EXPECT_TRUE(gun->flip_v);
  EXPECT_TRUE(agent->body->flip_h);
  EXPECT_EQ(gun->position, (td::Vec2{-5, 5}));
  // Turning the gun upside down moves the barrel to the other side of its axis, so the muzzle's y
  // changes sign along with flip_v.
  EXPECT_EQ(muzzle->position, (td::Vec2{12, 5}));
  td::Vec2 aim = player->position - gun->global_position();
  EXPECT_NEAR(gun->rotation, aim.angle(), 0.01);  // aimed before this update's step of the walk

  agent->current_fire_cooldown = 0;
  // Taken before the step, because the shot is aimed within it and the agent may have moved by the
  // time it is checked.
  td::Vec2 from = muzzle->global_position();
  h.step(1);
  auto shots = all_of<EnemyBullet>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(cue_count("AgentFire"), 1u);
  // Plain subtraction can be a full turn out: 3.1 and -3.1 differ by 6.2 but lie only 0.08 apart.
  // The remainder brings the difference back to within half a turn.
  double off = std::remainder(shots[0]->direction.angle() - (player->position - from).angle(), td::TAU);
  EXPECT_LE(std::abs(off), 0.27 + 1e-9);
  EXPECT_GE(agent->current_fire_cooldown, 1.5 - 1.0 / 60);
  EXPECT_LE(agent->current_fire_cooldown, 2.2);
}

}  // namespace
}  // namespace game::test
