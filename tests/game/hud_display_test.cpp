// The on-screen display: the heart row, the level sign with its names and its restart, the score,
// the special bar, the counters, and the test-mode texts, each reading the player every frame.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/global_objects.hpp"
#include "game/hud/amount_of_lives.hpp"
#include "game/hud/debug_label_player_saved_data.hpp"
#include "game/hud/frame_rate_label.hpp"
#include "game/hud/has_key_sprite.hpp"
#include "game/hud/hearts_ui.hpp"
#include "game/hud/hud.hpp"
#include "game/hud/level_label.hpp"
#include "game/hud/master_mode_label.hpp"
#include "game/player/player_character.hpp"
#include "game/hud/score_label.hpp"
#include "game/hud/special_bar.hpp"
#include "support/harness.hpp"

namespace game::test {
namespace {

// A display on a plain camera node, reading a bare player the map generator holds.
struct Display {
  Harness h;
  // The tree owns both nodes, so these pointers hold only as long as the harness above lives.
  td::Node2D* camera = nullptr;
  PlayerCharacter* player = nullptr;

  explicit Display(BuildSwitches switches = {}, int level = 1) : h(switches) {
    // The level is written before the display is added, so the level sign can find its name in its
    // first frame.
    h.map().current_level = level;
    player = h.tree.root()->make_child<PlayerCharacter>();
    h.map().player = player;
    camera = h.tree.root()->make_child<td::Node2D>("PlayerCamera");
    add_display(*camera);
    // This frame lets the display read the player once. It also counts in the timing tests: they
    // start one frame in.
    h.step(1);
  }
  template <class T>
  T* get(std::string_view path) const {
    T* t = camera->get_node_as<T>(path);
    // A wrong path is reported by name here. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    EXPECT_NE(t, nullptr) << path;
    return t;
  }
  std::string text(std::string_view path) const { return get<td::Label>(path)->text; }
};

TEST(HudHearts, EachSlotShowsAFullHeartAnEmptyOneOrNoPicture) {
  struct Case {
    int max_health, current_health, full, empty;
  };
  // The last cases are the edges: 11 of 12 health fills the ten slots and leaves no room for an
  // empty heart, and health of -1 counts as zero, giving four empty hearts.
  const Case cases[] = {{3, 1, 1, 2}, {3, 3, 3, 0}, {5, 0, 0, 5}, {10, 10, 10, 0}, {12, 11, 10, 0}, {4, -1, 0, 4}};
  Display d;
  auto* hearts = d.get<HeartsUI>("HeartsUI");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.max_health) + "/" + std::to_string(c.current_health));
    d.player->max_health = c.max_health;
    d.player->current_health = c.current_health;
    hearts->_process(0.0);  // the player's own update would mend the health first
    int full = 0, empty = 0, none = 0;
    for (int i = 0; i < HeartsUI::SLOTS; ++i) {
      // The child index is the slot's place in the row, so the loop walks the hearts in order and
      // can check that order too.
      const auto* heart = dynamic_cast<const td::Sprite*>(hearts->get_child(static_cast<size_t>(i)));
      ASSERT_NE(heart, nullptr);
      if (!heart->visible) {
        // A hidden slot must also have dropped its picture, not just its visibility.
        EXPECT_TRUE(heart->texture_path.empty());
        ++none;
        continue;
      }
      // Full hearts come first, then the empty ones, then the slots without a picture.
      if (heart->texture_path == hud_look::FULL_HEART) {
        // No empty or missing heart may come before a full one.
        EXPECT_EQ(empty + none, 0) << i;
        ++full;
      } else {
        EXPECT_EQ(heart->texture_path, hud_look::EMPTY_HEART);
        EXPECT_EQ(none, 0) << i;
        ++empty;
      }
    }
    EXPECT_EQ(full, c.full);
    EXPECT_EQ(empty, c.empty);
    // The three counts cover the whole row: 1 of 3 health gives 1 full, 2 empty and 10 - 1 - 2 = 7
    // without a picture.
    EXPECT_EQ(none, HeartsUI::SLOTS - c.full - c.empty);
  }
}

TEST(HudHearts, EveryHeartPlaysItsStandardClip) {
  Display d;
  for (int i = 0; i < HeartsUI::SLOTS; ++i) {
    auto* ap = d.get<td::AnimationPlayer>("HeartsUI/Heart" + std::to_string(i) + "/AnimationPlayer");
    EXPECT_EQ(ap->current_animation(), "Standard");
  }
}

TEST(HudLevelSign, NamesEveryLevelByItsWorldOrItsOwnName) {
  // Numbers start again after four levels, so 6 is the second of its world. Levels 9 to 12 and 13
  // to 16 share one name and one numbering. A number without a level, such as 0 or 20, gives an
  // empty name.
  const std::pair<int, const char*> names[] = {
      {1, "Lab Catacombs 1"}, {4, "Lab Catacombs 4"}, {5, "Laboratory 1"},     {6, "Laboratory 2"},
      {8, "Laboratory 4"},    {9, "Haunted Woods 1"}, {12, "Haunted Woods 4"}, {13, "Haunted Woods 1"},
      {16, "Haunted Woods 4"}, {17, "Haunted Mansion"}, {18, "Second Floor"},  {19, "Attic - The End"},
      {50, "Desert"},         {60, "Depths"},         {0, ""},                 {20, ""},
  };
  for (const auto& [level, name] : names) EXPECT_EQ(LevelLabel::level_name(level), name) << level;
}

TEST(HudLevelSign, ItEasesInStaysAboutThreeSecondsAndEasesOut) {
  Display d({}, 13);
  auto* sign = d.get<LevelLabel>("LevelLabel");
  EXPECT_EQ(d.text("LevelLabel/Label"), "Haunted Woods 1");
  // With the frame run by the constructor this makes 180 frames, at 60 frames a second.
  d.h.step(179);  // just under three seconds after it entered
  EXPECT_GT(sign->timer_to_leave, 0.0);
  // The sign eases towards its place, so it is held to within a pixel and not to the exact point.
  EXPECT_LT(sign->position.distance_to(LevelLabel::ON_SCREEN_POSITION), 1.0);
  // Another three seconds, enough for the timer to run out and the sign to slide away.
  d.h.step(180);
  EXPECT_LE(sign->timer_to_leave, 0.0);
  EXPECT_LT(sign->position.distance_to(LevelLabel::OFF_SCREEN_POSITION), 1.0);
}

TEST(HudLevelSign, ALevelChangeWhileTheSignIsOutRestartsItsTimeWithTheNewName) {
  Display d({}, 12);
  auto* sign = d.get<LevelLabel>("LevelLabel");
  d.h.step(120);  // two seconds out
  d.h.map().current_level = 13;
  // Writing the level alone does not restart a sign that has shown; the caller has to ask for it.
  sign->show_text();
  EXPECT_EQ(d.text("LevelLabel/Label"), "Haunted Woods 1");
  // Read before any frame runs, so the time is exactly the full one.
  EXPECT_DOUBLE_EQ(sign->timer_to_leave, LevelLabel::SHOW_TIME);
  // 1 + 120 + 170 = 291 frames is 4.85 s since the sign entered, but only 2.83 s since the
  // restart.
  d.h.step(170);  // past the first sign's three seconds, within the new three
  EXPECT_GT(sign->timer_to_leave, 0.0);
  EXPECT_LT(sign->position.distance_to(LevelLabel::ON_SCREEN_POSITION), 1.0);
}

TEST(HudLevelSign, ASignThatEntersBeforeTheFirstLevelShowsItOnceItIsSet) {
  Display d({}, 0);  // a world made before the run's first level number is written
  d.h.step(60);
  auto* sign = d.get<LevelLabel>("LevelLabel");
  // Exact equality: the sign must not have begun to move during the second without a level.
  EXPECT_EQ(sign->position, LevelLabel::OFF_SCREEN_POSITION);  // no name, no sign
  d.h.map().current_level = 3;
  d.h.step(1);
  EXPECT_EQ(d.text("LevelLabel/Label"), "Lab Catacombs 3");
  // The limit lies a little under three seconds because time has already run since the sign
  // started.
  EXPECT_GT(sign->timer_to_leave, 2.9);
  // Later level changes are the callers' to announce: the sign does not restart by itself.
  d.h.step(240);
  // The four seconds before this let the sign run out, so a restart would show in both the name
  // and the timer.
  d.h.map().current_level = 4;
  d.h.step(1);
  EXPECT_EQ(d.text("LevelLabel/Label"), "Lab Catacombs 3");
  EXPECT_LE(sign->timer_to_leave, 0.0);
}

TEST(HudScore, TheLabelFollowsTheScoreAndItsHolderCarriesTheChangeClip) {
  Display d;
  d.player->score = 1234;
  d.h.step(1);
  EXPECT_EQ(d.text("ScoreZIndex/ScoreLabel"), "Score: 1234");
  // The clip moves the holder and not the label inside it, so the position is read from the
  // holder.
  auto* holder = d.get<td::Node2D>("ScoreZIndex");
  auto* ap = d.get<td::AnimationPlayer>("ScoreZIndex/AnimationPlayer");
  ap->play("ChangeScore");
  d.h.step(1);
  // Screen y grows downwards, so a smaller value is higher up.
  EXPECT_LT(holder->position.y, hud_layout::SCORE.y);  // it hops...
  d.h.step(30);
  // Exact equality, so that repeated hops cannot make the score drift from its layout place.
  EXPECT_DOUBLE_EQ(holder->position.y, hud_layout::SCORE.y);  // ...and settles
  EXPECT_EQ(d.get<td::Label>("ScoreZIndex/ScoreLabel")->color, hud_look::TEXT_PALE_YELLOW);
}

TEST(HudSpecialBar, TheBarFollowsTheMeterAndShinesWhenFull) {
  Display d;
  auto* bar = d.get<SpecialBar>("SpecialBarZIndex/SpecialBar");
  auto* ap = d.get<td::AnimationPlayer>("SpecialBarZIndex/SpecialBar/AnimationPlayer");
  // 99.9 stands just below the limit: the bar may not shine through rounding, only from 100 on.
  for (double meter : {0.0, 37.5, 99.9, 100.0}) {
    d.player->current_special = meter;
    d.h.step(1);
    EXPECT_DOUBLE_EQ(bar->value, meter);
    EXPECT_EQ(ap->current_animation(), meter >= 100.0 ? "Full" : "Standard") << meter;
  }
  EXPECT_TRUE(bar->is_visible_in_tree());
}

TEST(HudSpecialBar, PhonesHideTheBarAndLiftTheCountersIntoItsRow) {
  for (bool phone : {false, true}) {
    SCOPED_TRACE(phone);
    Display d({.is_mobile_version = phone});
    // Visibility is asked through the tree, so hiding a parent counts as hiding the bar.
    EXPECT_EQ(d.get<SpecialBar>("SpecialBarZIndex/SpecialBar")->is_visible_in_tree(), !phone);
    EXPECT_EQ(d.get<td::Node2D>("SpecialBarZIndex/SpecialIcon")->is_visible_in_tree(), !phone);
    // The lift is subtracted because y grows downwards: 14 px up on phones, none on the desktop.
    const double lift = phone ? 14.0 : 0.0;
    EXPECT_DOUBLE_EQ(d.get<td::Node2D>("AmountOfCoins")->position.y, hud_layout::COINS_ICON.y - lift);
    EXPECT_DOUBLE_EQ(d.get<td::Node2D>("AmountOfCoinsLabelZIndex")->position.y, hud_layout::COINS_LABEL.y - lift);
    EXPECT_DOUBLE_EQ(d.get<td::Node2D>("AmountOfLives")->position.y, hud_layout::LIVES.y - lift);
    EXPECT_DOUBLE_EQ(d.get<td::Node2D>("HasKeySprite")->position.y, hud_layout::KEY.y - lift);
  }
}

TEST(HudCounters, LivesAndTheStartingLooks) {
  Display d;
  d.player->amount_of_lives = 3;
  d.h.step(1);
  EXPECT_EQ(d.text("AmountOfLives/Label"), "x 3");
  // The real camera writes this counter. Here a plain node carries the display, so the label keeps
  // its starting text.
  EXPECT_EQ(d.text("AmountOfCoinsLabelZIndex/AmountOfCoinsLabel"), "x 0");
  EXPECT_EQ(d.get<td::AnimationPlayer>("AmountOfCoins/AnimationPlayer")->current_animation(), "Standard");
  EXPECT_FALSE(d.get<HasKeySprite>("HasKeySprite")->visible);  // until the camera sees a key carried
  auto* mark = d.get<MasterModeLabel>("MasterModeLabel");
  EXPECT_FALSE(mark->visible);
  EXPECT_EQ(mark->text, MasterModeLabel::TEXT);
}

TEST(HudTestMode, TheFrameRateAndSavedDataShowOnlyInTestMode) {
  for (bool test_mode : {false, true}) {
    SCOPED_TRACE(test_mode);
    Display d({.is_on_test_mode = test_mode}, 7);
    d.player->amount_of_money_spent_on_this_run = 12;
    d.player->amount_of_deals_made_on_this_run = 1;
    // One power-up appears twice to show that the list keeps its order and its duplicates.
    d.player->collected_power_ups = {"multishot", "adenine", "multishot"};
    d.h.step(2);
    auto* fps = d.get<FrameRateLabel>("FrameRateLabel");
    auto* saved = d.get<DebugLabelPlayerSavedData>("DebugLabelPlayerSavedData");
    EXPECT_EQ(fps->visible, test_mode);
    EXPECT_EQ(saved->visible, test_mode);
    // Outside test mode only the hiding matters; the texts are not checked.
    if (!test_mode) continue;
    // The rate is rounded to a whole number and followed by the level, here 7.
    const std::string expected_fps = std::to_string(std::lround(d.h.tree.frames_per_second())) + " 7";
    EXPECT_EQ(fps->text, expected_fps);
    EXPECT_EQ(saved->text,
              "amount of money spent: 12\namount of deals made: 1\nmultishot\nadenine\nmultishot\n");
  }
}

TEST(HudPause, TheDisplayKeepsReadingThePlayerWhileTheGameIsPaused) {
  Display d;
  d.camera->pause_mode = td::PauseMode::Process;  // as the camera that carries it runs
  d.h.tree.paused = true;
  d.player->score = 77;
  // Two hearts at most, so slot 2, the third counted from 0, has to lose its picture during the
  // pause.
  d.player->max_health = 2;
  d.player->current_health = 2;
  d.player->amount_of_lives = 4;
  d.h.step(1);
  EXPECT_EQ(d.text("ScoreZIndex/ScoreLabel"), "Score: 77");
  EXPECT_EQ(d.text("AmountOfLives/Label"), "x 4");
  EXPECT_FALSE(d.get<td::Sprite>("HeartsUI/Heart2")->visible);
}

}  // namespace
}  // namespace game::test
