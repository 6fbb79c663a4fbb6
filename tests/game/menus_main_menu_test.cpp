/*
 * Drives the main menu and its discard prompt with simulated keys, mouse and touch, and checks the
 * screen, labels and settings that result. A test first puts a saved run, coins, a highscore or
 * unlock flags in place, then opens the scene and steps a frame so that the menu can read them.
 * Input then moves the selection or leaves for another screen, which shows as the menu no longer
 * being found in the tree. Tests that loop over cases free their nodes and step once more, so that
 * lookups by name meet only the next round's nodes.
 */
#include "engine/label.hpp"
#include "game/globals/all_globals.hpp"
#include "game/menus/check_if_player_want_to_continue_menu.hpp"
#include "game/menus/main_menu.hpp"
#include "game/player/player_character.hpp"
#include "game/menus/menu_tint.hpp"
#include "support/menu_fixture.hpp"

namespace game::test {
namespace {

class MainMenuTest : public MenuTest {
 protected:
  // Looks the menu up anew on every call, so it gives null once another screen has replaced it and
  // the new instance after a return. A pointer kept from start() does neither.
  MainMenu* menu() { return find<MainMenu>("MainMenu"); }
  MainMenu* start() { return open<MainMenu>("Scenes/MainMenu"); }
  std::string label(std::string_view path) {
    auto* l = menu()->get_node_as<td::Label>(path);
    return l ? l->text : "<none>";
  }
};

TEST_F(MainMenuTest, WithoutASavedRunNewGameIsCentredAndLoadCannotBeReached) {
  MainMenu* m = start();
  h.step();
  EXPECT_FALSE(m->load_button->visible);
  EXPECT_EQ(m->new_game->position, MainMenu::ONE_BUTTON_AT);
  // The first arrow selects New Game from no selection. The later ones push left and right against
  // the hidden Load button and must leave the selection where it is.
  for (const char* arrow : {"ui_right", "ui_left", "ui_right", "ui_up", "ui_right"}) {
    tap(arrow);
    EXPECT_EQ(m->selected_button.get(), m->new_game.get()) << arrow;
  }
  // Up with New Game already selected is no move of the menu's: four handled arrows, four clicks.
  EXPECT_EQ(cue_count("UISound2"), 4u);
  // A finger on the hidden button's place does nothing either.
  press_and_release(*m->load_button.get());
  // Compares with the first instance, so a menu that had been closed and opened again would fail
  // too.
  EXPECT_EQ(menu(), m);
  EXPECT_EQ(h.tree.find_node("GameWorld"), nullptr);
}

TEST_F(MainMenuTest, WithASavedRunLoadStandsRightOfNewGameAndTheArrowsReachIt) {
  save_run(3, false);
  MainMenu* m = start();
  h.step();
  EXPECT_TRUE(m->load_button->visible);
  EXPECT_EQ(m->new_game->position, MainMenu::LEFT_BUTTON_AT);
  EXPECT_EQ(m->load_button->position, MainMenu::RIGHT_BUTTON_AT);
  tap("ui_right");
  EXPECT_EQ(m->selected_button.get(), m->load_button.get());
  EXPECT_EQ(m->load_button->modulate, SELECTED_BUTTON_TINT);
  // The default colour means no tint: a button that loses the selection must also lose its
  // highlight.
  EXPECT_EQ(m->new_game->modulate, td::Color{});
  tap("ui_left");
  EXPECT_EQ(m->selected_button.get(), m->new_game.get());
  EXPECT_EQ(m->new_game->modulate, SELECTED_BUTTON_TINT);
}

TEST_F(MainMenuTest, LoadSaysWhoAndWhereTheSavedRunContinues) {
  struct Case {
    int level;
    const char* says;
  };
  // The three rows take one level from each world. Worlds are four levels long, so level 6 is 4 +
  // 2, the second of Laboratory, and level 12 is 8 + 4, the fourth of Haunted Woods.
  for (const Case& c : {Case{1, "Epsilon_201-B - Lab Catacombs 1"}, Case{6, "Epsilon_201-B - Laboratory 2"},
                        Case{12, "Epsilon_201-B - Haunted Woods 4"}}) {
    save_run(c.level, false);
    MainMenu* m = start();
    h.step();
    EXPECT_TRUE(m->get_node_as<td::Label>("LoadWhat")->visible) << c.level;
    EXPECT_EQ(label("LoadWhat"), c.says);
    // queue_free takes effect with the following step, so the old menu is gone before the next
    // round opens its own.
    m->queue_free();
    h.step();
  }
  // The loop leaves its last run, on level 12, in the store. It has to be cleared before the empty
  // case can be seen.
  saver().clear_run_data();
  MainMenu* m = start();
  h.step();
  EXPECT_FALSE(m->get_node_as<td::Label>("LoadWhat")->visible) << "nothing to continue, nothing said";
}

TEST_F(MainMenuTest, ASavedRunOnNoStoryLevelCannotBeLoadedButNewGameStillAsks) {
  // Story levels run from 1 to 12, so 0 and 13 are the nearest values outside on either side, and
  // 50 lies far beyond.
  for (int level : {0, 13, 50}) {
    save_run(level, false);
    MainMenu* m = start();
    h.step();
    EXPECT_FALSE(m->load_button->visible) << level;
    // Calls the handler directly, past the hidden button, so the handler itself has to refuse the
    // level.
    m->_on_LoadButton_released();
    EXPECT_EQ(h.tree.find_node("GameWorld"), nullptr) << level;
    m->_on_NewGame_released();
    h.step();
    auto* prompt = find<CheckIfPlayerWantToContinueMenu>("CheckIfPlayerWantToContinueMenu");
    ASSERT_NE(prompt, nullptr) << "a new run would discard it: the prompt asks";
    prompt->queue_free();
    h.step();
  }
}

TEST_F(MainMenuTest, AttackOnAFreshMenuStartsANewGameAtOnce) {
  // No saved run is written here, so New Game has nothing to ask about and goes straight to the
  // selection.
  start();
  h.step();
  tap("attack");
  EXPECT_EQ(menu(), nullptr);
  EXPECT_NE(h.tree.find_node("CharacterSelectionScreen"), nullptr);
  EXPECT_EQ(cue_count("UISound1"), 1u);
}

TEST_F(MainMenuTest, NewGameWithASavedRunAsksFirstAndCancelComesBack) {
  save_run(2, false);
  start();
  h.step();
  press_and_release(*menu()->new_game.get());
  auto* prompt = find<CheckIfPlayerWantToContinueMenu>("CheckIfPlayerWantToContinueMenu");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(menu(), nullptr);
  // Special acts at once, without Cancel having been selected by an arrow.
  tap("special");
  EXPECT_NE(menu(), nullptr) << "special is Cancel";
  EXPECT_TRUE(saver().config.has_section("run_data")) << "asking discards nothing";
  // The prompt had replaced the first menu, so the button is taken from the instance that Cancel
  // brought back.
  press_and_release(*menu()->new_game.get());
  tap("ui_right");
  tap("attack");
  EXPECT_NE(h.tree.find_node("CharacterSelectionScreen"), nullptr) << "Ok goes on to the selection";
}

TEST_F(MainMenuTest, APromptArrowPicksCancelOrOkAndAttackWithoutSelectionDoesNothing) {
  auto* p = open<CheckIfPlayerWantToContinueMenu>("Scenes/CheckIfPlayerWantToContinueMenu");
  h.step();
  tap("attack");
  // Attack must neither confirm nor cancel while no button is selected, so the very same prompt is
  // still there.
  EXPECT_EQ(find<CheckIfPlayerWantToContinueMenu>("CheckIfPlayerWantToContinueMenu"), p);
  struct Case {
    const char* arrow;
    // True where the arrow picks Ok, which only ui_right does. It stands between the other arrows
    // so that up, down and left each have to move the selection away from Ok.
    bool ok;
  } cases[] = {{"ui_right", true}, {"ui_up", false}, {"ui_right", true}, {"ui_down", false}, {"ui_right", true}, {"ui_left", false}};
  for (const Case& c : cases) {
    tap(c.arrow);
    EXPECT_EQ(p->current_selection.get(), c.ok ? p->ok.get() : p->cancel.get()) << c.arrow;
    EXPECT_EQ(p->ok->modulate, c.ok ? SELECTED_BUTTON_TINT : td::Color{});
  }
  // The last arrow was ui_left, so attack presses Cancel and the main menu comes back.
  tap("attack");
  EXPECT_NE(menu(), nullptr);
}

TEST_F(MainMenuTest, BothUnlocksShowOnlyTheMasterModeNoticeAndNeitherTwice) {
  GlobalSettingsAndConstants& gs = h.settings();
  // The first row is the one with a choice: with both flags up, the master mode text wins. The
  // character flag is lowered all the same, so its notice does not turn up on the next visit. The
  // leading spaces are part of the expected text.
  struct Case {
    bool character, master;
    const char* text;
  } cases[] = {
      {true, true, "            You unlocked master mode"},
      {false, true, "            You unlocked master mode"},
      {true, false, "          You unlocked a new character"},
  };
  for (const Case& c : cases) {
    gs.should_show_unlocked_new_character_screen = c.character;
    gs.should_show_unlocked_master_mode_screen = c.master;
    MainMenu* m = start();
    h.step();
    EXPECT_TRUE(m->unlocked_new_character_label->visible);
    EXPECT_EQ(m->unlocked_new_character_label->text, c.text);
    EXPECT_FALSE(gs.should_show_unlocked_new_character_screen);
    EXPECT_FALSE(gs.should_show_unlocked_master_mode_screen);
    m->queue_free();
    h.step();
    MainMenu* again = start();
    h.step();
    EXPECT_FALSE(again->unlocked_new_character_label->visible) << "announced once";
    again->queue_free();
    h.step();
  }
}

TEST_F(MainMenuTest, HighscoreAndBankAreReadFromTheStoreEveryFrame) {
  bank(9);
  start();
  EXPECT_EQ(label("MenuCoinCounter/Label"), "Coins: 9") << "already on the frame the menu enters";
  // From here on the store changes under an open menu and one step is enough for the labels to
  // follow, with no call to tell the menu about it.
  bank(0);
  h.step();
  EXPECT_EQ(label("HighscoreLabel"), "Highscore: 0") << "no highscore yet";
  EXPECT_EQ(label("MenuCoinCounter/Label"), "Coins: 0");
  // A stored 0 reads the same as a missing key.
  saver().config.set_value("persistent", "highscore", 0);
  h.step();
  EXPECT_EQ(label("HighscoreLabel"), "Highscore: 0");
  saver().config.set_value("persistent", "highscore", 4210);
  bank(37);
  h.step();
  EXPECT_EQ(label("HighscoreLabel"), "Highscore: 4210");
  EXPECT_EQ(label("MenuCoinCounter/Label"), "Coins: 37");
}

TEST_F(MainMenuTest, LoadContinuesTheSavedRunWithItsOwnMasterModeSetting) {
  for (bool saved_master : {true, false}) {
    save_run(3, saved_master);
    // Set to the opposite of the saved value, so the match checked after loading can only come
    // from the saved run.
    h.settings().is_on_master_mode = !saved_master;  // what the switch last showed
    start();
    h.step();
    tap("ui_right");
    tap("attack");
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(h.settings().is_on_master_mode, saved_master);
    EXPECT_EQ(map().current_level, 3);
    EXPECT_EQ(map().number_of_enemies_left_to_drop_heart_pickup, 4);
    EXPECT_EQ(map().number_of_enemies_left_to_drop_powerup, 9);
    ASSERT_NE(map().player.get(), nullptr) << "the world was in place when the level was generated";
    EXPECT_EQ(map().player->character_name, "Epsilon_201-B");
    EXPECT_TRUE(saver().is_loading_existing_save) << "only Play on the selection lowers it";
    EXPECT_TRUE(saver().config.has_section("run_data")) << "a continued run stays saved until it ends";
    // Takes down the level and the world before the second round, which has to build its own
    // player for the checks to mean anything.
    map().destroy_map();
    h.tree.find_node("GameWorld")->queue_free();
    h.step();
  }
}

TEST_F(MainMenuTest, QuitSitsBelowOnDesktopAndClosesTheProgram) {
  MainMenu* m = start();
  h.step();
  EXPECT_TRUE(m->quit_button->visible);
  tap("ui_down");
  EXPECT_EQ(m->selected_button.get(), m->new_game.get()) << "with nothing selected, down picks New Game";
  tap("ui_down");
  EXPECT_EQ(m->selected_button.get(), m->quit_button.get());
  tap("ui_up");
  EXPECT_EQ(m->selected_button.get(), m->new_game.get());
  // The selection is back on New Game, so it needs one more step down before attack can press
  // Quit. Quitting only raises a flag on the tree, which is why the test can read it afterwards.
  tap("ui_down");
  tap("attack");
  EXPECT_TRUE(h.tree.quit_requested);
}

TEST_F(MainMenuTest, ThePointerHoversToSelectAndAClickActsButSlidingOffCancels) {
  MainMenu* m = start();
  h.step();
  const td::Vec2 quit = m->quit_button->global_position();
  const td::Vec2 play = m->new_game->global_position();
  mouse(td::InputEvent::Type::MouseMove, quit);
  EXPECT_EQ(m->selected_button.get(), m->quit_button.get());
  mouse(td::InputEvent::Type::MouseDown, quit);
  EXPECT_TRUE(m->quit_button->label_is_pushed);
  // Sixty units below the centre is outside the button. Letting go there must pop the label back
  // up without running the button's action.
  mouse(td::InputEvent::Type::MouseUp, quit + td::Vec2{0, 60});
  EXPECT_FALSE(m->quit_button->label_is_pushed);
  EXPECT_FALSE(h.tree.quit_requested) << "let go outside: cancelled";
  // Hovering moves the selection without a click, and takes it back from Quit even after the
  // cancelled press.
  mouse(td::InputEvent::Type::MouseMove, play);
  EXPECT_EQ(m->selected_button.get(), m->new_game.get());
  mouse(td::InputEvent::Type::MouseDown, play);
  mouse(td::InputEvent::Type::MouseUp, play);
  EXPECT_NE(h.tree.find_node("CharacterSelectionScreen"), nullptr);
}


// Builds its own harness instead of using the fixture, because the mobile switch has to be set
// before the harness is constructed.
TEST(PhoneMainMenu, HasNoQuitButtonAndTheFingerPushesTheLabel) {
  BuildSwitches phone;
  phone.is_mobile_version = true;
  Harness h(phone);
  auto menu = h.tree.scenes.instance("Scenes/MainMenu");
  // The raw pointer is taken before the move. After add_child the tree owns the menu and the local
  // owner is empty.
  auto* m = dynamic_cast<MainMenu*>(menu.get());
  h.tree.root()->add_child(std::move(menu));
  h.step();
  EXPECT_FALSE(m->quit_button->visible);
  auto* text = m->new_game->get_node_as<td::Node2D>("Label");
  // Measured before the touch, so the push is checked as a shift of LABEL_PUSH from the resting
  // place, and the release as an exact return to it.
  const double rest = text->position.y;
  h.tree.input.push(td::InputEvent::touch(td::InputEvent::Type::TouchDown, 0, m->new_game->global_position()));
  h.step();
  EXPECT_EQ(text->position.y, rest + MenuButton::LABEL_PUSH);
  // Lifted off the button: the label comes back and nothing happens.
  h.tree.input.push(td::InputEvent::touch(td::InputEvent::Type::TouchUp, 0, m->new_game->global_position() + td::Vec2{0, 40}));
  h.step();
  EXPECT_EQ(text->position.y, rest);
  ASSERT_EQ(h.tree.find_node("MainMenu"), m);
  // The same finger again, now lifted on the button itself. A step between down and up lets each
  // be handled in a frame of its own.
  h.tree.input.push(td::InputEvent::touch(td::InputEvent::Type::TouchDown, 0, m->new_game->global_position()));
  h.step();
  h.tree.input.push(td::InputEvent::touch(td::InputEvent::Type::TouchUp, 0, m->new_game->global_position()));
  h.step();
  EXPECT_NE(h.tree.find_node("CharacterSelectionScreen"), nullptr);
}

}  // namespace
}  // namespace game::test
