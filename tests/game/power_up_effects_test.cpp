// The power-ups that act in the player's firing, granted through the menu's table as a choice or a
// replay does: which shots leave, how many, and how long until the next volley.
#include "engine/timer.hpp"
#include "game/player/power_up_grant.hpp"
#include "support/player_fixture.hpp"

namespace game::test {
namespace {

struct VolleyCase {
  std::vector<const char*> granted;
  const char* kind;
  size_t shots;
  double cooldown_factor;
  double walk_share;  // of max_walk_speed while the cooldown runs
};

TEST_F(PlayerTest, GrantedPowerUpsShapeEveryVolley) {
  const std::vector<VolleyCase> cases = {
      {{}, "Bullet", 1, 1.0, 0.25},
      {{"motor_skills"}, "Bullet", 1, 1.0, 1.0},
      {{"anxiety", "anxiety"}, "Bullet", 1, 0.81, 0.25},
      {{"multishot"}, "Bullet", 3, 1.35, 0.25},
      {{"split_shot"}, "PlayerSplitShotBullet", 1, 1.0, 0.25},
      {{"multishot", "split_shot"}, "PlayerSplitShotBullet", 2, 1.35, 0.25},
      {{"explosive_chyme"}, "PlayerBomb", 1, 4.0, 0.25},
      {{"explosive_chyme", "split_shot", "multishot"}, "PlayerBomb", 2, 4.0 * 1.35, 0.25},
  };
  for (const VolleyCase& c : cases) {
    std::string name;
    for (const char* id : c.granted) name += std::string(id) + " ";
    SCOPED_TRACE(name);
    h.tree.root()->remove_child(layer);
    if (camera) h.tree.root()->remove_child(camera);
    spawn();
    settle();
    const double base = player->fire_cooldown;
    for (const char* id : c.granted) ASSERT_TRUE(grant_power_up(*player, id));
    h.press("attack");
    h.step();
    h.release("attack");
    h.step();
    EXPECT_EQ(shots(c.kind).size(), c.shots);
    EXPECT_EQ(shots().size(), c.shots) << "no other kind leaves";
    EXPECT_NEAR(player->fire_cooldown_timer->time_left + 2.0 / 60.0, base * c.cooldown_factor, 1e-9);
    EXPECT_DOUBLE_EQ(player->current_walk_speed, player->max_walk_speed * c.walk_share);
  }
}

}  // namespace
}  // namespace game::test
