// The display as the real camera carries it, next to a real player: the score's change clip on
// every add_to_score, the key icon and coin counter the camera writes, and the master-mode mark.
#include "support/camera_fixture.hpp"

#include "game/globals/global_settings_and_constants.hpp"
#include "game/hud/hud.hpp"
#include "game/hud/master_mode_label.hpp"

namespace game::test {
namespace {

class HudOnCamera : public CameraTest {
 protected:
  td::AnimationPlayer* score_clip() const {
    return camera->get_node_as<td::AnimationPlayer>("ScoreZIndex/AnimationPlayer");
  }
};

TEST_F(HudOnCamera, EveryScoreChangeHopsTheScoreEvenANegativeOne) {
  spawn();
  h.step(2);
  td::AnimationPlayer* clip = score_clip();
  ASSERT_NE(clip, nullptr);
  EXPECT_NE(clip->current_animation(), "ChangeScore");
  for (int amount : {25, -10}) {
    SCOPED_TRACE(amount);
    player->add_to_score(amount);
    EXPECT_EQ(clip->current_animation(), "ChangeScore");
    h.step(30);  // the hop is over
    EXPECT_NE(clip->current_animation(), "ChangeScore");
    EXPECT_EQ(camera->get_node_as<td::Label>("ScoreZIndex/ScoreLabel")->text,
              "Score: " + std::to_string(player->score));
  }
}

TEST_F(HudOnCamera, TheKeyIconAndTheCoinCounterFollowThePlayer) {
  spawn();
  h.step(2);
  auto* key = camera->get_node_as<td::Node2D>("HasKeySprite");
  auto* coins = camera->get_node_as<td::Label>("AmountOfCoinsLabelZIndex/AmountOfCoinsLabel");
  ASSERT_NE(key, nullptr);
  ASSERT_NE(coins, nullptr);
  struct Step {
    bool has_key;
    int coins;
  };
  for (const Step s : {Step{true, 7}, Step{false, 0}, Step{true, 120}}) {
    player->has_key = s.has_key;
    player->amount_of_coins = s.coins;
    h.step(1);
    EXPECT_EQ(key->visible, s.has_key);
    EXPECT_EQ(coins->text, "x " + std::to_string(s.coins));
  }
  EXPECT_EQ(camera->get_node_as<td::AnimationPlayer>("HasKeySprite/AnimationPlayer")->current_animation(), "Standard");
}

TEST_F(HudOnCamera, TheMasterModeMarkShowsOnlyInMasterMode) {
  for (bool master : {false, true}) {
    SCOPED_TRACE(master);
    Harness fresh;
    fresh.g().global_settings->is_on_master_mode = master;
    fresh.map().current_level = 1;
    auto* camera_here = fresh.tree.root()->add(make_player_camera());
    fresh.step(1);
    auto* mark = camera_here->get_node_as<MasterModeLabel>("MasterModeLabel");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->visible, master);
    EXPECT_EQ(mark->text, MasterModeLabel::TEXT);
  }
}

}  // namespace
}  // namespace game::test
