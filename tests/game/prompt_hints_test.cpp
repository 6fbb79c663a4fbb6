// The key hints at the screens' feet: each names what its keys do on that screen at that moment,
// by the keys bound now; the selection screen browses with its own keys from anywhere on it.
#include "engine/label.hpp"
#include "game/globals/player_settings.hpp"
#include "game/menus/character_selection_screen.hpp"
#include "game/menus/prompt_label.hpp"
#include "game/menus/settings_screen.hpp"
#include "support/menu_fixture.hpp"

namespace game::test {
namespace {

// Reads the text of a screen's "Prompt" label and compares the whole line after changing what it
// depends on: the bindings, the connected pad, the page or the focused row. A change is followed
// by a harness step before the label is read. Other tests press the browsing actions and watch the
// selection screen's index, or search the tree's binding table for the action that holds a key or
// pad button.
class PromptTest : public MenuTest {
 protected:
  PlayerSettings& settings() const { return *player_settings(h.tree); }
  std::string foot(const td::Node& screen) const {
    const auto* p = screen.get_node_as<PromptLabel>("Prompt");
    // A screen without the label yields a text that matches no expected hint, so the comparison
    // fails instead of reading through null.
    return p ? p->text : "(no prompt)";
  }
  void rebind(std::string_view action, int slot, td::Key key) {
    // Edits a copy and hands the whole set to change(), so the new binding takes the same way as
    // any other settings change.
    SettingsValues v = settings().values;
    v.controls.bind_key(ControlBindings::row_of(action), slot, key);
    settings().change(v);
  }
  CharacterSelectionScreen* selection() {
    auto* s = open<CharacterSelectionScreen>("Scenes/CharacterSelectionScreen");
    h.step();
    return s;
  }
};

TEST_F(PromptTest, TheSelectionScreenNamesItsArrowsItsBrowsingKeysAndFollowsARebinding) {
  CharacterSelectionScreen* s = selection();
  EXPECT_EQ(foot(*s), "Arrows: select   Q/E: browse   Space: press   K: back   Enter: seed");
  rebind("ui_up", 0, td::Key::I);
  rebind("attack", 0, td::Key::X);
  rebind("special", 0, td::Key::Q);  // Q browses no more: the player chose it for the special
  h.step();
  // With one arrow rebound the word "Arrows" gives way to the four keys in the order up, down,
  // left, right. The dash stands where browse_previous has lost its key.
  EXPECT_EQ(foot(*s), "I/Down/Left/Right: select   -/E: browse   X: press   Q: back   Enter: seed");
  h.tree.input.pads_connected = 1;
  h.tree.input.pad_kind = td::PadKind::Xbox;
  h.step();
  // Pad buttons follow the keys after a slash. The seed action has no pad button, hence "Enter/-".
  EXPECT_EQ(foot(*s), "I/Down/Left/Right: select   -/E, LB/RB: browse   X/A: press   Q/B: back   Enter/-: seed");
}

TEST_F(PromptTest, QAndEBrowseTheCharactersWhereverTheSelectionStands) {
  CharacterSelectionScreen* s = selection();
  tap("ui_down");  // Play selected: the arrows now move between Play and Upgrade only
  ASSERT_EQ(s->selected_button.get(), s->play_button.get());
  const int first = s->char_selection_index;
  tap("browse_next");
  h.step(30);
  // The modulus covers a start on the last character, where the next one is index 0.
  EXPECT_EQ(s->char_selection_index, (first + 1) % static_cast<int>(ROSTER.size()));
  EXPECT_EQ(s->selected_button.get(), s->play_button.get()) << "browsing leaves the selection where it was";
  tap("browse_previous");
  h.step(30);
  tap("browse_previous");
  h.step(30);
  // One step forward and two back end one before the start. Adding the roster size first keeps the
  // sum from going negative: from index 0 it gives the last character.
  EXPECT_EQ(s->char_selection_index, (first + static_cast<int>(ROSTER.size()) - 1) % static_cast<int>(ROSTER.size()));
}

TEST_F(PromptTest, TheBrowsingKeysStandInTheBindingTableUntilARowTakesThem) {
  // Gives the action of the first table entry with this key, or an empty string if none has it.
  auto bound = [&](td::Key key) -> std::string {
    for (const td::KeyBinding& k : h.tree.bindings.keys)
      if (k.key == key) return std::string(k.action);
    return "";
  };
  settings().apply_all();
  EXPECT_EQ(bound(td::Key::Q), "browse_previous");
  EXPECT_EQ(bound(td::Key::E), "browse_next");
  // Slot 1 is attack's second key, so a row takes E from browsing through either slot.
  rebind("attack", 1, td::Key::E);
  EXPECT_EQ(bound(td::Key::E), "attack") << "the player's choice wins; E browses no more";
  EXPECT_EQ(bound(td::Key::Q), "browse_previous");
  auto pad_bound = [&](td::PadButton b) -> std::string {
    for (const td::PadButtonBinding& p : h.tree.bindings.pad_buttons)
      if (p.button == b) return std::string(p.action);
    return "";
  };
  EXPECT_EQ(pad_bound(td::PadButton::RightShoulder), "browse_next");
  SettingsValues v = settings().values;
  // The same rule for the pad: once special has the right shoulder, browse_next no longer answers
  // to it.
  v.controls.bind_pad(ControlBindings::row_of("special"), td::PadButton::RightShoulder);
  settings().change(v);
  EXPECT_EQ(pad_bound(td::PadButton::RightShoulder), "special");
}

TEST_F(PromptTest, TheSettingsFootSaysWhatTheKeysDoWhereTheFocusStands) {
  auto* s = open<SettingsScreen>("Scenes/SettingsScreen");
  h.step();
  struct Case {
    SettingsScreen::Page page;
    int row;
    const char* foot;
  };
  // Rows count from 0, so the index just past the last control row is the row of buttons beneath
  // them.
  const int bottom_sound = 2, bottom_keys = static_cast<int>(CONTROL_ROWS.size());
  // Row -1 is the focus above the rows, where left and right turn the page instead of changing a
  // value.
  for (Case c : {Case{SettingsScreen::Page::Sound, -1, "Up/Down: choose   Left/Right: page   K: back"},
                 Case{SettingsScreen::Page::Sound, 0, "Up/Down: choose   Left/Right: change   Space: step up   K: back"},
                 Case{SettingsScreen::Page::Sound, bottom_sound, "Up/Down: choose   Space: press   K: back"},
                 Case{SettingsScreen::Page::Keyboard, 1, "Up/Down: choose   Left/Right: key slot   Space: set key   K: back"},
                 Case{SettingsScreen::Page::Keyboard, bottom_keys, "Up/Down: choose   Left/Right: choose   Space: press   K: back"},
                 Case{SettingsScreen::Page::Gamepad, 0, "Up/Down: choose   Space: set button   K: back"}}) {
    s->show_page(c.page);
    // Set after show_page(), so the case's own row is the one in force when the frame runs.
    s->focus_row = c.row;
    h.step();
    EXPECT_EQ(foot(*s), c.foot) << static_cast<int>(c.page) << " " << c.row;
  }
}

TEST_F(PromptTest, TheMenusNameAllFourArrowsTheyListenTo) {
  open<td::Node>("Scenes/MainMenu");
  h.step();
  const td::Node* menu = h.tree.find_node("MainMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(foot(*menu), "Arrows: choose   Space: press");
  rebind("ui_left", 0, td::Key::H);
  h.step();
  // Only left was rebound, yet all four directions are now spelled out.
  EXPECT_EQ(foot(*menu), "Up/Down/H/Right: choose   Space: press");
}

}  // namespace
}  // namespace game::test
