// The camera's frame: following, the pan to a target and the glide back, the bonus levels' fixed
// view, the Toothlike zoom, the shakes and the hit-stun freeze.
#include <cmath>

#include "game/globals/all_globals.hpp"
#include "support/camera_fixture.hpp"

namespace game::test {
namespace {

constexpr double DT = td::SceneTree::PHYSICS_DT;

class CameraFollow : public CameraTest {};

TEST_F(CameraFollow, SitsOnThePlayerEveryFrame) {
  spawn({400, 300});
  h.step();
  EXPECT_EQ(camera->position, player_pos());
  player->position = {450, 320};
  h.step();
  EXPECT_EQ(camera->position, player_pos());
}

TEST_F(CameraFollow, PansToATargetForItsTimeThenGlidesBackAndFollowsAgain) {
  spawn({400, 300});
  h.step();
  auto* merchant = h.tree.root()->make_child<td::Node2D>("CamelShop");
  merchant->position = {700, 300};
  camera->alternative_camera_target = merchant;
  camera->total_timer_length = 3.0;

  const td::Vec2 before = camera->position;
  h.step();
  EXPECT_NEAR(camera->position.x, before.x + (700 - before.x) * 3.0 * DT, 1e-9);  // p + (t - p) * 3 dt
  EXPECT_FALSE(camera->return_focus_to_player_timer->is_stopped());

  // A second target while the timer runs does not extend the three seconds.
  h.step(88);
  auto* dealer = h.tree.root()->make_child<td::Node2D>("Dealer");
  dealer->position = {400, 600};
  camera->alternative_camera_target = dealer;
  h.step(88);  // 177 frames: still panning
  EXPECT_FALSE(camera->is_returning_focus_to_player);
  EXPECT_TRUE(camera->alternative_camera_target);
  h.step(4);  // past 3 s from the first target
  EXPECT_TRUE(camera->is_returning_focus_to_player);
  EXPECT_FALSE(camera->alternative_camera_target);

  // The glide back is quick (10 dt), and once within 2 pixels the camera follows exactly again.
  const td::Vec2 gliding = camera->position;
  h.step();
  const td::Vec2 expected = gliding + (player_pos() - gliding) * (10.0 * DT);
  EXPECT_NEAR(camera->position.x, expected.x, 1e-9);
  EXPECT_NEAR(camera->position.y, expected.y, 1e-9);
  int frames = 0;
  while (camera->is_returning_focus_to_player && frames < 120) {
    h.step();
    ++frames;
  }
  EXPECT_LT(frames, 60);
  EXPECT_EQ(camera->position, player_pos());
}

TEST_F(CameraFollow, KeepsPanningWhileADialoguePausesTheGame) {
  spawn({400, 300});
  h.step();
  auto* merchant = h.tree.root()->make_child<td::Node2D>("CamelShop");
  merchant->position = {800, 300};
  camera->alternative_camera_target = merchant;
  camera->dialogue->show_text("Hello!", 5.0);
  h.step(30);
  ASSERT_TRUE(h.tree.paused);
  EXPECT_GT(camera->position.x, 700.0);
}

TEST_F(CameraFollow, BonusLevelsHoldTheViewOnTheOriginWhateverTheTarget) {
  spawn({200, 100});
  auto* target = h.tree.root()->make_child<td::Node2D>("Target");
  target->position = {900, 900};
  for (int level : {50, 60}) {
    SCOPED_TRACE(level);
    h.map().current_level = level;
    camera->alternative_camera_target = target;
    h.step(10);
    EXPECT_EQ(camera->position, td::Vec2{});
    camera->start_fire_screenshake();
    h.step();
    const td::Vec2 sum = camera->fire_shake_offset + camera->took_damage_shake_offset +
                         camera->heart_beat_shake_offset + camera->bomb_shake_offset;
    h.step();
    EXPECT_EQ(camera->position, sum);  // the offsets alone, drawn the frame before
    EXPECT_NE(camera->position, td::Vec2{});
    camera->fire_shake_strength = 0.0;
    camera->fire_shake_offset = {};
  }
}

TEST_F(CameraFollow, ZoomsInDuringTheToothlikeSpecialAndKeepsTheDisplayItsSize) {
  spawn();
  h.step();
  player->timer_left_on_toothlike_special = 5.0;
  h.step();
  EXPECT_NEAR(camera->zoom.x, 1.0 + (0.95 - 1.0) * 3.0 * DT, 1e-12);
  h.step(120);
  EXPECT_NEAR(camera->zoom.x, 0.95, 0.002);
  EXPECT_EQ(camera->scale, camera->zoom);  // what it carries is scaled back to screen size
  player->timer_left_on_toothlike_special = 0.0;
  const double z = camera->zoom.y;
  h.step();
  EXPECT_NEAR(camera->zoom.y, z + (1.0 - z) * 3.0 * DT, 1e-12);
}

struct ShakeCase {
  const char* name;
  void (PlayerCamera::*start)();
  double PlayerCamera::*strength;
  td::Vec2 PlayerCamera::*offset;
  double value;
  double decay;
};

TEST_F(CameraFollow, EachShakeStartsAtItsStrengthJittersWithinItAndDecaysAtItsRate) {
  const ShakeCase cases[] = {
      {"took damage", &PlayerCamera::start_took_damage_screenshake, &PlayerCamera::took_damage_shake_strength,
       &PlayerCamera::took_damage_shake_offset, 3.0, 3.0},
      {"death", &PlayerCamera::start_death_screenshake, &PlayerCamera::took_damage_shake_strength,
       &PlayerCamera::took_damage_shake_offset, 5.0, 3.0},
      {"fire", &PlayerCamera::start_fire_screenshake, &PlayerCamera::fire_shake_strength,
       &PlayerCamera::fire_shake_offset, 2.5, 20.0},
      {"heart beat", &PlayerCamera::start_heartbeat_screenshake, &PlayerCamera::heart_beat_shake_strength,
       &PlayerCamera::heart_beat_shake_offset, 1.5, 15.0},
      {"bomb", &PlayerCamera::start_bomb_screenshake, &PlayerCamera::bomb_shake_strength,
       &PlayerCamera::bomb_shake_offset, 2.5, 7.0},
  };
  spawn();
  h.step();
  for (const ShakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    camera->*c.strength = 1.0;  // what was left is replaced
    (camera->*c.start)();
    EXPECT_EQ(camera->*c.strength, c.value);
    double s = c.value;
    for (int i = 0; i < 5; ++i) {
      h.step();
      const td::Vec2 off = camera->*c.offset;
      EXPECT_LE(std::abs(off.x), s);
      EXPECT_LE(std::abs(off.y), s);
      s = s - s * c.decay * DT;
      EXPECT_NEAR(camera->*c.strength, s, 1e-12);
    }
    EXPECT_NE(camera->*c.offset, td::Vec2{});
    // The view is the player plus the offsets drawn in the frame before (the view is placed first,
    // then the offsets are drawn anew).
    h.pause().hitstun_freeze_effect = false;
    h.step(8);
    const td::Vec2 sum = camera->took_damage_shake_offset + camera->fire_shake_offset +
                         camera->heart_beat_shake_offset + camera->bomb_shake_offset;
    h.step();
    EXPECT_NEAR(camera->position.x, player_pos().x + sum.x, 1e-9);
    EXPECT_NEAR(camera->position.y, player_pos().y + sum.y, 1e-9);
  }
}

// Seconds from the start of a damage shake until the freeze flag is clear again.
double freeze_length(Harness& h, PlayerCamera& cam, void (PlayerCamera::*start)(), double dt) {
  (cam.*start)();
  EXPECT_TRUE(h.pause().hitstun_freeze_effect);
  int frames = 0;
  while (h.pause().hitstun_freeze_effect && frames < 100) {
    h.step(1, dt);
    ++frames;
    if (h.pause().hitstun_freeze_effect) {
      EXPECT_TRUE(h.tree.paused);
    }
  }
  h.step(1, dt);
  EXPECT_FALSE(h.tree.paused);
  return frames * dt;
}

TEST_F(CameraFollow, AHitFreezesTheGameFor75MillisecondsAndTheLastHitFor100) {
  spawn();
  h.step();
  for (double dt : {1.0 / 60.0, 1.0 / 144.0, 0.01}) {
    SCOPED_TRACE(dt);
    const double took = freeze_length(h, *camera, &PlayerCamera::start_took_damage_screenshake, dt);
    EXPECT_GE(took, 0.075 - 1e-9);
    EXPECT_LT(took, 0.075 + dt + 1e-9);
    const double death = freeze_length(h, *camera, &PlayerCamera::start_death_screenshake, dt);
    EXPECT_GE(death, 0.1 - 1e-9);
    EXPECT_LT(death, 0.1 + dt + 1e-9);
  }
}

TEST_F(CameraFollow, APlayerHitFreezesThroughTheCameraAndAMenuKeepsTheGamePausedAfterwards) {
  spawn();
  h.step(70);  // the new player's invulnerability runs out
  player->take_damage(1, false);
  EXPECT_TRUE(h.pause().hitstun_freeze_effect);
  EXPECT_EQ(camera->took_damage_shake_strength, 3.0);
  h.pause().showing_menu_on_screen = true;  // a power-up choice opens during the freeze
  h.step(10);
  EXPECT_FALSE(h.pause().hitstun_freeze_effect);  // the camera's timer ran during the pause
  EXPECT_TRUE(h.tree.paused);
  h.pause().showing_menu_on_screen = false;
  h.step();
  EXPECT_FALSE(h.tree.paused);
}

TEST_F(CameraFollow, APlayerBuiltWithTheCameraReadsItsStick) {
  spawn();
  h.step();
  EXPECT_EQ(player->camera(), static_cast<CameraServices*>(camera));
  EXPECT_EQ(&player->stick(), static_cast<const DirectionSource*>(camera->get_node_as<Analog>("AnalogBase")));
}

}  // namespace
}  // namespace game::test
