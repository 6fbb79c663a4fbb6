// The death menu and the leave menu of a real game world: how a run ends early, what the saver
// keeps, and when the leave menu may open.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio_backend.hpp"

#include "engine/audio_stream_player.hpp"
#include "engine/timer.hpp"
#include "game/camera/dialogue.hpp"
#include "game/camera/player_camera.hpp"
#include "game/camera/screen_fading_node.hpp"
#include "game/menus/coin_earner_scene.hpp"
#include "game/menus/menu_button.hpp"
#include "game/player/death_menu.hpp"
#include "game/player/leave_the_game_menu.hpp"
#include "game/player/player_character.hpp"
#include "game/player/power_up_menu.hpp"
#include "game/menus/menu_tint.hpp"
#include "game/scenes/in_run_menu_scenes.hpp"
#include "game/scenes/pickup_scenes.hpp"
#include "game/shots/bullet.hpp"
#include "support/harness.hpp"

namespace game::test {
namespace {

namespace look = in_run_menu_look;
using T = td::InputEvent::Type;

// Plays a real level through the ways a run can end early, by death or by leaving, and reads the
// outcome from the saver, the pause flags and the nodes left in the tree. Each test calls begin()
// first, and the looping ones call it again per case; that replaces the whole harness, so pointers
// and references into the earlier world must not be used afterwards. Input goes in through tap(),
// touch_at() or the harness itself, and takes effect as frames are stepped. The bank starts at 5
// coins, which the expected totals build on.
class InRunMenuTest : public ::testing::Test {
 public:
  std::unique_ptr<Harness> owned;
  Harness* h = nullptr;
  GameWorld* world = nullptr;

  // A fresh game on level 1 with no enemies: nothing else may hurt, kill or pause the player.
  void begin(bool phone = false) {
    // The old harness goes first. Assigning the new one alone would build it while the old one was
    // still alive.
    owned.reset();
    owned = std::make_unique<Harness>(BuildSwitches{.is_mobile_version = phone});
    h = owned.get();
    world = &h->start_level(1);
    h->step();
    for (auto& r : h->map().enemy_references)
      if (td::Node* n = r.get()) n->queue_free();
    // queue_free only marks the enemies; this frame removes them before a test begins.
    h->step();
    // A known starting bank: 17 coins from a run must then give 22.
    saver().config.set_value("persistent", "coin_amount", 5);
  }
  PlayerCharacter* player() { return h->map().player.get(); }
  size_t cue_count(std::string_view cue) const {
    auto* rec = dynamic_cast<td::RecordingAudioBackend*>(h->tree.audio.get());
    if (!rec) return 0;
    // A cue is counted by its stream path, so "UISound1" becomes "Sounds/UISound1.wav".
    const std::string stream = "Sounds/" + std::string(cue) + ".wav";
    return static_cast<size_t>(
        std::count_if(rec->history.begin(), rec->history.end(), [&](const auto& p) { return p.stream == stream; }));
  }
  GameSaver& saver() { return *h->g().game_saver; }
  PauseManager& pause() { return h->pause(); }
  DeathMenu& death_menu() { return *player()->get_node_as<DeathMenu>("DeathMenu"); }
  LeaveTheGameMenu& leave_menu() { return *dynamic_cast<LeaveTheGameMenu*>(h->tree.find_node("LeaveTheGameMenu")); }
  // The fallback of -1 tells a missing entry from an empty bank.
  int bank() { return static_cast<int>(saver().read_int("persistent", "coin_amount", -1)); }
  bool tally_is_open() { return h->tree.find_node("CoinEarnerScene") != nullptr; }
  bool world_is_gone() { return h->tree.find_node("GameWorld") == nullptr; }
  // Press and release fall in separate frames, so that a button acting on either one sees it.
  void touch_at(td::Vec2 at) {
    h->tree.input.push(td::InputEvent::touch(T::TouchDown, 0, at));
    h->step();
    h->tree.input.push(td::InputEvent::touch(T::TouchUp, 0, at));
    h->step();
  }
  void tap(std::string_view action) {
    h->tap(action);
    h->step();
  }
  // The last life goes: hearts empty with no life to spare.
  void die(int coins = 17) {
    player()->amount_of_coins = coins;
    // Only the state is set here. The player's own update has to notice it, so the caller must
    // step before the death shows.
    player()->amount_of_lives = 1;
    player()->current_health = 0;
  }
  bool music_is_playing() {
    // A lambda cannot call itself by name, so it is passed to itself to walk the tree.
    auto playing = [](auto& self, const td::Node& n) -> bool {
      // Only looping players count as music; one-shot sounds may go on playing.
      if (auto* p = dynamic_cast<const td::AudioStreamPlayer*>(&n); p && p->loop && p->is_playing()) return true;
      for (const auto& c : n.get_children())
        if (self(self, *c)) return true;
      return false;
    };
    return playing(playing, *h->tree.root());
  }
  size_t bullets() {
    // Counts the direct children of the entity layer, not bullets deeper in the tree.
    size_t n = 0;
    for (auto& c : world->entity_layer->get_children())
      if (dynamic_cast<Bullet*>(c.get())) ++n;
    return n;
  }
};

TEST_F(InRunMenuTest, DyingBanksOnceAndAsksForTheAdvertOnceOnPhonesOnly) {
  for (bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "phone" : "desktop");
    begin(phone);
    h->g().audio_manager->play_level_music(1);
    die(17);
    h->step(20);
    EXPECT_TRUE(death_menu().is_showing_return());
    EXPECT_TRUE(player()->get_node_as<ScreenFadingNode>("ScreenFadingNode")->visible);
    // However long the screen stays up, and whatever restarts the music meanwhile.
    for (int second = 0; second < 30; ++second) {
      // Starts the music again in the middle of the wait; the check one second later requires it
      // to be silent once more.
      if (second == 7) h->g().audio_manager->play_level_music(1);
      h->step(60);
      EXPECT_FALSE(music_is_playing()) << "second " << second;
    }
    EXPECT_TRUE(pause().after_death_pause);
    // 5 + 17 = 22 after thirty seconds on this screen, so the coins are not added again each
    // frame.
    EXPECT_EQ(bank(), 22);
    EXPECT_EQ(h->printed_count("vai somar 17 moedas"), 1u);
    EXPECT_EQ(h->g().ad_service->interstitials_shown, phone ? 1 : 0);
    // The tally has to wait for the player to choose Return.
    EXPECT_FALSE(tally_is_open());
  }
}

TEST_F(InRunMenuTest, ReturnByKeyPadOrTouchEndsTheRunAtTheTally) {
  struct Way {
    const char* name;
    // Lambdas without captures turn into plain function pointers, so the fixture comes in as an
    // argument.
    void (*press)(InRunMenuTest&);
  } ways[] = {
      {"attack key or pad A", [](InRunMenuTest& t) { t.tap("attack"); }},
      {"an arrow then attack", [](InRunMenuTest& t) { t.tap("ui_down"); t.tap("attack"); }},
      {"a finger on Return", [](InRunMenuTest& t) { t.touch_at(look::RETURN_AT); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    begin();
    // Lower than the score of 640, so the run must replace it.
    saver().config.set_value("persistent", "highscore", 10);
    player()->score = 640;
    player()->unlockable_character_condition = "FailedExperiment";
    die(17);
    h->step(90);
    // Counted after the death screen is up, so only the sound of the press itself is measured.
    const size_t ui1 = cue_count("UISound1");
    w.press(*this);
    // One more frame for the change of scene, which takes the old world away.
    h->step();
    EXPECT_TRUE(tally_is_open());
    EXPECT_TRUE(world_is_gone());
    EXPECT_FALSE(pause().after_death_pause);
    EXPECT_EQ(saver().coins_collected_on_last_run, 17);
    EXPECT_EQ(saver().read_int("persistent", "highscore", 0), 640);
    EXPECT_TRUE(saver().check_if_already_fulfilled_condition("FailedExperiment"));
    EXPECT_EQ(bank(), 22);  // banked when the fade began, not again
    EXPECT_EQ(cue_count("UISound1"), ui1 + 1);
  }
}

TEST_F(InRunMenuTest, AnArrowSelectsReturnWithItsSoundAndTint) {
  begin();
  die();
  h->step(5);
  MenuButton& ret = *death_menu().return_button.get();
  // Return starts unselected, in the default colour, so the tint below can only come from the
  // arrow.
  EXPECT_EQ(ret.modulate, td::Color{});
  const size_t ui2 = cue_count("UISound2");
  tap("ui_left");
  EXPECT_EQ(cue_count("UISound2"), ui2 + 1);
  EXPECT_EQ(ret.modulate, SELECTED_BUTTON_TINT);
  // The arrow selects but does not confirm.
  EXPECT_FALSE(tally_is_open());
}

TEST_F(InRunMenuTest, EscOpensAndClosesTheLeaveMenuWithinOneArbitration) {
  begin();
  LeaveTheGameMenu& m = leave_menu();
  EXPECT_FALSE(m.visible);
  h->press("esc");
  h->step();
  // Checked in the frame of the press: the key that opens the menu may not close it again at once.
  EXPECT_TRUE(m.visible);
  EXPECT_TRUE(pause().showing_menu_on_screen);
  h->release("esc");
  h->step();
  // The menu raises its flag first; the tree's own pause is looked at a frame later.
  EXPECT_TRUE(h->tree.paused);
  const td::Vec2 at = player()->position;
  h->press("ui_right");  // held keys move nothing while the menu shows
  h->step(30);
  h->release("ui_right");
  EXPECT_EQ(player()->position, at);
  tap("esc");
  EXPECT_FALSE(m.visible);
  EXPECT_FALSE(pause().showing_menu_on_screen);
  // The flag is already down, and the tree resumes with the next frame.
  h->step();
  EXPECT_FALSE(h->tree.paused);
}

TEST_F(InRunMenuTest, TheKeyThatClosesTheMenuFiresNoShotForATenthOfASecond) {
  begin();
  player()->fire_cooldown = 0.05;  // shorter than the guard, so only the guard can hold the shot back
  tap("esc");
  tap("ui_right");  // "No"
  // Attack stays down through the loop below, so the shot can come as soon as the guard ends,
  // without a second press.
  h->press("attack");
  h->step();  // "attack" with No selected closes the menu
  EXPECT_FALSE(leave_menu().visible);
  int frames_without_a_shot = 0;
  // The limit of 60 frames ends the loop even if no shot comes; the upper bound below then fails.
  while (bullets() == 0 && frames_without_a_shot < 60) {
    h->step();
    ++frames_without_a_shot;
  }
  h->release("attack");
  // The guard is 6 frames; the shot comes the frame after it ends.
  EXPECT_GE(frames_without_a_shot, 6);
  // A few frames of slack, but the guard must end while the key is still held.
  EXPECT_LE(frames_without_a_shot, 8);
  // A fresh press soon after closing by "esc" is held back the same way.
  h->step(30);
  tap("esc");
  // The first "esc" opened the menu and this one closes it, which starts the guard again.
  tap("esc");
  const size_t before = bullets();
  h->tap("attack");
  // Three frames are fewer than the guard's six.
  h->step(3);
  EXPECT_EQ(bullets(), before);
}

TEST_F(InRunMenuTest, TheLeaveMenuDoesNotOpenWhileSomethingElsePausesOrAfterDeath) {
  struct Case {
    const char* name;
    void (*cause)(InRunMenuTest&);
  } cases[] = {
      {"dialogue", [](InRunMenuTest& t) {
         dynamic_cast<PlayerCamera*>(t.h->tree.find_node("PlayerCamera"))->dialogue->show_text("Olá", 5.0);
       }},
      {"power-up choice", [](InRunMenuTest& t) { t.player()->get_node_as<PowerUpMenu>("PowerUpMenu")->show_powerup_screen(); }},
      {"hit-stun", [](InRunMenuTest& t) { t.pause().hitstun_freeze_effect = true; }},
      {"death, before the clip pauses", [](InRunMenuTest& t) { t.die(); }},
      {"death, paused", [](InRunMenuTest& t) {
         t.die();
         // Two seconds, so that the death has gone on to pause the game; the case before it is
         // tried right away.
         t.h->step(120);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    begin();
    c.cause(*this);
    // The other pause gets a frame to take hold before "esc" is tried.
    h->step();
    tap("esc");
    EXPECT_FALSE(leave_menu().visible);
    // Losing the focus is the second way to open the menu, and it has to be refused as well.
    h->tree.input.focus_changed(false);
    h->step(2);
    EXPECT_FALSE(leave_menu().visible);
  }
}

// Escape in the very frame another pause begins (the player walks onto a chest, a dialogue or a
// hit-stun starts) leaves the leave menu shut: one arrow and attack must not act on two menus.
TEST_F(InRunMenuTest, TheLeaveMenuDoesNotOpenInTheFrameAnotherPauseBegins) {
  struct Case {
    const char* name;
    void (*cause)(InRunMenuTest&);
  } cases[] = {
      {"a chest under the player", [](InRunMenuTest& t) {
         std::unique_ptr<td::Node> chest = t.h->tree.scenes.instance(pickup_scene_paths::POWER_UP);
         // This plain pointer stays good after add_child takes the chest over: moving a unique_ptr
         // passes on the same object.
         auto* n = dynamic_cast<td::Node2D*>(chest.get());
         n->position = t.player()->global_position();
         // The chest goes into the map's pickup list as well as into the layer.
         t.h->map().pickup_references.emplace_back(n);
         t.world->entity_layer->add_child(std::move(chest));
       }},
      {"the free power-up special", [](InRunMenuTest& t) {
         t.player()->character_name = "Onigiri";
         // A full meter, so that the special key can act.
         t.player()->current_special = 100;
         t.h->press("special");
       }},
      {"dialogue", [](InRunMenuTest& t) {
         dynamic_cast<PlayerCamera*>(t.h->tree.find_node("PlayerCamera"))->dialogue->show_text("Olá", 5.0);
       }},
      {"hit-stun", [](InRunMenuTest& t) { t.pause().hitstun_freeze_effect = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    begin();
    c.cause(*this);
    tap("esc");  // the same frame
    // Does nothing in the cases that never pressed it, and keeps the key from staying held in the
    // one that did.
    h->release("special");
    // Proves that the other pause really began; without it a closed leave menu would say nothing.
    EXPECT_TRUE(pause().any_flag_set());
    EXPECT_FALSE(leave_menu().visible);
    h->step(3);
    EXPECT_FALSE(leave_menu().visible);
  }
  // The choice is on screen alone, and an arrow with attack takes a power-up only.
  begin();
  // Index 1 is the power-up special, so this line depends on the order of the table above.
  cases[1].cause(*this);
  tap("esc");
  h->release("special");
  auto* menu = player()->get_node_as<PowerUpMenu>("PowerUpMenu");
  // The later checks mean nothing unless the choice is really open.
  ASSERT_TRUE(menu->is_showing);
  h->step(60);
  tap("ui_right");
  tap("attack");
  h->step(60);
  EXPECT_FALSE(leave_menu().visible);
  // Had the leave menu opened too, the same two keys could have ended the run.
  EXPECT_FALSE(tally_is_open());
  EXPECT_FALSE(world_is_gone());
}

TEST_F(InRunMenuTest, YesKeepsTheCoinsAndTheUnlockButNotTheScore) {
  begin();
  // Below the run's 5000 points, so a score saved by mistake would show.
  saver().config.set_value("persistent", "highscore", 100);
  // Gives the saver a run in progress, so that its removal can be seen at the end.
  saver().config.set_value("run_data", "current_level", 3);
  player()->amount_of_coins = 9;
  player()->score = 5000;
  player()->unlockable_character_condition = "DisembodiedSoul";
  tap("esc");
  tap("ui_left");
  EXPECT_EQ(leave_menu().selected_button, LeaveTheGameMenu::Selection::Yes);
  tap("attack");
  EXPECT_TRUE(tally_is_open());
  EXPECT_TRUE(world_is_gone());
  // 5 + 9 = 14: leaving banks the coins just as dying does.
  EXPECT_EQ(bank(), 14);
  EXPECT_EQ(saver().coins_collected_on_last_run, 9);
  EXPECT_TRUE(saver().check_if_already_fulfilled_condition("DisembodiedSoul"));
  // Unlike a death, leaving does not record the score.
  EXPECT_EQ(saver().read_int("persistent", "highscore", 0), 100);
  EXPECT_FALSE(saver().config.has_section("run_data"));
  EXPECT_FALSE(pause().showing_menu_on_screen);
}

TEST_F(InRunMenuTest, NoByTouchPlaysOn) {
  begin();
  tap("esc");
  touch_at(look::NO_AT);
  EXPECT_FALSE(leave_menu().visible);
  EXPECT_FALSE(pause().showing_menu_on_screen);
  // The flag falls at once; the tree's pause is checked one frame later.
  h->step();
  EXPECT_FALSE(h->tree.paused);
  EXPECT_FALSE(tally_is_open());
}

// "No" taken by a finger or the mouse lifts its label back, so it stands with "Yes" at every
// later pause.
TEST_F(InRunMenuTest, TheNoLabelLiftsBackAfterATouchOrAClick) {
  for (T down : {T::TouchDown, T::MouseDown}) {
    SCOPED_TRACE(down == T::TouchDown ? "touch" : "click");
    begin();
    MenuButton& no = *leave_menu().no.get();
    auto* label = no.get_node_as<td::Node2D>("Label");
    ASSERT_NE(label, nullptr);
    // The resting height is taken before the menu first opens, so both later checks compare with
    // an untouched label.
    const double rest = label->position.y;
    tap("esc");
    if (down == T::TouchDown) {
      touch_at(look::NO_AT);
    } else {
      h->tree.input.push(td::InputEvent::mouse(T::MouseDown, look::NO_AT));
      h->step();
      h->tree.input.push(td::InputEvent::mouse(T::MouseUp, look::NO_AT));
      h->step();
    }
    EXPECT_FALSE(leave_menu().visible);
    // Closing the menu must not leave the button believing that it is still held down.
    EXPECT_FALSE(no.label_is_pushed);
    EXPECT_DOUBLE_EQ(label->position.y, rest);
    h->step(30);
    // Opens the menu a second time, where a label left pushed down would show.
    tap("esc");
    ASSERT_TRUE(leave_menu().visible);
    EXPECT_DOUBLE_EQ(label->position.y, rest);
  }
}

TEST_F(InRunMenuTest, LosingTheFocusOpensTheMenuAsSoonAsItMayWhileThePlayerIsAway) {
  begin();
  h->tree.input.focus_changed(false);
  h->step();
  // One frame is enough when nothing else holds the game.
  EXPECT_TRUE(leave_menu().visible);
  EXPECT_TRUE(pause().showing_menu_on_screen);
  h->tree.input.focus_changed(true);
  h->step();
  EXPECT_TRUE(leave_menu().visible);  // back: the menu waits for an answer
  tap("esc");

  // Away during a hit-stun: the menu opens once the stun ends, not after the player is back.
  pause().hitstun_freeze_effect = true;
  // The hit-stun has to be running before the focus goes, so that the request finds the menu
  // blocked.
  h->step();
  h->tree.input.focus_changed(false);
  h->step(3);
  EXPECT_FALSE(leave_menu().visible);
  pause().hitstun_freeze_effect = false;
  // The lost focus is remembered through the stun, so the menu opens without a second event.
  h->step(2);
  EXPECT_TRUE(leave_menu().visible);
  tap("esc");

  // Back before the stun ended: no menu.
  pause().hitstun_freeze_effect = true;
  h->step();
  h->tree.input.focus_changed(false);
  h->step();
  // The focus returns while the stun still runs, which has to cancel the waiting request.
  h->tree.input.focus_changed(true);
  h->step();
  pause().hitstun_freeze_effect = false;
  h->step(3);
  EXPECT_FALSE(leave_menu().visible);
}

TEST_F(InRunMenuTest, ThePauseButtonShowsOnPhonesOnlyAndActsOnItsRelease) {
  begin(false);
  EXPECT_FALSE(leave_menu().pause_button->visible);
  // The place of the button must not react on the desktop, even to a touch.
  touch_at(look::PAUSE_BUTTON_AT);
  EXPECT_FALSE(leave_menu().visible);

  begin(true);
  // Taken only after begin(true), since that call replaced the world that held the earlier menu.
  LeaveTheGameMenu& m = leave_menu();
  EXPECT_TRUE(m.pause_button->visible);
  h->tree.input.push(td::InputEvent::touch(T::TouchDown, 0, look::PAUSE_BUTTON_AT));
  // Three frames with the finger down, to show that holding does not open the menu either.
  h->step(3);
  EXPECT_FALSE(m.visible);  // pressing does nothing
  h->tree.input.push(td::InputEvent::touch(T::TouchUp, 0, look::PAUSE_BUTTON_AT));
  h->step();
  EXPECT_TRUE(m.visible);
  EXPECT_FALSE(m.pause_button_just_released);  // cleared at the end of the frame
  h->step();
  // The same button closes the open menu, so it works as a switch.
  touch_at(look::PAUSE_BUTTON_AT);
  EXPECT_FALSE(m.visible);
}

}  // namespace
}  // namespace game::test
