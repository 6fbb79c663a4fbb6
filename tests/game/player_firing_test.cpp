// Player character: aim, firing with multishot and spread, walking, clips and the bonus levels.
#include <cmath>
#include <numbers>

#include "engine/tile_map.hpp"
#include "support/player_fixture.hpp"

namespace game::test {
namespace {

// Drives a spawned player with key presses and fixed frames of 1/60 s, then reads back the shots,
// clips, sound cues and position that result. Each test calls spawn() and settle() first, so that
// its own presses start from a resting player. The two parameterized suites run one table row at a
// time. Aim comes from the camera's closest enemy, or from the last movement when there is none,
// and other tests change the map's level or bonus flag to switch behaviour.
double angle_of(td::Vec2 v) { return std::atan2(v.y, v.x); }

// One row of upgrades and the volley they must give. The length of base_angles is also the
// expected number of shots. Angles are in radians, with 0 pointing right.
struct SpreadCase {
  const char* what;
  bool multishot, split, chyme;
  const char* kind;
  std::vector<double> base_angles;  // before each shot's own spread
};

class PlayerSpreadTest : public PlayerTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(PlayerSpreadTest, ShotsLeaveAtTheirAnglesEachWithItsOwnSpread) {
  const SpreadCase c = GetParam();
  spawn();
  settle();
  player->has_multishot = c.multishot;
  player->has_split_shot = c.split;
  player->has_explosive_chyme = c.chyme;
  // Copied before the attack frame, so the test can replay the same draws without advancing the
  // game's own generator. Another draw in that frame ahead of the shots would shift every expected
  // angle.
  td::Rng expected = h.tree.rng;  // the shots are the frame's only draws
  h.press("attack");
  h.step();
  std::vector<TestShot*> fired = shots();
  // Must stop the test on a mismatch, because the loop below indexes base_angles by the number of
  // shots fired.
  ASSERT_EQ(fired.size(), c.base_angles.size()) << c.what;
  const double r = player->bullet_imprecision_range;
  for (size_t i = 0; i < fired.size(); ++i) {
    // One draw per shot, taken in list order. For the plain multishot row, the third shot must lie
    // at 0.105 plus the third draw.
    const double spread = expected.randf_range(-r, r);
    EXPECT_EQ(fired[i]->name, c.kind) << c.what;
    EXPECT_NEAR(angle_of(fired[i]->direction), c.base_angles[i] + spread, 1e-9) << c.what << " shot " << i;
    EXPECT_NEAR(fired[i]->direction.length(), 1.0, 1e-9);
    EXPECT_EQ(fired[i]->position, player->position);
  }
}

// No enemy is set, so the aim is 0. Plain multishot gives three bullets 0.105 (about 6 degrees)
// apart, while split shots and bombs come as a pair 0.14 apart. The last row has both upgrades
// without multishot and must give a single bomb.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerSpreadTest,
    ::testing::Values(SpreadCase{"plain", false, false, false, "Bullet", {0.0}},
                      SpreadCase{"multishot", true, false, false, "Bullet", {-0.105, 0.0, 0.105}},
                      SpreadCase{"multishot split", true, true, false, "PlayerSplitShotBullet", {-0.07, 0.07}},
                      SpreadCase{"multishot chyme", true, false, true, "PlayerBomb", {-0.07, 0.07}},
                      SpreadCase{"chyme beats split", false, true, true, "PlayerBomb", {0.0}}));

TEST_F(PlayerTest, FiringSlowsTheWalkUntilTheCooldownEnds) {
  spawn();  // fire cooldown 0.21 s, walk 130 px/s
  settle();
  h.press("attack");
  h.step();
  EXPECT_TRUE(player->is_on_fire_cooldown);
  EXPECT_DOUBLE_EQ(player->current_walk_speed, 130 * 0.25);
  EXPECT_EQ(camera->count("fire"), 1);
  EXPECT_EQ(cue_count("PlayerAttack"), 1);
  // With the firing frame this makes 12 frames, or 0.2 s, still short of 0.21 s. Two more reach
  // 0.233 s, so a held key has fired again.
  h.step(11);
  EXPECT_EQ(shots().size(), 1u);
  h.step(2);
  EXPECT_EQ(shots().size(), 2u);
  h.release("attack");
  // 15 frames are 0.25 s, longer than the cooldown begun by the second shot, and the released key
  // starts no third one.
  h.step(15);
  EXPECT_FALSE(player->is_on_fire_cooldown);
  EXPECT_DOUBLE_EQ(player->current_walk_speed, 130);
  // The earlier cooldown is over, so the next press starts a new one. With a multiplier of 1
  // instead of 0.25 the walk stays at 130 rather than dropping to 32.5.
  player->attacking_speed_multiplier = 1;  // "motor_skills"
  h.press("attack");
  h.step();
  EXPECT_DOUBLE_EQ(player->current_walk_speed, 130);
}

TEST_F(PlayerTest, TheFireButtonFiresLikeTheKey) {
  spawn();
  settle();
  camera->is_fire_button_pressed = true;
  h.step();
  EXPECT_EQ(shots().size(), 1u);
}

TEST_F(PlayerTest, AimsAtTheCamerasClosestEnemyAndFacesIt) {
  spawn();
  settle();
  auto* enemy = layer->make_child<Enemy>();
  enemy->position = player->position + td::Vec2{-100, 0};
  camera->closest_enemy = enemy;
  h.press("attack");
  h.step();
  EXPECT_EQ(player->looking_target, enemy->position);
  EXPECT_TRUE(body().flip_h);
  ASSERT_EQ(shots().size(), 1u);
  // Not exactly -1, because the shot still gets its random spread.
  EXPECT_LT(shots()[0]->direction.x, -0.99);
  enemy->has_died = true;  // its death clip still plays: the player looks back where it last moved
  h.step();
  EXPECT_EQ(player->looking_target, (player->position + td::Vec2{10000, 0}));
  EXPECT_FALSE(body().flip_h);
  // Shows that the death flag is read again as frames pass: clearing it makes the same enemy the
  // target once more.
  enemy->has_died = false;
  h.step();
  EXPECT_EQ(player->looking_target, enemy->position);
  // The camera's closest_enemy is not cleared here, so the player itself must cope with a target
  // that has been freed.
  enemy->queue_free();
  h.step(2);  // freed at the end of the first
  EXPECT_EQ(player->looking_target, (player->position + td::Vec2{10000, 0}));
  EXPECT_FALSE(body().flip_h);
}

TEST_F(PlayerTest, WithoutEnemiesItAimsWhereItLastMovedAndRightBeforeAnyMove) {
  spawn();
  settle();
  EXPECT_EQ(player->looking_target, (player->position + td::Vec2{10000, 0}));
  h.press("ui_left");
  h.step(3);
  // The aim must outlast the key: the frames after the release still look left, about 10000 px
  // from the player.
  h.release("ui_left");
  h.step(2);
  EXPECT_LT(player->looking_target.x, player->position.x - 9000);
  EXPECT_TRUE(body().flip_h);
}

TEST_F(PlayerTest, WalksAtItsSpeedAndDiagonalsAreNotFaster) {
  spawn();  // 130 px/s
  settle();
  td::Vec2 start = player->position;
  h.press("ui_right");
  h.step(60);
  EXPECT_NEAR(player->position.x - start.x, 130, 1e-6);
  EXPECT_EQ(body_clip(), "Epsilon_201-BWalk");
  // ui_right is still held, so this is a diagonal. Adding both axes at full speed would cover
  // about 184 px in the second instead of 130.
  h.press("ui_down");
  start = player->position;
  h.step(60);
  EXPECT_NEAR((player->position - start).length(), 130, 1e-6);
  h.release("ui_right");
  h.release("ui_down");
  h.step();
  EXPECT_EQ(body_clip(), "Epsilon_201-BStand");
}

TEST_F(PlayerTest, SlidesAlongAWallInsteadOfStopping) {
  spawn();
  settle();
  auto* map = h.tree.root()->make_child<td::TileMap>("TileLayer");
  map->set_tile_solid(0, true);
  map->resize(16, 16);
  // The border cells get tile 0, the one marked solid above, and the inside gets tile 1. The top
  // wall therefore ends at y = 64.
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) map->set_cell(x, y, (x == 0 || y == 0 || x == 15 || y == 15) ? 0 : 1);
  player->position = {300, 64 + 20};  // just under the top wall
  h.press("ui_up");
  h.press("ui_right");
  h.step(60);
  EXPECT_GT(player->position.y, 64.0);     // never inside the wall
  // A free diagonal covers about 92 px sideways in one second, so 80 leaves some margin but still
  // fails if the wall stops the player.
  EXPECT_GT(player->position.x, 300 + 80);  // kept going along it
}

struct ClipCase {
  const char* what;
  int level;
  bool walking, firing;
  const char* clip;
};

class PlayerClipTest : public PlayerTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(PlayerClipTest, BodyPlaysTheClipOfWhatItDoes) {
  const ClipCase c = GetParam();
  spawn("Fish");
  settle();
  // Set directly on the map after settling. The level number alone is enough to change the clip.
  h.map().current_level = c.level;
  if (c.walking) h.press("ui_left");
  if (c.firing) h.press("attack");
  h.step(2);
  EXPECT_EQ(body_clip(), c.clip) << c.what;
}

// The first four rows join the character's name to its state. At levels 50 and 60 a vehicle clip
// replaces that name, even when walking and firing.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerClipTest,
                         ::testing::Values(ClipCase{"idle", 1, false, false, "FishStand"},
                                           ClipCase{"walk", 3, true, false, "FishWalk"},
                                           ClipCase{"stand and fire", 5, false, true, "FishStandAttack"},
                                           ClipCase{"walk and fire", 12, true, true, "FishWalkAttack"},
                                           ClipCase{"desert", 50, true, true, "Plane"},
                                           ClipCase{"depths", 60, false, false, "Submarine"}));

TEST_F(PlayerTest, OnTheDepthsEveryShotAlsoReleasesARisingBubble) {
  spawn();
  settle();
  h.map().current_level = 60;
  h.press("attack");
  h.step();
  EXPECT_EQ(shots("DepthsBubble").size(), 1u);
  EXPECT_EQ(shots("Bullet").size(), 1u);
  EXPECT_EQ(cue_count("UnderwaterPlayerAttack"), 1);
  // The slash and extension matter: the underwater cue also contains "PlayerAttack", so the
  // shorter text would count it too.
  EXPECT_EQ(cue_count("/PlayerAttack.wav"), 0);
}

TEST_F(PlayerTest, OnABonusLevelItFiresRightAndStaysOnScreen) {
  spawn();
  settle();
  auto* enemy = layer->make_child<Enemy>();
  enemy->position = player->position + td::Vec2{-50, 0};
  // Offers a target, so that the shot to the right shows the bonus level ignoring it.
  camera->closest_enemy = enemy;
  h.map().is_on_bonus_level = true;
  h.map().current_level = 50;
  // Outside the limits on both axes; a single frame must bring it back to the corner at (320,
  // -180).
  player->position = {1000, -400};
  h.press("attack");
  h.step();
  EXPECT_EQ(player->position, (td::Vec2{320, -180}));
  ASSERT_EQ(shots("Bullet").size(), 1u);
  EXPECT_GT(shots("Bullet")[0]->direction.x, 0.99);
  EXPECT_FALSE(body().flip_h);
}

TEST_F(PlayerTest, WorksWithNoCameraAtAll) {
  spawn("Epsilon_201-B", false);
  settle();
  h.press("attack");
  h.press("ui_up");
  h.step(30);
  EXPECT_FALSE(shots().empty());
  EXPECT_LT(player->position.y, 500);
  // Damage and score must also work with no camera present. One hit takes the health from 6 to 5.
  player->take_damage(1, false);
  player->add_to_score(5);
  EXPECT_EQ(player->current_health, 5);
}

}  // namespace
}  // namespace game::test
