// The enemy kinds outside the worlds' mixes: the penguin agent's uneven fan, the shotgun agent's
// bomb and reload, the big foot's breath and the beam that dies with it.
#include <algorithm>
#include <cmath>

#include "support/enemy_fixture.hpp"

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/enemies/big_foot.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/enemies/hazards/super_bomb.hpp"
#include "game/enemies/mini_piranha.hpp"
#include "game/map/map_generator.hpp"
#include "game/enemies/penguin_agent.hpp"
#include "game/enemies/shotgun_agent.hpp"
#include "game/enemies/test_mode_enemies.hpp"
#include "game/scenes/hazard_scenes.hpp"
#include "game/scenes/other_enemy_scenes.hpp"
#include "game/shots/ice_bubble.hpp"

namespace game::test {
namespace {

class OtherEnemies : public EnemyArena {
 protected:
  void SetUp() override {
    EnemyArena::SetUp();
    register_hazard_scenes(h.tree.scenes);
  }
  double angle_off(td::Vec2 v, td::Vec2 line) const { return std::remainder(v.angle() - line.angle(), td::TAU); }
};

TEST_F(OtherEnemies, APenguinAgentFansSixIceBubblesFromAFixedEdgeUnevenlyToTheOtherSide) {
  auto* penguin = spawn<PenguinAgent>(enemy_kinds::PENGUIN_AGENT.scene, {400, 400});
  player->position = {700, 460};
  penguin->current_walk_cooldown = 100;
  penguin->is_seeing_player = true;
  penguin->current_fire_cooldown = 0.0;
  h.step(1);
  const td::Vec2 from = penguin->bullet_spawn_point->global_position();
  auto shots = all_of<IceBubble>();
  ASSERT_EQ(shots.size(), 6u);
  EXPECT_EQ(cue_count("BubbleSound"), 1u);
  const td::Vec2 line = penguin->facing_direction - from;
  EXPECT_NEAR(angle_off(shots[0]->direction, line), -0.3, 1e-9);
  bool uneven = false;
  for (int i = 1; i < 6; ++i) {
    const double off = angle_off(shots[static_cast<size_t>(i)]->direction, line);
    EXPECT_GE(off, -0.3 + i * 0.15 * 0.6 - 1e-9) << i;
    EXPECT_LE(off, -0.3 + i * 0.15 * 1.4 + 1e-9) << i;
    uneven = uneven || std::abs(off - (-0.3 + i * 0.15)) > 1e-6;
    EXPECT_NEAR(shots[static_cast<size_t>(i)]->position.distance_to(from), 0.0, 1e-9);
  }
  EXPECT_TRUE(uneven);
  EXPECT_GE(penguin->current_fire_cooldown, 3.5);
  EXPECT_LE(penguin->current_fire_cooldown, 5.5);
  // The gun and muzzle sit where the agent holds his, here facing right.
  EXPECT_EQ(penguin->gun_sprite->position, (td::Vec2{5, 5}));
  EXPECT_EQ(penguin->bullet_spawn_point->position, (td::Vec2{12, -5}));
}

TEST_F(OtherEnemies, AShotgunAgentThrowsASuperBombAtThePlayerAndReloadsHalfACooldownLater) {
  auto* agent = spawn<ShotgunAgent>(enemy_kinds::SHOTGUN_AGENT.scene, {400, 400});
  player->position = {200, 300};
  agent->current_walk_cooldown = 100;
  agent->is_seeing_player = true;
  agent->current_fire_cooldown = 0.0;
  h.step(1);
  // Facing left: the gun flips and moves to the other hand.
  EXPECT_TRUE(agent->gun_sprite->flip_v);
  EXPECT_EQ(agent->gun_sprite->position, (td::Vec2{-4, 5}));
  EXPECT_EQ(agent->bullet_spawn_point->position, (td::Vec2{13, 2}));
  auto bombs = all_of<SuperBomb>();
  ASSERT_EQ(bombs.size(), 1u);  // added at once
  EXPECT_EQ(bombs[0]->bomb_spawner.get(), agent);
  const td::Vec2 from = agent->bullet_spawn_point->global_position();
  // Added at once, it has already rolled its first step along the line to the player.
  EXPECT_NEAR(angle_off(bombs[0]->direction, player->position - from), 0.0, 1e-9);
  EXPECT_LE(bombs[0]->position.distance_to(from), SuperBomb{}.speed / 60 + 1e-6);
  EXPECT_NEAR(angle_off(bombs[0]->position - from, bombs[0]->direction), 0.0, 1e-6);
  EXPECT_EQ(played_count("Sounds/ShotgunFire.wav"), 1u);

  const double cooldown = agent->current_fire_cooldown;  // as set in that update
  ASSERT_GE(cooldown, 2.5);
  ASSERT_LE(cooldown, 3.5);
  agent->is_seeing_player = false;  // no second throw while the reload is awaited
  int frames = 0;
  while (played_count("Sounds/ShotgunReload.wav") == 0 && frames < 400) {
    h.step(1);
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, cooldown * 0.5, 1.5 / 60);
  EXPECT_EQ(played_count("Sounds/ShotgunFire.wav"), 1u);
}

TEST_F(OtherEnemies, ABigFootThatNeverSeesThePlayerNeverOpensItsMouth) {
  walls(12, 12);
  auto* foot = spawn<BigFoot>(enemy_kinds::BIG_FOOT.scene, {380, 380});
  player->position = {500, 380};
  h.step(60 * 20);
  EXPECT_EQ(foot->current_state, "walk");
  EXPECT_EQ(foot->animation_player->current_animation(), "Walk");
  EXPECT_DOUBLE_EQ(foot->attack_cooldown, 1.0);
  EXPECT_TRUE(all_of<Laser>().empty());
  EXPECT_EQ(played_count("Sounds/BigFootRoar.wav"), 0u);
}

TEST_F(OtherEnemies, ABigFootSeenForASecondBreathesOneSweepingBeamPerAttackThenWalksOn) {
  auto* foot = spawn<BigFoot>(enemy_kinds::BIG_FOOT.scene, {400, 400});
  player->position = {600, 400};
  foot->is_seeing_player = true;
  h.step(58);  // not yet a second of sight
  EXPECT_EQ(foot->current_state, "walk");
  h.step(4);
  ASSERT_EQ(foot->current_state, "attack");
  EXPECT_GE(foot->attack_cooldown, 4.0);
  EXPECT_LE(foot->attack_cooldown, 8.0);
  const td::Vec2 stood = foot->position;
  h.step(static_cast<int>(0.4 * 60));
  auto beams = all_of<Laser>();
  ASSERT_EQ(beams.size(), 1u);
  Laser* beam = beams[0];
  EXPECT_EQ(foot->laser.get(), beam);
  EXPECT_NEAR(beam->position.distance_to(stood + td::Vec2{0, 2}), 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(beam->rotation_speed, 0.2);  // the laser's own slow sweep
  EXPECT_TRUE(beam->runs_clockwise);
  EXPECT_EQ(played_count("Sounds/BigFootRoar.wav"), 1u);
  // It started half a radian counter-clockwise of the player and has turned toward him since.
  const double since = beam->time_since_spawned;
  EXPECT_NEAR(angle_off(beam->direction, player->position - stood), -0.5 + 0.2 * since, 0.2 / 60 + 1e-9);
  EXPECT_NEAR(beam->duration, 3.2 - since, 1.0 / 60 + 1e-9);

  int frames = 0;
  while (foot->current_state == "attack" && frames < 400) {
    h.step(1);
    ++frames;
    EXPECT_EQ(foot->position, stood);
  }
  EXPECT_NEAR((24 + frames) / 60.0, 3.7, 2.0 / 60);
  EXPECT_EQ(foot->current_state, "walk");
  EXPECT_DOUBLE_EQ(foot->walk_cooldown, 3.7);
  EXPECT_EQ(played_count("Sounds/BigFootRoar.wav"), 1u);  // one breath per attack
}

TEST_F(OtherEnemies, ABigFootKilledWhileItsBeamBurnsTakesTheBeamWithItInTheNextUpdate) {
  auto* foot = spawn<BigFoot>(enemy_kinds::BIG_FOOT.scene, {400, 400});
  player->position = {600, 400};
  foot->is_seeing_player = true;
  foot->attack_cooldown = 0.0;
  h.step(2 + static_cast<int>(0.4 * 60));
  ASSERT_EQ(all_of<Laser>().size(), 1u);
  td::Ref<Laser> beam(all_of<Laser>()[0]);
  ASSERT_GT(beam->duration, 2.0);
  foot->current_health = 0;
  h.step(1);  // the beam updates after its big foot: it goes out in the same frame
  EXPECT_FALSE(beam.get());
  EXPECT_TRUE(all_of<BigFoot>().empty());
}

TEST_F(OtherEnemies, ABigFootMarchesAlongTheAxesAndTurnsBackFromAWall) {
  walls(8, 8);
  auto* foot = spawn<BigFoot>(enemy_kinds::BIG_FOOT.scene, {260, 380});
  player->position = {2000, 2000};
  foot->change_direction_timer->stop();
  foot->direction = {0, 1};
  h.step(60 * 3);  // 225 px of marching: the wall at y = 448 turns it back
  EXPECT_EQ(foot->direction, (td::Vec2{0, -1}));
  EXPECT_LT(foot->position.y, 420.0);
  EXPECT_DOUBLE_EQ(foot->position.x, 260.0);
  foot->direction = {-1, 0};
  h.step(1);
  EXPECT_TRUE(foot->body->flip_h);
  foot->direction = {0, 1};
  h.step(1);
  EXPECT_TRUE(foot->body->flip_h);  // up and down leave the mirroring as it was
  // The timer only ever picks one of the four axes.
  for (int i = 0; i < 40; ++i) {
    foot->_on_ChangeDirectionTimer_timeout();
    EXPECT_DOUBLE_EQ(std::abs(foot->direction.x) + std::abs(foot->direction.y), 1.0);
    EXPECT_GE(foot->change_direction_timer->time_left, 1.0);
    EXPECT_LE(foot->change_direction_timer->time_left, 1.5);
  }
}

TEST_F(OtherEnemies, ASchoolOfSevenLetGoAtOnePointSpreadsApartWhileItClosesInOnThePlayer) {
  player->position = {150, 150};
  const td::Vec2 start{500, 400};
  for (int i = 0; i < 7; ++i) spawn<MiniPiranha>(enemy_kinds::MINI_PIRANHA.scene, start);
  h.step();
  auto school = all_of<MiniPiranha>();
  ASSERT_EQ(school.size(), 7u);
  for (MiniPiranha* m : school) {
    EXPECT_GE(m->walk_speed, 60.0);
    EXPECT_LE(m->walk_speed, 85.0);
    EXPECT_EQ(m->other_fish_close_by.size(), 6u);  // all of them side by side at first
  }
  auto spread = [&] {
    double widest = 0.0;
    for (size_t i = 0; i < school.size(); ++i)
      for (size_t j = i + 1; j < school.size(); ++j) widest = std::max(widest, school[i]->position.distance_to(school[j]->position));
    return widest;
  };
  auto mean_distance_to_player = [&] {
    double d = 0.0;
    for (MiniPiranha* m : school) d += m->position.distance_to(player->position);
    return d / static_cast<double>(school.size());
  };
  const double far = mean_distance_to_player();
  h.step(120);
  EXPECT_LT(mean_distance_to_player(), far - 80.0);
  EXPECT_GT(spread(), 20.0);
  // No kill, no drop: the fish only puffs. A dead neighbour leaves the others' lists.
  MapGenerator& mg = h.map();
  mg.number_of_enemies_left_to_drop_key = 1;
  td::Ref<MiniPiranha> gone(school[0]);
  school[0]->current_health = 0;
  h.step(2);
  EXPECT_FALSE(gone.get());
  EXPECT_EQ(mg.number_of_enemies_left_to_drop_key, 1);
  EXPECT_TRUE(all_of<TestItem>().empty());
  EXPECT_EQ(cue_count("EnemyDeath"), 1u);
  EXPECT_EQ(count_named("DeathParticle"), 1u);
  for (MiniPiranha* m : all_of<MiniPiranha>())
    for (const auto& r : m->other_fish_close_by) EXPECT_TRUE(r.get());
}

TEST_F(OtherEnemies, AMiniPiranhaSteersAwayFromNeighboursHarderWhenTheyAreClose) {
  player->position = {400, 0};  // straight up from the fish
  auto* fish = spawn<MiniPiranha>(enemy_kinds::MINI_PIRANHA.scene, {400, 400});
  auto* near = spawn<MiniPiranha>(enemy_kinds::MINI_PIRANHA.scene, {392, 400});   // 8 px left
  auto* far = spawn<MiniPiranha>(enemy_kinds::MINI_PIRANHA.scene, {400, 415});    // 15 px below
  fish->other_fish_close_by = {td::Ref<MiniPiranha>(near), td::Ref<MiniPiranha>(far)};
  // 3 to the right, 1 up (away from the one below), 5 up to the player, scaled to unit length.
  const td::Vec2 expected = td::Vec2{3.0, -6.0}.normalized();
  EXPECT_NEAR(fish->desired_direction().distance_to(expected), 0.0, 1e-12);
  near->queue_free();
  h.step();
  fish->check_if_close_by_fish_died();
  ASSERT_EQ(fish->other_fish_close_by.size(), 1u);
  EXPECT_EQ(fish->other_fish_close_by[0].get(), far);
}

TEST_F(OtherEnemies, TheTestModeKeyPlacesEachKindInTurnBesideThePlayerInTheLevelsList) {
  player->position = {200, 200};
  // Floor to the right of the player only: every kind stands there, on the floor.
  for (int x = 3; x <= 6; ++x) h.map().grid[static_cast<size_t>(x)][3] = 1;
  const size_t n = TEST_MODE_ENEMIES.size();
  for (size_t i = 0; i <= n; ++i) place_test_mode_enemy(*player, static_cast<int>(i));
  h.step();
  for (const EnemyKind* kind : TEST_MODE_ENEMIES)
    EXPECT_TRUE(h.printed("modo de teste: " + std::string(kind->name) + " perto do jogador")) << kind->name;
  EXPECT_EQ(all_of<PenguinAgent>().size(), 2u);  // round again after the last
  EXPECT_EQ(all_of<ShotgunAgent>().size(), 1u);
  EXPECT_EQ(all_of<BigFoot>().size(), 1u);
  EXPECT_EQ(h.map().enemy_references.size(), n + 1);
  for (Enemy* e : all_of<Enemy>()) EXPECT_EQ(e->position, (td::Vec2{310, 200}));
}

}  // namespace
}  // namespace game::test
