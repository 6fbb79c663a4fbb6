// Choosing a power-up: the guard, the slide and the pause it holds, the keys, touches and clicks,
// test mode's key and line, and Onigiri's special.
#include <algorithm>

#include "game/camera/player_camera_tuning.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "support/power_up_menu_fixture.hpp"

namespace game::test {
namespace {

// Opens power-up offers on a running level and follows them from the slide in, through the choice,
// to the end of the pause. An offer goes from Appear to Disappear to Invisible, and the game stays
// paused until the last of these. Choices arrive through the button handlers, the keys, or touches
// and clicks, and count only once the 0.625 s guard has passed. What was granted is read from
// collected(), so most tests note the offered names before choosing.
TEST_F(PowerUpMenuTest, APressWithinTheGuardDoesNothingAndTheGamePausesUntilHalfASecondAfter) {
  menu().show_powerup_screen();
  h.step();
  EXPECT_TRUE(h.tree.paused);
  h.step(35);  // 0.6 s
  menu()._on_ChoiceButton2_pressed();
  EXPECT_TRUE(menu().is_showing);
  EXPECT_TRUE(collected().empty());
  // 39 frames in all, or 0.65 s. The refused press has neither closed the offer nor restarted the
  // guard.
  h.step(3);  // past 0.625 s
  const std::string chosen = menu().showing_power_ups[1];
  menu()._on_ChoiceButton2_pressed();
  EXPECT_FALSE(menu().is_showing);
  EXPECT_EQ(collected(), std::vector<std::string>{chosen});
  EXPECT_EQ(menu().current_animation, "Disappear");
  EXPECT_EQ(cue_count("SheetOfPaper"), 1u);
  h.step(29);  // 0.48 s after the choice
  EXPECT_TRUE(h.tree.paused);
  EXPECT_TRUE(menu().visible);
  // 32 frames, or 0.53 s, after the choice: the half second of Disappear is over.
  h.step(3);
  EXPECT_EQ(menu().current_animation, "Invisible");
  EXPECT_FALSE(menu().visible);
  EXPECT_FALSE(h.pause().showing_menu_on_screen);
  // The menu flag falls first and the tree's pause follows a frame later, so checking both at once
  // would fail.
  h.step();
  EXPECT_FALSE(h.tree.paused);
  menu()._on_ChoiceButton_pressed();
  EXPECT_EQ(collected().size(), 1u) << "a press with no offer open counts for nothing";
}

TEST_F(PowerUpMenuTest, SlideComesInFromTheRightAndLeavesUpward) {
  const td::Vec2 c = player()->player_camera->global_position();
  menu().show_powerup_screen();
  h.step();
  EXPECT_NEAR(menu().global_position().x, c.x + 1000.0, 1e-9) << "the first frame starts off screen";
  h.step(10);  // t = 1/6 s: half way in
  // The factor is 1 - 3 * 10 / 60 = 0.5, so the menu is 500 px to the right. The whole slide takes
  // 20 frames.
  EXPECT_NEAR(menu().global_position().x, c.x + 1000.0 * (1.0 - 3.0 * 10.0 / 60.0), 1e-6);
  h.step(20);
  EXPECT_EQ(menu().global_position(), c);
  // Brings the offer to 41 frames, about 0.68 s, so the choice below is past the guard.
  h.step(10);
  menu()._on_ChoiceButton_pressed();
  // The first of these frames shows t = 0, so 16 frames give t = 15/60. The menu is then 1000 * 2
  // * 0.25 = 500 px above the camera's centre.
  h.step(16);  // t = 15/60: half way up
  EXPECT_NEAR(menu().global_position().y, c.y - 1000.0 * 2.0 * 15.0 / 60.0, 1e-6);
  EXPECT_NEAR(menu().global_position().x, c.x, 1e-9);
}

TEST_F(PowerUpMenuTest, ReopeningDuringDisappearRestartsAppearWithANewDraw) {
  open_and_wait();
  menu()._on_ChoiceButton3_pressed();
  // Only 10 of the 30 frames of Disappear, so the menu is still leaving when it is opened again.
  h.step(10);
  ASSERT_EQ(menu().current_animation, "Disappear");
  const std::vector<std::string> first = menu().showing_power_ups;
  menu().show_powerup_screen();
  EXPECT_EQ(menu().current_animation, "Appear");
  EXPECT_EQ(menu().animation_timer, 0.0);
  EXPECT_TRUE(menu().is_showing);
  // Long enough for the old Disappear to have ended and for the new guard to pass, so the next
  // choice counts.
  h.step(40);
  EXPECT_TRUE(h.pause().showing_menu_on_screen) << "the old Disappear does not unpause the new offer";
  EXPECT_TRUE(h.tree.paused);
  EXPECT_EQ(menu().showing_power_ups.size(), 3u);
  menu()._on_ChoiceButton_pressed();
  // The choice made before the reopening is kept, and the new one is added to it.
  EXPECT_EQ(collected().size(), 2u);
}

struct SelectionRow {
  int from;  // -1 none, else the slot
  const char* key;
  int to;
};

TEST_F(PowerUpMenuTest, KeysMoveTheSelectionRoundThePanelsWithTheOutline) {
  // Left goes one slot down and right one slot up, wrapping round: left from 0 gives 2. With
  // nothing selected, left starts at the first panel and right at the last.
  const std::vector<SelectionRow> rows = {{-1, "ui_left", 0}, {-1, "ui_right", 2}, {0, "ui_left", 2}, {0, "ui_right", 1},
                                          {1, "ui_left", 0},  {1, "ui_right", 2},  {2, "ui_left", 1}, {2, "ui_right", 0}};
  open_and_wait();
  for (const SelectionRow& r : rows) {
    SCOPED_TRACE(std::string(r.key) + " from " + std::to_string(r.from));
    // Set directly, so that no row depends on where the one before it ended.
    menu().current_selected_powerup =
        r.from < 0 ? td::Ref<ChoiceButton>() : menu().choice_buttons[static_cast<size_t>(r.from)];
    // Cues add up over the rows, so each row compares with the count just before its key.
    const size_t cues = cue_count("UISound2");
    h.tap(r.key);
    EXPECT_EQ(menu().current_selected_powerup.get(), menu().choice_buttons[static_cast<size_t>(r.to)].get());
    EXPECT_EQ(cue_count("UISound2"), cues + 1);
    EXPECT_TRUE(menu().power_up_outline->visible);
    EXPECT_EQ(menu().power_up_outline->global_position(), menu().choice_buttons[static_cast<size_t>(r.to)]->global_position());
  }
}

TEST_F(PowerUpMenuTest, AttackTakesTheSelectedChoiceButWithinTheGuardOnlyClearsTheSelection) {
  menu().show_powerup_screen();
  h.step();
  h.tap("ui_right");
  // Still within the guard: the press drops the selection but leaves the offer open, with nothing
  // granted.
  h.tap("attack");
  EXPECT_EQ(menu().current_selected_powerup.get(), nullptr);
  EXPECT_TRUE(menu().is_showing);
  EXPECT_TRUE(collected().empty());
  // Past the guard now, so the next attack fails only because its selection was cleared.
  h.step(40);
  h.tap("attack");
  EXPECT_TRUE(menu().is_showing) << "nothing is selected";
  h.tap("ui_right");
  h.tap("ui_right");  // the third, then round to the first
  const std::string first = menu().showing_power_ups[0];
  h.tap("attack");
  EXPECT_FALSE(menu().is_showing);
  EXPECT_EQ(collected(), std::vector<std::string>{first});
  EXPECT_FALSE(menu().power_up_outline->visible);
}

TEST_F(PowerUpMenuTest, ATouchOrAClickOnAPanelChoosesIt) {
  open_and_wait();
  const std::string second = menu().showing_power_ups[1];
  touch_panel(1);
  EXPECT_FALSE(menu().is_showing);
  EXPECT_EQ(collected(), std::vector<std::string>{second});
  // Lets the half second of Disappear finish before the next offer opens.
  h.step(40);
  open_and_wait();
  const std::string third = menu().showing_power_ups[2];
  touch_panel(2, true);
  EXPECT_FALSE(menu().is_showing);
  EXPECT_EQ(collected(), (std::vector<std::string>{second, third}));
  // Between the panels nothing is pressed.
  open_and_wait();
  const td::Camera2D* cam = td::current_camera(h.tree);
  // Input events use screen coordinates, so the point beside the first panel is converted from the
  // world through the camera.
  const td::Vec2 gap = cam->screen_transform().xform(menu().choice_buttons[0]->global_position() + td::Vec2{91.0, 0.0});
  h.tree.input.push(td::InputEvent::touch(td::InputEvent::Type::TouchDown, 0, gap));
  h.step();
  EXPECT_TRUE(menu().is_showing);
}

TEST_F(PowerUpMenuTest, PanelsStayClearOfTheTouchButtons) {
  // A finger choosing a power-up must not also hold the fire or special button (32 and 50 px reach).
  open_and_wait();
  // The panels must be at rest, since their positions during the slide would say nothing about the
  // final layout.
  h.step(30);
  const td::Camera2D* cam = td::current_camera(h.tree);
  struct Button {
    td::Vec2 at;
    double reach;
  };
  for (const Button& b : {Button{camera_tuning::SPECIAL_BUTTON_SCREEN_POSITION, 32.0},
                          Button{camera_tuning::FIRE_BUTTON_SCREEN_POSITION, 50.0}})
    for (const auto& ref : menu().choice_buttons) {
      const ChoiceButton& panel = *ref.get();
      const td::Vec2 c = cam->screen_transform().xform(panel.global_position());
      // Clamping the button's centre to the panel's edges gives the nearest point of the
      // rectangle. If a panel spans 60 to 140 and the button is at 200, the nearest x is 140. A
      // distance above the reach means that the two do not overlap.
      const td::Vec2 nearest{std::clamp(b.at.x, c.x - panel.size.x / 2, c.x + panel.size.x / 2),
                             std::clamp(b.at.y, c.y - panel.size.y / 2, c.y + panel.size.y / 2)};
      EXPECT_GT(nearest.distance_to(b.at), b.reach) << panel.name;
    }
}

TEST_F(PowerUpMenuTest, TestModeKeyOpensAnOffer) {
  h.tap("ui_focus_next");
  EXPECT_FALSE(menu().is_showing) << "only in test mode";
  h.settings().is_on_test_mode = true;
  h.tap("ui_focus_next");
  EXPECT_TRUE(menu().is_showing);
  EXPECT_EQ(menu().showing_power_ups.size(), 3u);
}

TEST_F(PowerUpMenuTest, TestModePrintsTheStatisticsAfterEachGrant) {
  h.settings().is_on_test_mode = true;
  player()->attack_damage = 2;
  menu().grant("steroids");
  size_t lines = 0;
  // Only lines that begin with the statistics prefix count. The spaces around "dano 3" keep 30 or
  // 13 from matching, and 3 is the damage of 2 raised by the grant.
  for (const std::string& t : h.tree.console.texts())
    if (t.rfind("estatísticas: ", 0) == 0) {
      ++lines;
      EXPECT_NE(t.find(" dano 3 "), std::string::npos) << t;
    }
  // Needed as well as the check inside the loop, which would pass if no line were printed.
  EXPECT_EQ(lines, 1u);
}

TEST_F(PowerUpMenuTest, OnigiriSpecialOpensTheChoice) {
  // Changing the name is enough, because the move is picked by character_name at the time of the
  // call.
  player()->character_name = "Onigiri";
  player()->special_move();
  EXPECT_TRUE(menu().is_showing);
  EXPECT_EQ(cue_count("OpenChest"), 1u);
}

}  // namespace
}  // namespace game::test
