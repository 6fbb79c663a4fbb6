// The display as the real camera carries it, next to a real player: the score's change clip on
// every add_to_score, the key icon and coin counter the camera writes, and the master-mode mark.
#include "support/camera_fixture.hpp"

#include <climits>

#include "engine/draw_list_builder.hpp"
#include "engine/pixel_font.hpp"
#include "game/hud/hud_text_plate.hpp"

#include "game/globals/global_settings_and_constants.hpp"
#include "game/hud/hud.hpp"
#include "game/hud/master_mode_label.hpp"

namespace game::test {
namespace {

// Sets the player's fields, steps the world and reads the result back from the camera's child
// nodes by path. The layout test goes further: it rebuilds the draw list and measures what was
// really drawn. Tests that use the fixture's player and camera call spawn() first. The master-mode
// test builds its own Harness and camera for each case instead, with the setting written before
// the camera is made.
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
  // A gain and a loss, so the hop hangs on the call itself and not on the sign of the amount.
  for (int amount : {25, -10}) {
    SCOPED_TRACE(amount);
    player->add_to_score(amount);
    // No frame runs in between: add_to_score has to start the clip before it returns.
    EXPECT_EQ(clip->current_animation(), "ChangeScore");
    // The clip must have ended before the next amount, or the second pass could see the first
    // one's hop.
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
  // The key is gained, lost and gained again, so the icon has to hide as well as show.
  for (const Step s : {Step{true, 7}, Step{false, 0}, Step{true, 120}}) {
    player->has_key = s.has_key;
    player->amount_of_coins = s.coins;
    h.step(1);
    EXPECT_EQ(key->visible, s.has_key);
    EXPECT_EQ(coins->text, "x " + std::to_string(s.coins));
  }
  EXPECT_EQ(camera->get_node_as<td::AnimationPlayer>("HasKeySprite/AnimationPlayer")->current_animation(), "Standard");
}

// Screen rectangle of a command's local quad (the camera carries no rotation).
td::Rect2 on_screen(const td::DrawCommand& c, td::Vec2 size) {
  // Two opposite corners give the rectangle, and min with abs keeps its size positive under a
  // negative scale. Scale 2 at (10, 5) with size (8, 6) gives corners (10, 5) and (26, 17), so a
  // size of (16, 12).
  const td::Vec2 a = c.xform.xform({0, 0}), b = c.xform.xform(size);
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

// Each text is compared with the picture on its right: coins with the life icon, lives with the
// key.
TEST_F(HudOnCamera, NoCountTheGameCanHoldRunsIntoThePictureAfterIt) {
  h.tree.textures.data_dir = TRAPDOOR_DATA_DIR;  // the pictures' real sizes
  spawn();
  player->has_key = true;
  td::DrawList list;
  // The lambdas read through this pointer; each case assigns a new list to the same object, so it
  // stays valid.
  const td::DrawList* drawn = &list;
  // Everything one text draws (the glyphs and their shadow), widened by its plate's margin.
  auto text_extent = [&](const std::string& text) {
    td::Rect2 r;
    bool found = false;
    for (const auto& c : drawn->commands) {
      if (c.kind != td::DrawKind::Text || drawn->text(c) != text) continue;
      td::Rect2 glyphs = on_screen(c, {double(td::text_width(text)), double(td::FONT_LINE_HEIGHT)});
      if (found) {
        // Grows the rectangle to cover each further command with the same text.
        const td::Vec2 lo{std::min(r.position.x, glyphs.position.x), std::min(r.position.y, glyphs.position.y)};
        const td::Vec2 hi{std::max(r.end().x, glyphs.end().x), std::max(r.end().y, glyphs.end().y)};
        glyphs = {lo, hi - lo};
      }
      r = glyphs;
      found = true;
    }
    EXPECT_TRUE(found) << text;
    return td::Rect2{{r.position.x - HudTextPlate::MARGIN_X, r.position.y}, {r.size.x + 2 * HudTextPlate::MARGIN_X, r.size.y}};
  };
  auto picture = [&](const char* path) {
    const td::TextureId id = h.tree.textures.find(path);
    for (const auto& c : drawn->commands)
      if (c.kind == td::DrawKind::Sprite && c.texture == id) return on_screen(c, c.size);
    ADD_FAILURE() << path << " not drawn";
    // ASSERT macros cannot be used in a lambda that returns a value, so the failure is recorded
    // and an empty rectangle goes back.
    return td::Rect2{};
  };
  struct Case {
    int coins, lives;
  };
  // Coins and lives must differ within a case: both print as "x N", and text_extent would join two
  // equal texts into one rectangle.
  for (const Case k : {Case{0, 1}, Case{999, 9}, Case{9999, 1}, Case{123456, 99}, Case{INT_MAX, 1000}}) {
    SCOPED_TRACE(std::to_string(k.coins) + " coins, " + std::to_string(k.lives) + " lives");
    player->amount_of_coins = k.coins;
    player->amount_of_lives = k.lives;
    h.step(1);
    list = td::build_draw_list(h.tree);
    const td::Rect2 coins = text_extent("x " + std::to_string(k.coins));
    const td::Rect2 life = picture(hud_look::LIFE);
    const td::Rect2 lives = text_extent("x " + std::to_string(k.lives));
    const td::Rect2 key = picture(hud_look::KEY);
    // A picture without a width would make the overlap checks prove nothing.
    ASSERT_GT(life.size.x, 0.0);
    EXPECT_FALSE(coins.intersects(life)) << coins.end().x << " reaches " << life.position.x;
    EXPECT_FALSE(lives.intersects(key)) << lives.end().x << " reaches " << key.position.x;
    EXPECT_LE(key.end().x, td::SCREEN_WIDTH / 2.0) << "the row stays on screen";
  }
  // Short counts keep their places.
  player->amount_of_coins = 999;
  player->amount_of_lives = 9;
  h.step(1);
  // This comes after the longest counts, so a shift made for them has to be undone, not kept.
  EXPECT_DOUBLE_EQ(camera->get_node_as<td::Node2D>("AmountOfLives")->position.x, hud_layout::LIVES.x);
  EXPECT_DOUBLE_EQ(camera->get_node_as<td::Node2D>("HasKeySprite")->position.x, hud_layout::KEY.x);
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
    // The text is there in both modes; only the visibility changes.
    EXPECT_EQ(mark->text, MasterModeLabel::TEXT);
  }
}

}  // namespace
}  // namespace game::test
