// The camera's on-screen enemy list and the aim questions: clear paths through walls and other
// enemies, the nearest to the camera, the farthest from the player, the nearest of the level.
#include "support/camera_fixture.hpp"

namespace game::test {
namespace {

class CameraAim : public CameraTest {
 protected:
  bool listed(const Enemy* e) const {
    for (const auto& r : camera->on_screen_enemies)
      if (r.get() == e) return true;
    return false;
  }
};

TEST_F(CameraAim, EnemiesOnScreenAreListedInOrderAndLeavingOnesAreDroppedAndBlinded) {
  spawn({500, 500});
  TargetDummy* a = enemy({700, 500});
  TargetDummy* b = enemy({300, 400});
  TargetDummy* far = enemy({1200, 500});  // beyond the right edge of the screen (820)
  h.step(2);
  ASSERT_EQ(camera->on_screen_enemies.size(), 2u);
  EXPECT_EQ(camera->on_screen_enemies[0].get(), a);
  EXPECT_EQ(camera->on_screen_enemies[1].get(), b);
  EXPECT_FALSE(listed(far));
  EXPECT_TRUE(a->is_seeing_player);

  a->position = {1300, 500};
  h.step(2);
  EXPECT_FALSE(listed(a));
  EXPECT_FALSE(a->is_seeing_player);
  EXPECT_TRUE(listed(b));
}

TEST_F(CameraAim, AnEnemyBehindAWallIsNotAimedAtEvenWhenNearer) {
  // Cells are 64 pixels: the player in cell (4, 4), a wall in cell (5, 4), open floor elsewhere.
  walls(16, 10, [](int x, int y) { return x == 5 && y == 4; });
  spawn({4 * 64 + 32, 4 * 64 + 32});
  TargetDummy* hidden = enemy({6 * 64 + 32, 4 * 64 + 32});  // 128 px right, behind the wall
  TargetDummy* open = enemy({4 * 64 + 32 - 160, 4 * 64 + 32 + 40});  // 165 px left, in the open
  h.step(2);
  EXPECT_EQ(camera->closest_enemy.get(), open);
  EXPECT_FALSE(hidden->is_seeing_player);
  EXPECT_TRUE(open->is_seeing_player);
  EXPECT_FALSE(camera->has_clear_path_to(*hidden));

  // The player walks past the wall's end: the hidden one comes into view and is nearer.
  player->position = {6 * 64 + 32, 5 * 64 + 32};
  h.step(2);
  EXPECT_EQ(camera->closest_enemy.get(), hidden);
  h.step();
  EXPECT_EQ(player->looking_target, hidden->global_position());  // the player aims at it
}

TEST_F(CameraAim, AnEnemyBehindAnotherEnemyIsNotSeen) {
  spawn({500, 500});
  TargetDummy* front = enemy({600, 500});
  TargetDummy* behind = enemy({700, 500});
  h.step(2);
  EXPECT_TRUE(front->is_seeing_player);
  EXPECT_FALSE(behind->is_seeing_player);
  EXPECT_EQ(camera->get_farthest_enemy_with_a_clear_path_to_it(), front);
}

TEST_F(CameraAim, ComingIntoClearViewAddsHalfASecondToTheFireCooldownEachTime) {
  walls(20, 12, [](int x, int y) { return x == 9 && y == 7; });
  spawn({8 * 64 + 32, 7 * 64 + 32});
  TargetDummy* e = enemy({10 * 64 + 32, 7 * 64 + 32});  // behind the wall cell (9, 7)
  e->current_fire_cooldown = 1.0;
  h.step(3);
  EXPECT_FALSE(e->is_seeing_player);
  EXPECT_DOUBLE_EQ(e->current_fire_cooldown, 1.0);
  player->position = {10 * 64 + 32, 9 * 64 + 32};  // right under it: a clear line
  h.step(5);
  EXPECT_TRUE(e->is_seeing_player);
  EXPECT_DOUBLE_EQ(e->current_fire_cooldown, 1.5);  // once, not once a frame
  player->position = {8 * 64 + 32, 7 * 64 + 32};
  h.step(2);
  EXPECT_FALSE(e->is_seeing_player);
  player->position = {10 * 64 + 32, 9 * 64 + 32};
  h.step(2);
  EXPECT_DOUBLE_EQ(e->current_fire_cooldown, 2.0);
}

TEST_F(CameraAim, TheNearestToTheCameraWinsNotTheNearestToThePlayerAndTiesGoToTheFirstListed) {
  spawn({500, 500});
  TargetDummy* near_player = enemy({540, 500});
  TargetDummy* near_view = enemy({500, 390});
  h.step(2);
  EXPECT_EQ(camera->closest_enemy.get(), near_player);
  camera->position = {500, 380};  // as if panned up
  EXPECT_EQ(camera->get_closest_enemy_with_a_clear_path_to_it(), near_view);
  camera->position = {520, 445};  // exactly as far from both
  ASSERT_DOUBLE_EQ(camera->position.distance_squared_to(near_player->position),
                   camera->position.distance_squared_to(near_view->position));
  EXPECT_EQ(camera->get_closest_enemy_with_a_clear_path_to_it(), camera->on_screen_enemies[0].get());
}

TEST_F(CameraAim, WithNoEnemySeenTheAimIsNoneAndThePlayerAimsWhereItLastMoved) {
  spawn({500, 500});
  h.step(2);
  EXPECT_EQ(camera->get_closest_enemy_with_a_clear_path_to_it(), nullptr);
  EXPECT_EQ(camera->get_farthest_enemy_with_a_clear_path_to_it(), nullptr);
  EXPECT_EQ(player->looking_target, player_pos() + td::Vec2(10000.0, 0.0));  // to the right at first
}

TEST_F(CameraAim, TheFarthestSeenEnemyIsMeasuredFromThePlayerAndLeavesTheSightFlagsAlone) {
  spawn({500, 500});
  TargetDummy* a = enemy({560, 500});
  TargetDummy* b = enemy({500, 650});
  TargetDummy* c = enemy({300, 420});
  h.step(2);
  for (TargetDummy* e : {a, b, c}) e->is_seeing_player = false;
  EXPECT_EQ(camera->get_farthest_enemy_with_a_clear_path_to_it(), c);
  for (TargetDummy* e : {a, b, c}) EXPECT_FALSE(e->is_seeing_player);
}

TEST_F(CameraAim, TheClosestEnemyOfTheLevelCountsOffScreenOnesAndSkipsTheFreed) {
  spawn({500, 500});
  TargetDummy* off_screen = enemy({1500, 500});
  TargetDummy* nearer = enemy({500, 900});
  TargetDummy* freed = enemy({520, 520});
  for (TargetDummy* e : {off_screen, nearer, freed}) h.map().enemy_references.emplace_back(e);
  h.map().enemy_references.emplace_back(nullptr);
  freed->queue_free();
  h.step();
  EXPECT_EQ(camera->get_closest_enemy(), nearer);
  nearer->queue_free();
  h.step();
  EXPECT_EQ(camera->get_closest_enemy(), off_screen);
  h.map().enemy_references.clear();
  EXPECT_EQ(camera->get_closest_enemy(), nullptr);
}

TEST_F(CameraAim, AFreedEnemyLeavesTheListWithoutHarm) {
  spawn({500, 500});
  TargetDummy* e = enemy({600, 500});
  h.step(2);
  ASSERT_EQ(camera->closest_enemy.get(), e);
  e->queue_free();
  h.step(2);
  EXPECT_TRUE(camera->on_screen_enemies.empty());
  EXPECT_EQ(camera->closest_enemy.get(), nullptr);
}

}  // namespace
}  // namespace game::test
