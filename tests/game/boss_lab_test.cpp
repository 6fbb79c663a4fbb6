// The Laboratory's bosses: the Mecha Agent (its cannon always on the player, the beats of its
// three guns, the jump onto a free spot) and the Head Scientist (its attacks as "Attack" ends,
// the double spiral's timer, the teleport that may find no spot).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "game/enemies/bosses/agent_in_suit.hpp"
#include "game/enemies/bosses/head_scientist.hpp"
#include "game/enemies/hazards/fire.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "game/shots/science_bullet.hpp"
#include "game/shots/super_bullet.hpp"
#include "support/story_boss_fixture.hpp"

namespace game::test {
namespace {

constexpr td::Vec2 CENTRE{1200, 1200};
constexpr int SIDE = StoryBossArena::ROOM_SIDE;

class MechaAgent : public StoryBossArena {
 protected:
  AgentInSuit* agent = nullptr;
  void SetUp() override {
    StoryBossArena::SetUp();
    open_room();
    player->set_global_position(CENTRE + td::Vec2{-140, 30});
    agent = place<AgentInSuit>("AgentInSuit", CENTRE);
    wake(*agent);
    fresh<EnemyBullet>();  // what it fired before the test begins does not count
  }
  td::Sprite& gun() const { return *agent->gun_sprite.get(); }
  // The gun's heading on screen, from its place in the world to the player. `lift` is how far the
  // jump's clip moved the suit after the boss aimed in this frame.
  void expect_gun_on_player(double lift = 0.0) const {
    const td::Vec2 to = player_pos() - (gun().global_position() - td::Vec2{0.0, lift});
    double off = std::fmod(std::abs(gun().global_rotation() - std::atan2(to.y, to.x)), 2 * td::PI);
    off = std::min(off, 2 * td::PI - off);
    EXPECT_LT(off, 0.02) << "the gun points away from the player";
  }
};

TEST_F(MechaAgent, TheGunTracksThePlayerInEveryStateAndAPlayerStraightAboveCountsAsOnTheLeft) {
  for (const char* state : {"stand", "rapid_fire", "burst", "super_bullet", "jump", "land"}) {
    SCOPED_TRACE(state);
    agent->current_state = state;
    agent->timer_to_change_state = 10.0;
    for (int f = 0; f < 40; ++f) {
      // The player circles the boss, so the gun must follow round both sides.
      player->set_global_position(agent->position + td::Vec2{1, 0}.rotated(f * 0.2) * 90.0);
      const double body_y = agent->body->position.y;
      h.step();
      expect_gun_on_player(agent->body->position.y - body_y);
      const bool right = player_pos().x > agent->position.x;
      EXPECT_EQ(agent->body->flip_h, !right);
      EXPECT_EQ(gun().flip_v, !right);
    }
  }
  agent->current_state = "stand";
  player->set_global_position(agent->position + td::Vec2{0, -100});
  h.step();
  EXPECT_TRUE(agent->body->flip_h);
  EXPECT_TRUE(gun().flip_v);
  EXPECT_EQ(gun().position, (td::Vec2{-12, 6}));
  EXPECT_EQ(agent->bullet_spawn_point->position, (td::Vec2{13, 2}));
  player->set_global_position(agent->position + td::Vec2{100, 0});
  h.step();
  EXPECT_EQ(gun().position, (td::Vec2{12, 6}));
  EXPECT_EQ(agent->bullet_spawn_point->position, (td::Vec2{13, -2}));
}

// Each gun as the stand leaves it: how many shots, how fast, how far off the aim, and the way
// back to a 0.1 s stand. The rapid fire's cooldown is not reset on entry: the first shot comes at once.
TEST_F(MechaAgent, EachGunFiresOnItsOwnBeatAndReturnsToAShortStand) {
  struct Case {
    const char* state;
    double timer, cooldown;
    size_t min_shots, max_shots;  // a cooldown may round to one frame more
    double speed;
    double max_off_aim;
    const char* cue;  // one a shot, one a burst
  };
  const Case cases[] = {
      {"rapid_fire", 4.0, 0.0, 25, 27, 165.0, 0.5, "AgentFire"},
      {"burst", 4.1, 1.0, 20, 20, 165.0, 0.3, "ShotgunFire"},
      {"super_bullet", 4.9, 1.2, 4, 4, 150.0, 0.0, "ShotgunFire"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    agent->current_state = c.state;
    agent->timer_to_change_state = c.timer;
    agent->cooldown_in_burst = agent->cooldown_in_super_bullet = c.cooldown;
    agent->cooldown_in_rapid_fire = 0.0;
    const size_t cues_before = cue_count(c.cue);
    std::vector<EnemyBullet*> shots;
    int frames = 0;
    for (; frames < 600 && agent->current_state == c.state; ++frames) {
      const td::Vec2 from = agent->bullet_spawn_point->global_position();
      const td::Vec2 aim = (player_pos() - from).normalized();
      h.step();
      for (EnemyBullet* b : fresh<EnemyBullet>()) {
        if (dynamic_cast<SuperBullet*>(b) == nullptr && std::string(c.state) == "super_bullet") continue;  // its star
        shots.push_back(b);
        EXPECT_DOUBLE_EQ(b->bullet_speed, c.speed);
        EXPECT_LE(std::acos(std::clamp(b->direction.dot(aim), -1.0, 1.0)), c.max_off_aim + 1e-6);
        EXPECT_NEAR(b->position.distance_to(from), 0.0, 1e-6) << "shots leave from the muzzle";
      }
    }
    EXPECT_GE(shots.size(), c.min_shots);
    EXPECT_LE(shots.size(), c.max_shots);
    const size_t volleys = std::string(c.state) == "burst" ? shots.size() / 5 : shots.size();
    EXPECT_EQ(cue_count(c.cue) - cues_before, volleys);
    EXPECT_NEAR(frames * DT, c.timer, 2 * DT);
    EXPECT_EQ(agent->current_state, "stand");
    EXPECT_DOUBLE_EQ(agent->timer_to_change_state, 0.1);
  }
}

// The jump: off the ground (jump cue, collider off), out of sight, down on a spot with both probes
// clear and each axis 50-120 px from the player, on the ground again (land cue, collider on).
// A wall band fills half the candidates, so a blocked spot would be picked by chance if allowed.
TEST_F(MechaAgent, TheJumpComesDownOnAFreeSpotNearThePlayerOnly) {
  walls(SIDE, SIDE, [](int x, int y) { return x == 0 || y == 0 || x == SIDE - 1 || y == SIDE - 1 || x == 20; });
  player->set_global_position({20 * 64 - 90, 1200});  // the band of wall 58 px to its right
  for (int jump = 0; jump < 12; ++jump) {
    SCOPED_TRACE(jump);
    agent->current_state = "jump";
    agent->timer_to_change_state = 2.0;
    const size_t jumps = cue_count("AgentInSuitJump"), lands = cue_count("AgentInSuitLand");
    bool collider_was_off = false;
    int frames = 0;
    for (; frames < 300 && agent->current_state != "stand"; ++frames) {
      h.step();
      collider_was_off = collider_was_off || (agent->disabled && agent->touch_hitbox->disabled);
    }
    ASSERT_EQ(agent->current_state, "stand");
    EXPECT_TRUE(collider_was_off) << "its body and its touch stay behind while it is up";
    EXPECT_FALSE(agent->disabled);
    EXPECT_FALSE(agent->touch_hitbox->disabled);
    EXPECT_EQ(cue_count("AgentInSuitJump") - jumps, 1u);
    EXPECT_EQ(cue_count("AgentInSuitLand") - lands, 1u);
    const td::Vec2 d = agent->position - player_pos();
    EXPECT_GE(std::abs(d.x), 50.0);
    EXPECT_LE(std::abs(d.x), 120.0);
    EXPECT_GE(std::abs(d.y), 50.0);
    EXPECT_LE(std::abs(d.y), 120.0);
    agent->disabled = true;  // its own body would block the probes through where it stands
    EXPECT_TRUE(spot_is_free(agent->position));
    agent->disabled = false;
    EXPECT_GT(frames * DT, 2.0) << "two seconds in the air, then the fall";
  }
  EXPECT_FALSE(h.printed(boss_stats::AGENT_IN_SUIT_NO_SPOT_LINE));
}

TEST_F(MechaAgent, WithNoFreeSpotItComesDownWhereItJumped) {
  walls(20, 20, [](int x, int y) { return !(x == 7 && y == 7) && !(x == 10 && y == 10); });
  player->set_global_position({7 * 64 + 32, 7 * 64 + 32});
  agent->position = {10 * 64 + 32, 10 * 64 + 32};
  agent->current_state = "jump";
  agent->timer_to_change_state = 2.0;
  for (int f = 0; f < 300 && agent->current_state != "stand"; ++f) h.step();
  EXPECT_EQ(agent->position, (td::Vec2{10 * 64 + 32, 10 * 64 + 32}));
  EXPECT_EQ(h.printed_count(boss_stats::AGENT_IN_SUIT_NO_SPOT_LINE), 1u);
}

// The draw leaves out only the previous pick: never rapid fire first, and each move of the four
// others follows another about as often (a jump is two of the five numbers).
TEST_F(MechaAgent, TheNextMoveIsDrawnAmongAllButThePreviousOne) {
  int counts[5] = {};
  int last = agent->last_state_index;
  EXPECT_EQ(last, 0);
  for (int i = 0; i < 400; ++i) {
    agent->current_state = "stand";
    agent->timer_to_change_state = 0.0;
    agent->stand(DT);
    ASSERT_NE(agent->last_state_index, last);
    last = agent->last_state_index;
    ++counts[last];
  }
  const int jumps = counts[3] + counts[4];
  EXPECT_GT(jumps, counts[1]);
  for (int k = 0; k < 5; ++k) EXPECT_GT(counts[k], 40) << k;
}

class ScientistFight : public StoryBossArena {
 protected:
  HeadScientist* sci = nullptr;
  void SetUp() override {
    StoryBossArena::SetUp();
    open_room();
    player->set_global_position(CENTRE + td::Vec2{-150, 40});
    sci = place<HeadScientist>("HeadScientist", CENTRE);
    wake(*sci);
  }
  // Runs `state` until its "Attack" ends and it stands again.
  void attack_with(const char* state) {
    sci->current_state = state;
    fresh<Shot>();
    for (int f = 0; f < 300 && sci->current_state == state; ++f) h.step();
  }
};

TEST_F(ScientistFight, EachAttackLeavesAsItsClipEndsThenAPauseOfOneAndAHalfSeconds) {
  attack_with("science_wave");
  EXPECT_EQ(sci->current_state, "stand");
  EXPECT_DOUBLE_EQ(sci->timer_to_change_state, 1.5);
  std::vector<ScienceBullet*> science = fresh<ScienceBullet>();
  ASSERT_EQ(science.size(), 6u);
  for (size_t i = 0; i < science.size(); ++i) {
    EXPECT_NEAR(heading_of(science[i]->direction), 2 * td::PI * static_cast<double>(i) / 6, 1e-9);
    EXPECT_EQ(science[i]->center_position, sci->position);
  }
  EXPECT_EQ(cue_count("ScienceBullet"), 1u);

  attack_with("fire_attack");
  std::vector<Fire*> fires = fresh<Fire>();
  ASSERT_EQ(fires.size(), 12u);
  for (size_t i = 0; i < fires.size(); ++i) {
    EXPECT_NEAR(heading_of(fires[i]->direction), 2 * td::PI * static_cast<double>(i) / 12, 1e-9);
    EXPECT_DOUBLE_EQ(fires[i]->speed, 50.0);
    EXPECT_DOUBLE_EQ(fires[i]->duration, 5.0);
  }

  const size_t slime_cues = cue_count("SlimeAttack");
  attack_with("spiral_wave");
  std::vector<EnemyBulletSpiral*> first = fresh<EnemyBulletSpiral>();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->amount_of_bullets, 16);
  EXPECT_DOUBLE_EQ(first[0]->rotation_speed, 20.0);
  EXPECT_DOUBLE_EQ(first[0]->bullet_speed_in_spiral, 100.0);
  sci->position += td::Vec2{30, 0};  // the second spiral starts where the boss is by then
  std::vector<EnemyBulletSpiral*> second = step_collecting<EnemyBulletSpiral>(static_cast<int>(0.5 / DT) + 2);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_DOUBLE_EQ(second[0]->rotation_speed, -20.0);
  EXPECT_EQ(second[0]->position, sci->position);
  EXPECT_EQ(cue_count("SlimeAttack") - slime_cues, 2u);
}

TEST_F(ScientistFight, KilledBetweenTheTwoSpiralsItReleasesOnlyTheFirst) {
  attack_with("spiral_wave");
  ASSERT_EQ(fresh<EnemyBulletSpiral>().size(), 1u);
  h.step(10);
  sci->current_health = 0;
  EXPECT_TRUE(step_collecting<EnemyBulletSpiral>(60).empty());
}

// Vanish, show up beside the player, stand 1.75 s, vanish again: one cue per teleport, and the
// collision shape off from the end of "Disappear" to the end of "Appear".
TEST_F(ScientistFight, TwoTeleportsInARowEachSoundOnceAndSwitchTheColliderOffBetween) {
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    sci->current_state = "teleport";
    bool off_while_appearing = true;
    for (int f = 0; f < 120 && sci->current_state != "stand"; ++f) {
      h.step();
      if (sci->current_state == "appear") off_while_appearing = off_while_appearing && sci->disabled;
    }
    EXPECT_TRUE(off_while_appearing);
    EXPECT_FALSE(sci->disabled);
    EXPECT_EQ(cue_count("BrainTeleport"), static_cast<size_t>(round));
    EXPECT_DOUBLE_EQ(sci->timer_to_change_state, 1.75);
    const td::Vec2 d = sci->position - player_pos();
    for (double axis : {std::abs(d.x), std::abs(d.y)}) {
      EXPECT_GE(axis, 50.0);
      EXPECT_LE(axis, 120.0);
    }
  }
}

TEST_F(ScientistFight, ATeleportThatFindsNoSpotShowsUpWhereItVanished) {
  walls(20, 20, [](int x, int y) { return !(x == 7 && y == 7) && !(x == 10 && y == 10); });
  player->set_global_position({7 * 64 + 32, 7 * 64 + 32});
  sci->position = {10 * 64 + 32, 10 * 64 + 32};
  sci->current_state = "teleport";
  for (int f = 0; f < 120 && sci->current_state != "stand"; ++f) h.step();
  EXPECT_EQ(sci->current_state, "stand");
  EXPECT_EQ(sci->position, (td::Vec2{10 * 64 + 32, 10 * 64 + 32}));
  EXPECT_EQ(h.printed_count(boss_stats::HEAD_SCIENTIST_NO_SPOT_LINE), 1u);
}

}  // namespace
}  // namespace game::test
