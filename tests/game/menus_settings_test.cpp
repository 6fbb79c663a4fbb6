// The settings screen: reached from the main menu and from the pause menu (the run stays paused
// under it), values stepped by the keys and applied at once, a control rebound by the next key
// pressed (with the swap said on screen), a wait that runs out, and the defaults brought back.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio_backend.hpp"
#include "engine/label.hpp"
#include "game/globals/player_settings.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/prompt_label.hpp"
#include "game/menus/settings_screen.hpp"
#include "game/player/leave_the_game_menu.hpp"
#include "game/player/player_character.hpp"
#include "support/harness.hpp"

namespace game::test {
namespace {

using Page = SettingsScreen::Page;

// The screen is looked up by node name on each call instead of being kept, so a closed screen
// shows up as null, and the tests use that to tell whether it is open.
class SettingsScreenTest : public ::testing::Test {
 protected:
  Harness h;
  // One more frame runs after the tap, so a scene the tap opens or frees is looked up only once
  // that frame is over.
  void tap(std::string_view action) {
    h.tap(action);
    h.step();
  }
  SettingsScreen* screen() const { return dynamic_cast<SettingsScreen*>(h.tree.find_node("SettingsScreen")); }
  PlayerSettings& settings() const { return *player_settings(h.tree); }
  // Opened the way the main menu opens it.
  SettingsScreen& open() {
    // The instance goes straight under the root and needs one frame before use. The returned
    // reference is only good while the screen is open; a test that closes it must go back to
    // screen().
    h.tree.root()->add_child(h.tree.scenes.instance("Scenes/SettingsScreen"));
    h.step();
    return *screen();
  }
  // Pushes a raw key event instead of a named action, because a rebind has to learn which key was
  // pressed, not what it does. No release follows.
  void key_down(td::Key k) {
    h.tree.input.push(td::InputEvent::key_press(k));
    h.step();
  }
  std::string message() const { return screen()->message_label.get()->text; }
};

TEST_F(SettingsScreenTest, TheMainMenuOpensItByKeysAndBackReturnsToTheMenu) {
  h.tree.root()->add_child(h.tree.scenes.instance("Scenes/MainMenu"));
  h.step();
  tap("ui_down");  // New Game
  tap("ui_down");  // Quit, beside Settings
  tap("ui_left");
  tap("attack");
  ASSERT_NE(screen(), nullptr);
  // From the main menu the screen replaces the menu, so the backdrop must be drawn; over a paused
  // run it stays hidden.
  EXPECT_EQ(h.tree.find_node("MainMenu"), nullptr);
  EXPECT_TRUE(screen()->backdrop.get()->visible);
  tap("special");
  EXPECT_EQ(screen(), nullptr);
  EXPECT_NE(h.tree.find_node("MainMenu"), nullptr);
}

TEST_F(SettingsScreenTest, ArrowsStepAValueThatIsAppliedAndHeardAtOnce) {
  SettingsScreen& s = open();
  auto* rec = dynamic_cast<td::RecordingAudioBackend*>(h.tree.audio.get());
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(s.page, Page::Sound);
  // The whole history is searched, since the music may have started at any point while the page
  // was opening and need not be the last sound played.
  bool music = false;
  for (const auto& p : rec->history) music = music || td::AudioBackend::is_music(p.stream);
  EXPECT_TRUE(music) << "the sound page plays music to be heard";
  tap("ui_left");  // music 90 %
  EXPECT_EQ(settings().values.music_volume, 90);
  // The expected level is the square of the setting: 0.9 x 0.9 = 0.81.
  EXPECT_DOUBLE_EQ(h.tree.audio->music_level(), 0.81);
  EXPECT_EQ(s.rows[0].value.get()->text, "90 %");
  tap("ui_down");
  // Twelve steps of 10 would take away 120, more than a full 100 %, so the last presses land on a
  // value already at 0 and must leave it there.
  for (int i = 0; i < 12; ++i) tap("ui_left");
  EXPECT_EQ(settings().values.effects_volume, 0) << "it stops at 0";
  tap("attack");
  EXPECT_EQ(settings().values.effects_volume, 10) << "attack steps up";

  // The comfort page, through the tabs.
  tap("ui_up");
  tap("ui_up");
  // Row -1 is the line of tabs above the values: two presses up lead from row 1 through row 0 to
  // it, and there left and right change the page instead of a value.
  ASSERT_EQ(s.focus_row, -1);
  tap("ui_right");
  tap("ui_right");
  EXPECT_EQ(s.page, Page::Comfort);
  tap("ui_down");
  tap("ui_right");
  // Unlike the volumes, which stop at their end, this value goes round: 100, 50, off, then 100
  // again.
  EXPECT_EQ(settings().values.screen_shake, 50);
  EXPECT_EQ(s.rows[0].value.get()->text, "50 %");
  tap("ui_right");
  EXPECT_EQ(s.rows[0].value.get()->text, "Off");
  tap("ui_right");
  EXPECT_EQ(settings().values.screen_shake, 100) << "round again";
}

TEST_F(SettingsScreenTest, TheNextKeyRebindsAndAKeyTakenFromAnotherActionSwapsWithTheScreenSayingSo) {
  SettingsScreen& s = open();
  // The page and the focus are set directly, so this test does not depend on how the tabs are
  // walked.
  s.show_page(Page::Keyboard);
  s.focus_row = 0;  // Attack, first key
  s.focus_col = 0;
  tap("attack");
  ASSERT_EQ(s.capture_row, 0);
  EXPECT_EQ(s.rows[0].slot1.get()->get_node_as<td::Label>("Label")->text, "...");
  // K is special's: the press of K also drives special this frame, which must not close the screen.
  h.tree.input.push(td::InputEvent::key_press(td::Key::K));
  // The action is driven by hand beside the key event, so that one frame carries both; the capture
  // has to win over the action.
  h.press("special");
  h.step();
  h.release("special");
  h.step();
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(s.capture_row, -1);
  // A reference to the live settings, not a copy, so it shows what the rebind has just stored.
  const ControlBindings& c = settings().values.controls;
  EXPECT_EQ(c.keys[0][0], td::Key::K);
  // Special receives the key that Attack gave up, so the swap leaves neither action without a key:
  // K goes from special to attack, Space the other way.
  EXPECT_EQ(c.keys[1][0], td::Key::Space);
  EXPECT_EQ(message(), "K was on Special, which now has Space");
  EXPECT_EQ(s.rows[1].slot1.get()->get_node_as<td::Label>("Label")->text, "Space");
  EXPECT_EQ(key_prompt(h.tree, "attack"), "K");
  EXPECT_NE(screen()->get_node_as<PromptLabel>("Prompt")->text.find("K: set"), std::string::npos)
      << "the screen's own hint names the new key";

  // The tap names the action, not a key, so it still works although attack now sits on K.
  tap("attack");
  ASSERT_EQ(s.capture_row, 0);
  key_down(td::Key::Return);
  EXPECT_EQ(message(), "Enter is kept for fullscreen");
  // A refused key changes nothing: the K bound earlier in this test is still there.
  EXPECT_EQ(settings().values.controls.keys[0][0], td::Key::K);
}

TEST_F(SettingsScreenTest, AWaitThatRunsOutKeepsTheKeyAndDefaultsBringEveryKeyBack) {
  SettingsScreen& s = open();
  s.show_page(Page::Keyboard);
  // Settings are changed as a whole: copy the values, edit the copy, hand it to change().
  SettingsValues v = settings().values;
  v.controls.bind_key(2, 1, td::Key::P);
  settings().change(v);
  s.start_capture(2, 1);
  // CAPTURE_TIME is in seconds and the step counts frames at 60 a second; two more frames carry
  // the wait past its end.
  h.step(static_cast<int>(SettingsScreen::CAPTURE_TIME * 60) + 2);
  EXPECT_EQ(s.capture_row, -1);
  // The message names both keys of the row: Esc from the first slot and the P bound above in the
  // second.
  EXPECT_EQ(message(), "No key pressed: Pause keeps Esc / P");
  s.restore_defaults();
  EXPECT_EQ(settings().values.controls, ControlBindings::defaults());
  EXPECT_EQ(message(), "Every key is back to its default");
  // The pad page swaps buttons too.
  s.show_page(Page::Gamepad);
  s.start_capture(0, 0);
  h.tree.input.push(td::InputEvent::pad_press(td::PadButton::B));
  h.step();
  // The pad holds one button for each action, so its array has a single index where the keys have
  // an action and a slot.
  EXPECT_EQ(settings().values.controls.pad[0], td::PadButton::B);
  EXPECT_EQ(settings().values.controls.pad[1], td::PadButton::A);
  EXPECT_EQ(message(), "B was on Special, which now has A");
}

TEST_F(SettingsScreenTest, ThePointerAndAFingerWorkTheTabsArrowsAndKeys) {
  SettingsScreen& s = open();
  auto click = [&](td::Vec2 at, bool finger) {
    using T = td::InputEvent::Type;
    // A finger has no hover, so its touch begins at the spot itself, while the mouse is moved
    // there before it is pressed. In both cases a frame passes between down and up, so the press
    // and the release are seen in separate frames.
    if (finger) {
      h.tree.input.push(td::InputEvent::touch(T::TouchDown, 0, at));
      h.step();
      h.tree.input.push(td::InputEvent::touch(T::TouchUp, 0, at));
    } else {
      h.tree.input.push(td::InputEvent::mouse(T::MouseMove, at));
      h.tree.input.push(td::InputEvent::mouse(T::MouseDown, at));
      h.step();
      h.tree.input.push(td::InputEvent::mouse(T::MouseUp, at));
    }
    h.step();
  };
  for (bool finger : {false, true}) {
    SCOPED_TRACE(finger);
    // The first pass ends on the keyboard page, so each pass has to return to the sound page.
    s.show_page(Page::Sound);
    // Read again in each pass, because the mouse pass has already lowered the volume by 10 when
    // the finger pass begins.
    const int before = settings().values.effects_volume;
    click(s.rows[1].less.get()->global_position(), finger);
    EXPECT_EQ(settings().values.effects_volume, before - 10);
    click(s.tabs[static_cast<size_t>(Page::Keyboard)].get()->global_position(), finger);
    EXPECT_EQ(s.page, Page::Keyboard);
    click(s.rows[2].slot2.get()->global_position(), finger);
    EXPECT_EQ(s.capture_row, 2);
    EXPECT_EQ(s.capture_slot, 1);
    // Each pass binds a different key. With the same one, the check in the second pass would
    // already hold from the first.
    key_down(finger ? td::Key::O : td::Key::P);
    EXPECT_EQ(settings().values.controls.keys[2][1], finger ? td::Key::O : td::Key::P);
  }
  click(s.back.get()->global_position(), false);
  EXPECT_EQ(screen(), nullptr);
  // Back leads to the main menu even though this test never opened the screen from there.
  EXPECT_NE(h.tree.find_node("MainMenu"), nullptr);
}

// A plain test without the fixture, because the build switches have to be given when the harness
// is constructed.
TEST(PhoneSettings, HaveNoDisplayPage) {
  Harness h(BuildSwitches{.is_mobile_version = true});
  h.tree.root()->add_child(h.tree.scenes.instance("Scenes/SettingsScreen"));
  h.step();
  auto* s = dynamic_cast<SettingsScreen*>(h.tree.find_node("SettingsScreen"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->shown_pages().size(), 4u);
  // The tab is hidden but keeps its place in the array, so the other pages can still be indexed by
  // their Page value.
  EXPECT_FALSE(s->tabs[static_cast<size_t>(Page::Display)].get()->visible);
  EXPECT_FALSE(s->get_node_as<PromptLabel>("Prompt")->visible) << "no keys to name on a phone";
}

class PauseSettingsTest : public ::testing::Test {
 protected:
  Harness h;
  void SetUp() override {
    h.start_level(1);
    h.step();
    // The enemies are removed so that nothing interferes with the player before the pause. A
    // reference may already be empty, hence the check, and the following step lets the queued
    // removals happen.
    for (auto& r : h.map().enemy_references)
      if (td::Node* n = r.get()) n->queue_free();
    h.step();
  }
  void tap(std::string_view action) {
    h.tap(action);
    h.step();
  }
  LeaveTheGameMenu& leave_menu() { return *dynamic_cast<LeaveTheGameMenu*>(h.tree.find_node("LeaveTheGameMenu")); }
  SettingsScreen* screen() const { return dynamic_cast<SettingsScreen*>(h.tree.find_node("SettingsScreen")); }
};

TEST_F(PauseSettingsTest, ThePauseMenuOpensItOverThePausedRunAndGetsItsQuestionBackAfter) {
  tap("esc");
  ASSERT_TRUE(leave_menu().visible);
  tap("ui_down");  // No
  tap("ui_down");  // Settings
  EXPECT_EQ(leave_menu().selected_button, LeaveTheGameMenu::Selection::Settings);
  tap("attack");
  ASSERT_NE(screen(), nullptr);
  EXPECT_TRUE(screen()->opened_from_pause);
  EXPECT_FALSE(screen()->backdrop.get()->visible) << "the run shows through";
  // The exact position is kept: holding right for 30 frames must not move the player at all, so
  // the comparison needs no tolerance.
  const double x = h.map().player->position.x;
  h.press("ui_right");
  h.step(30);
  h.release("ui_right");
  EXPECT_TRUE(h.tree.paused) << "the game stays paused while the screen is open";
  EXPECT_EQ(h.map().player->position.x, x);
  EXPECT_TRUE(leave_menu().visible);
  // Esc closes the settings only; the question is still asked.
  tap("esc");
  EXPECT_EQ(screen(), nullptr);
  EXPECT_TRUE(leave_menu().visible);
  EXPECT_TRUE(h.tree.paused);
  // Closing from the pause menu returns to the run's question and not to the main menu, as it does
  // in the other fixture.
  EXPECT_EQ(h.tree.find_node("MainMenu"), nullptr);
  tap("esc");
  EXPECT_FALSE(leave_menu().visible);
  // The pause is checked one frame after the question has closed.
  h.step();
  EXPECT_FALSE(h.tree.paused);
}

}  // namespace
}  // namespace game::test
