// The camera's boss services and screen effects: the intro clip and its pause, the boss music
// index, the two health bars, the fade to black or white, and the dialogue box.
#include <string>

#include "game/globals/all_globals.hpp"
#include "support/camera_fixture.hpp"

namespace game::test {
namespace {

constexpr double DT = td::SceneTree::PHYSICS_DT;

class CameraEffects : public CameraTest {};

TEST_F(CameraEffects, BossMusicIndexByLevel) {
  const struct {
    int level, index;
  } cases[] = {{4, 1}, {8, 2}, {12, 3}, {1, 1}, {7, 1}, {50, 1}, {60, 1}};
  for (const auto& c : cases) EXPECT_EQ(PlayerCamera::get_boss_music_index(c.level), c.index) << c.level;
}

TEST_F(CameraEffects, BossBarsTakeTheirBossAndAnyOtherIdIsRefusedWithTheErrorLine) {
  spawn();
  TargetDummy* boss = enemy({600, 500});
  camera->set_boss_to_boss_health_bar(boss, 2);
  EXPECT_EQ(camera->boss_2_health->boss.get(), boss);
  EXPECT_EQ(camera->boss_1_health->boss.get(), nullptr);
  for (int id : {3, 0, -1}) {
    camera->set_boss_to_boss_health_bar(boss, id);
    EXPECT_TRUE(h.printed("bar_id vale " + std::to_string(id) + ", mas tem que valer ou 1 ou 2")) << id;
  }
  EXPECT_EQ(camera->boss_1_health->boss.get(), nullptr);
  camera->set_boss_to_boss_health_bar(boss, 1);
  EXPECT_EQ(camera->boss_1_health->boss.get(), boss);
}

TEST_F(CameraEffects, TheBarEasesTowardTheTruncatedPercentageAndStandsStillDuringAPause) {
  spawn();
  TargetDummy* boss = enemy({600, 500});
  h.step();
  BossHealthBar& bar = *camera->boss_1_health.get();
  EXPECT_FALSE(bar.visible);
  camera->set_boss_to_boss_health_bar(boss, 1);
  h.step();
  EXPECT_TRUE(bar.visible);
  EXPECT_DOUBLE_EQ(bar.desired_value, 100.0);
  EXPECT_NEAR(bar.current_value, 100.0 * 3.0 * DT, 1e-12);  // rises from empty
  EXPECT_DOUBLE_EQ(bar.value, bar.current_value);

  boss->current_health = 1;  // of 300: 0 in whole-number percent
  h.pause().showing_menu_on_screen = true;
  h.step(2);
  const double frozen = bar.current_value;
  h.step(5);
  EXPECT_DOUBLE_EQ(bar.current_value, frozen);  // the bar stops though the camera runs
  h.pause().showing_menu_on_screen = false;
  h.step(2);
  EXPECT_DOUBLE_EQ(bar.desired_value, 0.0);
  EXPECT_LT(bar.current_value, frozen);

  boss->queue_free();
  h.step(2);
  EXPECT_FALSE(bar.visible);
  const double kept = bar.current_value;
  h.step();
  EXPECT_DOUBLE_EQ(bar.current_value, kept);  // a lost boss leaves the value where it stood
}

TEST_F(CameraEffects, TheIntroShowsTheNamePausesTheGameAndStartsTheBossMusic) {
  spawn();
  h.map().current_level = 8;
  h.step();
  camera->play_boss_intro_animation("Mecha Agent", "Sprites/Enemies/Agent.png");
  EXPECT_EQ(camera->boss_name_label->text, "Mecha Agent");
  EXPECT_EQ(camera->boss_sprite->texture_path, "Sprites/Enemies/Agent.png");
  h.step();
  EXPECT_TRUE(h.pause().showing_menu_on_screen);
  EXPECT_EQ(cue_count("EnterBossIntro"), 1u);
  EXPECT_TRUE(camera->get_node_as<td::Node2D>("BossIntroAnimator")->visible);
  h.step();
  EXPECT_TRUE(h.tree.paused);

  int frames = 0;
  while (h.pause().showing_menu_on_screen && frames < 600) {
    h.step();
    ++frames;
  }
  EXPECT_GT(frames, 60);   // long enough to read the name
  EXPECT_LT(frames, 240);  // short enough not to stall the fight
  EXPECT_EQ(cue_count("ExitBossIntro"), 1u);
  EXPECT_EQ(audio().history.back().stream, "Music/BossMusic2.wav");
  EXPECT_FALSE(camera->get_node_as<td::Node2D>("BossIntroAnimator")->visible);
  h.step();
  EXPECT_FALSE(h.tree.paused);
}

TEST_F(CameraEffects, TheFadeToBlackDarkensByItsVelocityRunsDuringPauseAndIsNeverReplaced) {
  spawn();
  ScreenFadingNode* fade = player->add(make_screen_fading_node());
  h.step();
  EXPECT_FALSE(fade->visible);
  EXPECT_EQ(fade->background->modulate.a, 0.0);

  fade->start_fade_to_black();
  EXPECT_TRUE(fade->visible);
  EXPECT_EQ(fade->background->texture_path, "Sprites/UI/Fade/Black.png");
  EXPECT_DOUBLE_EQ(fade->fading_velocity, 3.0);
  h.pause().after_death_pause = true;
  h.step();
  EXPECT_NEAR(fade->background->modulate.a, 3.0 * DT, 1e-12);
  EXPECT_NEAR(fade->background->modulate.r, 1.0 - 3.0 * DT, 1e-12);

  fade->start_fade_to_white();  // too late: the black fade stands
  EXPECT_EQ(fade->background->texture_path, "Sprites/UI/Fade/Black.png");
  EXPECT_DOUBLE_EQ(fade->fading_velocity, 3.0);
  fade->cancel_fade_to_white();  // a level loading calls off only a victory's white
  EXPECT_TRUE(fade->visible);
  h.step(120);
  EXPECT_GT(fade->background->modulate.a, 0.99);
  EXPECT_EQ(fade->global_position(), camera->get_camera_screen_center());  // it covers the view
}

TEST_F(CameraEffects, TheFadeToWhiteIsSlow) {
  spawn();
  ScreenFadingNode* fade = player->add(make_screen_fading_node());
  h.step();
  fade->start_fade_to_white();
  EXPECT_EQ(fade->background->texture_path, "Sprites/UI/Fade/White.png");
  EXPECT_DOUBLE_EQ(fade->fading_velocity, 0.8);
  h.step();
  EXPECT_NEAR(fade->background->modulate.a, 0.8 * DT, 1e-12);
  EXPECT_DOUBLE_EQ(fade->background->modulate.r, 1.0);
}

class DialogueBox : public CameraTest {
 protected:
  Dialogue& d() { return *camera->dialogue.get(); }
  std::string shown() { return d().text_line->text; }
};

TEST_F(DialogueBox, NothingShowsAndNothingPausesBeforeTheFirstLine) {
  spawn();
  h.step(3);
  EXPECT_LT(d().timer_to_disappear, 0.0);
  EXPECT_FALSE(d().visible);
  EXPECT_FALSE(h.tree.paused);
}

TEST_F(DialogueBox, TypesOneLetterEvery0625SecondsAndPausesTheGameWhileShown) {
  spawn();
  h.step();
  d().show_text("Hello there", 3.0);
  // A letter comes on the first tick at which 0.0625 s per letter have gone by: ticks 4, 8, 12, 15, 19.
  const struct {
    int ticks;
    const char* text;
  } marks[] = {{3, ""}, {1, "H"}, {3, "H"}, {1, "He"}, {4, "Hel"}, {8, "Hello"}};
  for (const auto& m : marks) {
    h.step(m.ticks);
    EXPECT_EQ(shown(), m.text);
    EXPECT_TRUE(d().visible);
    EXPECT_TRUE(h.pause().showing_dialogue);
    EXPECT_TRUE(h.tree.paused);
  }
  h.step(60);
  EXPECT_EQ(shown(), "Hello there");
}

TEST_F(DialogueBox, TheBoxHidesAndReleasesThePauseOnTheTickAfterItsTimeRunsOutCuttingALongLine) {
  spawn();
  h.step();
  d().show_text("I have a secret place to show \nyou, do you want to go?", 1.01);
  int ticks = 0;
  while (d().timer_to_disappear >= 0.0) {
    h.step();
    ++ticks;
  }
  EXPECT_EQ(ticks, 61);  // the ticks while time is left, and the one that takes it below zero
  EXPECT_TRUE(h.pause().showing_dialogue);
  EXPECT_EQ(shown(), "I have a secret ");  // sixteen letters a second
  h.step();
  EXPECT_FALSE(h.pause().showing_dialogue);
  EXPECT_FALSE(d().visible);
  EXPECT_TRUE(d().desired_text.empty());
  EXPECT_DOUBLE_EQ(d().current_cooldown, 0.0625);
  h.step();
  EXPECT_FALSE(h.tree.paused);
}

TEST_F(DialogueBox, ALetterIsAWholeCharacter) {
  spawn();
  h.step();
  d().show_text("Olá", 2.0);
  h.step(12);
  EXPECT_EQ(shown(), "Olá");  // never half of the accented letter
  EXPECT_TRUE(d().desired_text.empty());
}

TEST_F(DialogueBox, ANewLineStartsAfreshFromAnEmptyBox) {
  spawn();
  h.step();
  d().show_text("First", 2.0);
  h.step(20);
  d().show_text("Second", 2.0);
  EXPECT_EQ(shown(), "");
  h.step(4);
  EXPECT_EQ(shown(), "S");
}

}  // namespace
}  // namespace game::test
