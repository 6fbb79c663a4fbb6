// The bonus levels' bosses on their own levels: the War Helicopter's drift, sweeps, giant lasers
// and science volley; the Giant Piranha's draws, schools and rush; what their deaths leave.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/audio_backend.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/bonus/bonus_level.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/camera/player_camera.hpp"
#include "game/enemies/bosses/giant_piranha.hpp"
#include "game/enemies/bosses/war_helicopter.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/enemies/mini_piranha.hpp"
#include "game/scenes/other_enemy_scenes.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/shots/science_bullet.hpp"
#include "game/shots/super_bullet.hpp"
#include "support/level_fixture.hpp"

namespace game::test {
namespace {

// The tests load a bonus level through the map, take the boss from the level's reference, and
// mostly force one of its states by name, then step frames until the state string changes. What
// happened is read back from the boss's public fields, the children of the entity layer and the
// recorded sounds. The loops that wait for a state carry a frame cap, so a boss that stays stuck
// fails a check instead of hanging the run. Durations are compared in seconds as frames times this
// tick, with a tolerance of a frame or two.
constexpr double DT = 1.0 / 60.0;

class BonusBossTest : public LevelTest {
 protected:
  // Goes through story level 1 first, because the loader replaces a level that is already running.
  // Call it before boss(), which gives null until a bonus level is in place.
  void load_desert() {
    start(1);
    map().load_desert_level();
    h.step();
  }
  void load_depths() {
    start(1);
    map().load_depths_level();
    h.step();
  }
  // Null while no bonus level is loaded, and again once the level is freed, since the map's
  // reference then yields null and the cast passes it on.
  BonusLevel* level() { return dynamic_cast<BonusLevel*>(map().bonus_level_reference.get()); }
  // Null has three causes: no bonus level, a boss already freed, or a boss of another type. The
  // death tests rely on the second, and asking for GiantPiranha in the desert would hit the third.
  template <class B>
  B* boss() {
    BonusLevel* l = level();
    return l ? dynamic_cast<B*>(l->boss_reference.get()) : nullptr;
  }
  // Awake without the intro: the state machine runs from the next update.
  template <class B>
  B* awake_boss() {
    B* b = boss<B>();
    // EXPECT, because ASSERT can only be used in a function returning void. The test goes on after
    // a failure here, so callers assert the returned pointer themselves.
    EXPECT_NE(b, nullptr);
    if (b) {
      b->is_active = true;
      b->timer_to_become_active = 0.0;
    }
    return b;
  }
  // Looks at direct children only and leaves out those already queued for deletion, so a shot that
  // dies this frame is not counted. The pointers are plain: take a new list after stepping when an
  // element may have been freed.
  template <class T>
  std::vector<T*> in_layer() {
    std::vector<T*> out;
    for (auto& c : world->entity_layer->get_children())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !t->is_queued_for_deletion()) out.push_back(t);
    return out;
  }
  // Counts the whole recorded history, not just what sounds now, so the number only grows while a
  // test plays. Tests compare it with an absolute total or with a count taken earlier. The stream
  // must match as a full string, folder included.
  size_t played(const std::string& stream) const {
    auto* rec = dynamic_cast<td::RecordingAudioBackend*>(h.tree.audio.get());
    if (!rec) return 0;
    return static_cast<size_t>(
        std::count_if(rec->history.begin(), rec->history.end(), [&](const auto& p) { return p.stream == stream; }));
  }
};

TEST_F(BonusBossTest, TheHelicopterDriftsInUntilItHasSeenThePlayerForASecondThenWakes) {
  load_desert();
  auto* heli = boss<WarHelicopter>();
  ASSERT_NE(heli, nullptr);
  EXPECT_EQ(heli->boss_name, "War Helicopter");
  EXPECT_EQ(map().boss_intro_text, "War Helicopter");
  const double x0 = heli->position.x;
  // Half a second at 80 px a second is 40 px to the left. The wake timer must still be at its full
  // 1.0, which shows that it counts only while the player is seen.
  h.step(30);  // far off screen: unseen, it only drifts
  EXPECT_NEAR(heli->position.x, x0 - 80.0 * 30 * DT, 1e-9);
  EXPECT_DOUBLE_EQ(heli->timer_to_become_active, 1.0);
  EXPECT_FALSE(heli->is_active);

  heli->position = {250.0, 0.0};  // on screen: the camera shows it the player
  int frames = 0;
  // The cap of 200 frames is 3.3 s, well past the expected second, so a helicopter that stays
  // asleep fails the time check below.
  while (!heli->is_active && frames < 200) {
    h.step();
    ++frames;
    // The drift is checked only while it still sleeps, because the frame that wakes it may already
    // move it another way.
    if (!heli->is_active) {
      EXPECT_NEAR(heli->position.x, 250.0 - 80.0 * frames * DT, 1e-9) << frames;
    }
  }
  // One second is 60 frames; the tolerance of two and a half frames accepts 58 to 62.
  EXPECT_NEAR(frames * DT, 1.0, 2.5 * DT);
  EXPECT_EQ(heli->max_health, boss_stats::WAR_HELICOPTER_MAX_HEALTH);  // no master mode: its own
  EXPECT_EQ(heli->current_health, heli->max_health);
}

TEST_F(BonusBossTest, InMasterModeEachBonusBossHasExactly1500WhateverItsLevelGaveIt) {
  // Set before the level loads, since the boss gets its health as it is set up.
  h.settings().is_on_master_mode = true;
  load_desert();
  // The desert is already loaded for the first pass, and the second swaps in the depths. Asking
  // for the base type Boss lets the same checks serve both bosses.
  for (int level : {50, 60}) {
    if (level == 60) {
      map().load_depths_level();
      h.step();
    }
    auto* b = boss<Boss>();
    ASSERT_NE(b, nullptr) << level;
    // An exact figure, not a factor: the level tests' own boss of 1000 comes out at 1300 in master
    // mode, while these two must both read 1500.
    EXPECT_EQ(b->max_health, 1500) << level;
    EXPECT_EQ(b->current_health, 1500) << level;
    EXPECT_EQ(b->unlock_condition, "SecretBoss");
  }
}

TEST_F(BonusBossTest, TheHelicoptersNextAttackIsDrawnWithoutMemory) {
  load_desert();
  auto* heli = awake_boss<WarHelicopter>();
  ASSERT_NE(heli, nullptr);
  std::vector<std::string> drawn;
  for (int i = 0; i < 60; ++i) {
    // Calling reposition directly with the target set to the present position makes it arrive at
    // once, so 60 draws are made without a frame passing or an attack running.
    heli->current_state = "reposition";
    heli->desired_position = heli->position;  // arrived
    heli->reposition(DT);
    drawn.push_back(heli->current_state);
  }
  EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()),
            (std::set<std::string>{"down_up_down", "up_down_up", "science_attack"}));
  // A repeat proves that the last attack is not excluded, unlike the piranha's draw. Were the
  // three equally likely, 60 draws without any repeat would have a chance of about 4 in 100
  // billion.
  bool repeated = false;
  for (size_t i = 1; i < drawn.size(); ++i) repeated = repeated || drawn[i] == drawn[i - 1];
  EXPECT_TRUE(repeated);
}

struct SweepCase {
  const char* state;
  double first_turn;  // the silent turn's sign
  const char* laser_state;
  double laser_turn;  // radians per second of the giant laser
};

class HelicopterSweepTest : public BonusBossTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(HelicopterSweepTest, ThreeSweepsFireAfterASilentTurnAndTheGiantLaserSweepsBackWithTheGun) {
  const SweepCase& c = GetParam();
  load_desert();
  auto* heli = awake_boss<WarHelicopter>();
  ASSERT_NE(heli, nullptr);
  heli->position = {220.0, 0.0};
  heli->current_state = c.state;
  int frames = 0;
  // Stage 0 is the turn from the middle to the first end. The 70 degrees at 120 a second take
  // 0.583 s, or 35 frames.
  while (heli->state_stage == 0 && frames < 100) {
    h.step();
    ++frames;
  }
  EXPECT_EQ(played("Sounds/AgentFire.wav"), 0u) << "the first turn is silent";
  EXPECT_NEAR(frames * DT, 70.0 / 120.0, 1.5 * DT);
  // The sign folds both cases into one check: for up_down_up, first_turn is -1, so the angle
  // itself must be below -70.
  EXPECT_GT(heli->gun_angle * c.first_turn, 70.0);
  // The frame count runs on from the silent turn. Three sweeps last 3.5 s, about 210 frames, and a
  // shot each fifth frame gives some 42, so the floor of 38 used below leaves room for the turns.
  while (heli->current_state == c.state && frames < 600) {
    h.step();
    ++frames;
  }
  ASSERT_EQ(heli->current_state, c.laser_state);
  // An odd number of sweeps ends opposite to where it began: starting at -70, the gun passes +70,
  // -70 and stops beyond +70.
  EXPECT_GT(-c.first_turn * heli->gun_angle, 70.0) << "it ends at the far end";
  // Three sweeps of 140 degrees at 120 a second, a bullet every 0.07 s rounded up to frames.
  EXPECT_GE(played("Sounds/AgentFire.wav"), 38u);
  EXPECT_FALSE(in_layer<EnemyBullet>().empty());
  for (EnemyBullet* b : in_layer<EnemyBullet>()) EXPECT_DOUBLE_EQ(b->bullet_speed, 170.0);

  // The state changed at the end of the last sweep, and the laser appears on the first update of
  // the new state, so one more step is needed.
  h.step();
  auto lasers = in_layer<Laser>();
  ASSERT_EQ(lasers.size(), 1u);
  Laser* laser = lasers[0];
  EXPECT_EQ(laser->kind, Laser::Kind::LargeLaser);
  EXPECT_DOUBLE_EQ(laser->rotation_speed, c.laser_turn);
  // The duration is counted down as the age goes up, so the two add up to 1.8 within a frame.
  EXPECT_NEAR(laser->duration, 1.8 - laser->time_since_spawned, DT + 1e-9);
  EXPECT_EQ(played("Sounds/GiantLaser.wav"), 1u);
  // The beam may expire before the state ends, so the loop asks a reference that turns null when
  // the laser is freed. The plain pointer must not be used past this point.
  td::Ref<Laser> beam(laser);
  while (heli->current_state == c.laser_state && frames < 1200) {
    h.step();
    ++frames;
    // The remainder folds the difference into half a turn either way, so 6.28 against 0.01 radians
    // counts as nearly equal instead of a full turn apart.
    if (Laser* l = beam.get()) {
      // The beam turns with the gun, from the far end back to the middle.
      EXPECT_LT(std::abs(std::remainder(l->direction.angle() - heli->gun_aim().angle(), td::TAU)), 0.02);
    }
  }
  EXPECT_EQ(heli->current_state, "choose_position");
  EXPECT_LT(std::abs(heli->gun_angle), 1.0);
  // The flag has to be cleared on leaving, or the next sweep attack would find its laser already
  // marked as spawned.
  EXPECT_FALSE(heli->already_spawned_laser);
  EXPECT_EQ(played("Sounds/GiantLaser.wav"), 1u) << "one giant laser per sweep attack";
}

// The state strings serve as test name suffixes, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BothSweeps, HelicopterSweepTest,
                         ::testing::Values(SweepCase{"up_down_up", -1.0, "large_laser_top_to_middle", -0.698},
                                           SweepCase{"down_up_down", 1.0, "large_laser_bottom_to_middle", 0.698}),
                         [](const auto& info) { return std::string(info.param.state); });

TEST_F(BonusBossTest, TheScienceVolleyLetsSevenBulletsGoThreeQuartersOfASecondApart) {
  load_desert();
  auto* heli = awake_boss<WarHelicopter>();
  ASSERT_NE(heli, nullptr);
  heli->position = {220.0, 50.0};
  heli->current_state = "science_attack";
  h.step();
  EXPECT_TRUE(in_layer<ScienceBullet>().empty()) << "the first visit's first bullet leaves on the second update";
  std::vector<int> release_frames;
  size_t seen = 0;
  // Frames are numbered from the second update, the first having been spent above. Six gaps of
  // 0.75 s need 270 frames, which fits in the cap of 360.
  for (int f = 1; f < 60 * 6 && heli->current_state == "science_attack"; ++f) {
    h.step();
    const size_t now = in_layer<ScienceBullet>().size();
    // A release shows as a rise in the live count. This works because the bullets last 8 s, longer
    // than the volley, so an expiry cannot hide a release in the same frame.
    if (now > seen) release_frames.push_back(f);
    seen = now;
  }
  ASSERT_EQ(release_frames.size(), 7u);
  EXPECT_EQ(release_frames[0], 1);
  for (size_t i = 1; i < 7; ++i) EXPECT_NEAR((release_frames[i] - release_frames[i - 1]) * DT, 0.75, 2 * DT);
  EXPECT_EQ(heli->current_state, "choose_position");
  // The counter must return to zero, or the next visit would begin part way through its seven.
  EXPECT_EQ(heli->science_counter, 0);
  EXPECT_EQ(played("Sounds/ScienceBullet.wav"), 7u);
  for (ScienceBullet* b : in_layer<ScienceBullet>()) {
    EXPECT_DOUBLE_EQ(b->direction_adjustment_rate, 0.7);
    EXPECT_DOUBLE_EQ(b->duration, 8.0);
  }
  // Not reset between visits: the next volley waits its 0.75 s first.
  EXPECT_GT(heli->science_attack_cooldown, 0.7);
}

TEST_F(BonusBossTest, KillingTheHelicopterEndsItsAttacksAndTheDesertEndsTheRunWithThePlayerSafe) {
  load_desert();
  auto* heli = awake_boss<WarHelicopter>();
  ASSERT_NE(heli, nullptr);
  heli->position = {220.0, 0.0};
  heli->current_state = "down_up_down";
  // Starting at stage 1 skips the silent turn, so ten frames are enough for bullets to be in the
  // air when the boss dies.
  heli->state_stage = 1;  // firing
  PlayerCharacter* p = player();
  // Cleared first, so that finding it true later can only come from the boss's death.
  p->is_invulnerable = false;
  h.step(10);
  ASSERT_FALSE(in_layer<EnemyBullet>().empty());
  heli->current_health = 0;
  h.step();
  EXPECT_EQ(boss<WarHelicopter>(), nullptr);
  // Taken just after the death: half a second more must not add a single shot to it.
  const size_t bullets = played("Sounds/AgentFire.wav");
  h.step(30);
  EXPECT_EQ(played("Sounds/AgentFire.wav"), bullets);
  EXPECT_TRUE(p->is_invulnerable);
  ASSERT_NE(p->invulnerable_timer.get(), nullptr);
  // One frame for the death and thirty after it have run off the 30 s, which leaves about 29.48.
  EXPECT_NEAR(p->invulnerable_timer->time_left, 30.0 - 31 * DT, 2 * DT);
  EXPECT_EQ(p->unlockable_character_condition, "SecretBoss");
  EXPECT_EQ(cue_count("BossDeath"), 1u);
  ASSERT_NE(level(), nullptr);
  EXPECT_TRUE(level()->has_started_fading_to_white_flag);
}

// ---------------------------------------------------------------- the Giant Piranha

TEST_F(BonusBossTest, APiranhaSchoolIsSevenAtOnceAndRefusedWhileThirteenOfItsOwnLive) {
  load_depths();
  auto* fish = awake_boss<GiantPiranha>();
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->boss_name, "Giant Piranha");
  fish->position = {220.0, 0.0};
  // Forces one school and steps until the state is left, for two seconds at most. A refusal leaves
  // the state without adding fish, so the same helper serves both outcomes.
  auto school = [&] {
    fish->current_state = "spawn_minions_state";
    for (int f = 0; f < 120 && fish->current_state == "spawn_minions_state"; ++f) h.step();
  };
  school();
  auto minis = in_layer<MiniPiranha>();
  ASSERT_EQ(minis.size(), 7u);
  EXPECT_EQ(fish->amount_of_spawned_mini_piranhas, 7);
  // Each small fish knows its boss, which keeps its own count of them. They stay out of the map's
  // enemy list, as the next check shows.
  for (MiniPiranha* m : minis) EXPECT_EQ(m->giant_piranha.get(), fish);
  EXPECT_TRUE(std::none_of(map().enemy_references.begin(), map().enemy_references.end(),
                           [](const auto& r) { return dynamic_cast<MiniPiranha*>(r.get()) != nullptr; }));
  EXPECT_EQ(fish->current_state, "choose_position");
  EXPECT_EQ(cue_count("BubbleSound"), 1u);

  // With seven alive the limit of thirteen is not reached, so a second school is allowed and takes
  // the total to 14, beyond the limit. The limit is tested before spawning, not after.
  school();
  EXPECT_EQ(in_layer<MiniPiranha>().size(), 14u);
  school();  // 14 live: refused at once
  EXPECT_EQ(in_layer<MiniPiranha>().size(), 14u);
  EXPECT_EQ(fish->current_state, "choose_position");

  // Two die: 12 of its own, so a school comes again and 19 swim together.
  minis = in_layer<MiniPiranha>();
  minis[0]->current_health = 0;
  minis[1]->current_health = 0;
  // One step is enough for both deaths to come off the boss's count, 14 to 12, which is under the
  // limit again.
  h.step();
  EXPECT_EQ(fish->amount_of_spawned_mini_piranhas, 12);
  school();
  EXPECT_EQ(in_layer<MiniPiranha>().size(), 19u);
  EXPECT_EQ(fish->amount_of_spawned_mini_piranhas, 19);
}

TEST_F(BonusBossTest, TheRushLinesUpWithThePlayerCrossesTheScreenAndComesBackFromTheRightEdge) {
  load_depths();
  auto* fish = awake_boss<GiantPiranha>();
  ASSERT_NE(fish, nullptr);
  put_player({-200.0, 120.0});
  fish->position = {220.0, -60.0};
  fish->current_state = "prepare_rush_attack_state";
  // Normally the draw sets this timer on choosing the rush. Forcing the state skips the draw, so
  // it is set by hand.
  fish->timer_to_start_rush_attack = 1.5;
  int frames = 0;
  while (fish->current_state == "prepare_rush_attack_state" && frames < 200) {
    h.step();
    ++frames;
  }
  EXPECT_NEAR(frames * DT, 1.5, 1.5 * DT);
  EXPECT_EQ(fish->animation_player->current_animation(), "OpenMouth");
  // The gap starts at 180 px, from -60 to 120, and shrinks by a factor of e to the -2.5 each
  // second. After 1.5 s about 4.2 px are left, and one more is allowed.
  EXPECT_NEAR(fish->position.y, 120.0, 180.0 * std::exp(-2.5 * 1.5) + 1.0);  // closed in on the player's height
  EXPECT_EQ(cue_count("PiranhaRushSound"), 1u);
  // Height and column at the start of the rush: it moves left by 550 / 60, about 9.17 px, a frame,
  // and must finish at this same height, no longer following the player.
  const double y = fish->position.y;
  const double x = fish->position.x;
  h.step();
  EXPECT_NEAR(fish->position.x, x - 550.0 * DT, 1e-9);
  while (fish->current_state == "rush_attack_state" && frames < 600) {
    h.step();
    ++frames;
  }
  ASSERT_EQ(fish->current_state, "choose_position");
  auto* camera = dynamic_cast<td::Node2D*>(player()->player_camera.get());
  ASSERT_NE(camera, nullptr);
  // The return point is measured from the camera, not the level's origin, so the fish comes back
  // at the right edge wherever the view stands.
  const double camera_x = camera->global_position().x;
  EXPECT_DOUBLE_EQ(fish->position.x, camera_x + 400.0);
  EXPECT_DOUBLE_EQ(fish->position.y, y);
}

TEST_F(BonusBossTest, ThePiranhasDrawNeverRepeatsItsLastAndADrawOfThreeWaitsAnUpdateAndForgets) {
  load_depths();
  auto* fish = awake_boss<GiantPiranha>();
  ASSERT_NE(fish, nullptr);
  // Nine numbers share five outcomes, so repeated entries act as weights: three of nine call a
  // school. A 3 maps to the state it was drawn in, which is why it costs one update and then draws
  // again.
  const std::map<int, std::string> state_of{{0, "spawn_minions_state"}, {1, "spawn_minions_state"},
                                            {2, "spawn_minions_state"}, {3, "reposition"},
                                            {4, "super_bullet_attack_state"}, {5, "super_bullet_attack_state"},
                                            {6, "science_attack_state"}, {7, "science_attack_state"},
                                            {8, "prepare_rush_attack_state"}};
  std::vector<int> draws;
  for (int i = 0; i < 2000; ++i) {
    fish->current_state = "reposition";
    fish->desired_position = fish->position;
    fish->reposition(DT);
    draws.push_back(fish->last_attack);
    EXPECT_EQ(fish->current_state, state_of.at(fish->last_attack)) << fish->last_attack;
    if (fish->last_attack == 8) {
      EXPECT_DOUBLE_EQ(fish->timer_to_start_rush_attack, 1.5);
    }
  }
  int threes = 0, same_across_a_three = 0;
  // Neighbours must differ, the 3 included. Looking at both sides of a 3 shows how far the memory
  // reaches: 5, 3, 5 is allowed, while 5, 5 is not.
  for (size_t i = 1; i < draws.size(); ++i) {
    EXPECT_NE(draws[i], draws[i - 1]);
    if (draws[i] == 3 && i + 1 < draws.size()) {
      ++threes;
      if (draws[i + 1] == draws[i - 1]) ++same_across_a_three;
    }
  }
  // With nine numbers about equally likely, 2000 draws give some 220 threes, so 100 is a wide
  // margin, and about one in eight of those should have the same number on both sides.
  EXPECT_GT(threes, 100);
  EXPECT_GT(same_across_a_three, 0) << "a 3 clears the memory of the attack before it";
  EXPECT_EQ(std::set<int>(draws.begin(), draws.end()).size(), 9u);
}

TEST_F(BonusBossTest, ThePiranhasSpitsLeaveItsMouthAsItsClipsSay) {
  load_depths();
  auto* fish = awake_boss<GiantPiranha>();
  ASSERT_NE(fish, nullptr);
  fish->position = {200.0, 40.0};
  fish->current_state = "super_bullet_attack_state";
  for (int f = 0; f < 120 && fish->current_state == "super_bullet_attack_state"; ++f) h.step();
  auto supers = in_layer<SuperBullet>();
  ASSERT_EQ(supers.size(), 1u);
  EXPECT_EQ(supers[0]->direction, (td::Vec2{-1.0, 0.0}));
  EXPECT_DOUBLE_EQ(supers[0]->bullet_speed, 80.0);
  EXPECT_EQ(cue_count("SlimeAttack"), 1u);
  EXPECT_EQ(fish->current_state, "choose_position");

  fish->current_state = "science_attack_state";
  // Kept to show that the fish stays put while it spits.
  const td::Vec2 at = fish->position;
  for (int f = 0; f < 120 && fish->current_state == "science_attack_state"; ++f) h.step();
  auto science = in_layer<ScienceBullet>();
  ASSERT_EQ(science.size(), 1u);
  EXPECT_EQ(cue_count("ScienceBullet"), 1u);
  EXPECT_NEAR(science[0]->direction.x, -1.0, 0.2);  // straight left, turning toward the player since
  EXPECT_EQ(fish->current_state, "choose_position");
  EXPECT_EQ(fish->position, at);
}

TEST_F(BonusBossTest, KillingThePiranhaLeavesItsSchoolSwimmingAtThePlayerWhoIsSafe) {
  load_depths();
  auto* fish = awake_boss<GiantPiranha>();
  ASSERT_NE(fish, nullptr);
  fish->position = {220.0, 0.0};
  fish->current_state = "spawn_minions_state";
  for (int f = 0; f < 120 && fish->current_state == "spawn_minions_state"; ++f) h.step();
  ASSERT_EQ(in_layer<MiniPiranha>().size(), 7u);
  fish->current_health = 0;
  h.step();
  EXPECT_EQ(boss<GiantPiranha>(), nullptr);
  PlayerCharacter* p = player();
  EXPECT_TRUE(p->is_invulnerable);
  ASSERT_NE(p->invulnerable_timer.get(), nullptr);
  EXPECT_NEAR(p->invulnerable_timer->time_left, 30.0 - DT, 2 * DT);
  EXPECT_EQ(p->unlockable_character_condition, "SecretBoss");
  auto minis = in_layer<MiniPiranha>();
  ASSERT_EQ(minis.size(), 7u);
  // The distances are summed over the school, so one fish swimming around another does not fail
  // the test. The total must drop by more than 210 px in a second, an average of 30 for each of
  // the seven.
  double before = 0.0;
  for (MiniPiranha* m : minis) before += m->position.distance_to(p->position);
  h.step(60);
  double after = 0.0;
  for (MiniPiranha* m : minis) after += m->position.distance_to(p->position);
  EXPECT_LT(after, before - 7 * 30.0);
  minis[0]->current_health = 0;  // its boss is gone: nothing to count down
  h.step();
  EXPECT_EQ(in_layer<MiniPiranha>().size(), 6u);
}

TEST_F(BonusBossTest, EachBonusBossTemplateHasItsChildrenClipsAndPictures) {
  struct Case {
    const char* path;
    std::vector<const char*> clips;
    std::vector<const char*> children;
  } cases[] = {{"Scenes/Bosses/WarHelicopter", {"Standard"}, {"GunSprite", "LaserSound", "RedSpriteTimer", "TouchHitbox"}},
               {"Scenes/Bosses/GiantPiranha",
                {"ClosedMouth", "OpenMouth", "SpawnMinions", "SuperBulletAttack", "ScienceAttack"},
                {"Body/BulletSpawningPoint", "RedSpriteTimer", "TouchHitbox"}}};
  // The templates name a .png, while the source tree holds an .art file of the same name, so the
  // last four characters are swapped: x.png is looked up as x.art.
  auto art_exists = [](const std::string& png) {
    return std::filesystem::exists(std::filesystem::path(TRAPDOOR_SOURCE_DIR) / "assets/art" /
                                   (png.substr(0, png.size() - 4) + ".art"));
  };
  for (const Case& c : cases) {
    // Built straight from the template, with no level loaded, so a missing child or clip shows
    // here before a fight needs it.
    auto b = h.tree.scenes.instance_as<Boss>(c.path);
    ASSERT_TRUE(b) << c.path;
    auto* ap = b->get_node_as<td::AnimationPlayer>("Body/AnimationPlayer");
    ASSERT_NE(ap, nullptr) << c.path;
    for (const char* clip : c.clips) EXPECT_TRUE(ap->has_animation(clip)) << c.path << " " << clip;
    for (const char* child : c.children) EXPECT_NE(b->get_node(child), nullptr) << c.path << " " << child;
    EXPECT_TRUE(art_exists(b->get_node_as<td::Sprite>("Body")->texture_path)) << c.path;
    EXPECT_TRUE(art_exists(b->intro_sprite)) << c.path;
  }
  auto fish = h.tree.scenes.instance(enemy_kinds::MINI_PIRANHA.scene);
  ASSERT_NE(fish, nullptr);
  EXPECT_NE(fish->get_node_as<td::Area2D>("OtherFishDetector"), nullptr);
}

TEST_F(BonusBossTest, ALevelWhoseBossTemplateGivesNoBossSaysSoAndIsNeverWon) {
  // Replaces the template under the same path, so it has to come before the load that builds the
  // boss from it.
  h.tree.scenes.add("Scenes/Bosses/WarHelicopter", [] { return std::make_unique<td::Node2D>("NotABoss"); });
  load_desert();
  EXPECT_TRUE(h.tree.console.contains(std::string(BonusLevel::NO_BOSS_LINE) + "WarHelicopter"));
  // Eight seconds outlast the six of a victory ending, so a win wrongly taken from the empty boss
  // slot would have opened the tally by now.
  h.step(60 * 8);
  ASSERT_NE(level(), nullptr);
  EXPECT_FALSE(level()->has_started_fading_to_white_flag);
  EXPECT_EQ(h.tree.find_node("CoinEarnerScene"), nullptr);
}

}  // namespace
}  // namespace game::test
