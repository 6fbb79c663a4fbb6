/*
 * Tests the character selection screen: browsing, unlocking, buying ranks, the master mode switch
 * and the start of a run. The tests put coins, ranks and unlock conditions into the persistent
 * store, open the screen, act through buttons, keys or touches, and then read back the widgets,
 * the store and the generated level. Browsing plays a slide that swallows further presses, so the
 * helpers wait it out before they go on. A second fixture opens the same screen with the test mode
 * switch on, where a text field chooses the first level.
 */
#include "engine/animation_player.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/data/upgrade_ranks.hpp"
#include "game/globals/all_globals.hpp"
#include "game/menus/character_attributes_ui.hpp"
#include "game/menus/character_selection_screen.hpp"
#include "game/menus/menu_tint.hpp"
#include "game/menus/screen_flow.hpp"
#include "game/player/player_character.hpp"
#include "support/menu_fixture.hpp"

namespace game::test {
namespace {

class SelectionTest : public MenuTest {
 protected:
  // The switches are a parameter so that a derived fixture can run the same helpers on another
  // build; without one it is the desktop.
  explicit SelectionTest(BuildSwitches s = desktop()) : MenuTest(s) {}
  CharacterSelectionScreen* screen() { return find<CharacterSelectionScreen>("CharacterSelectionScreen"); }
  // Returns after one more frame, so the screen has had an update before a test reads it.
  CharacterSelectionScreen* start() {
    auto* s = open<CharacterSelectionScreen>("Scenes/CharacterSelectionScreen");
    h.step();
    return s;
  }
  // Browses with the arrow button and lets the slide end.
  void next() {
    press_and_release(*screen()->next_character.get());
    // Thirty frames outlast the slide. Without them the next press would be ignored.
    h.step(30);
  }
  // Only ever presses Next, one character at a time. The index has to be one that Next can reach,
  // from 0 to 7, or the loop does not end.
  void show(int index) {
    while (screen()->char_selection_index != index) next();
  }
  std::string cost() { return screen()->cost_label->text; }
  // Counts visible children, not all of them. Each child of the rank node has to be a Node2D, as
  // the cast is used unchecked.
  int pips_shown() {
    int n = 0;
    for (const auto& p : screen()->rank->get_children()) n += dynamic_cast<td::Node2D*>(p.get())->visible ? 1 : 0;
    return n;
  }
  // Writes the first so many names, each as both key and value. The argument may be at most 6, the
  // length of the list.
  void unlock(int conditions) {
    const char* names[] = {"FailedExperiment", "DisembodiedSoul", "AgentInSuit", "HeadScientist", "Fossil", "SecretBoss"};
    for (int i = 0; i < conditions; ++i) saver().config.set_value("conditions_to_unlock_chars", names[i], names[i]);
  }
};

TEST_F(SelectionTest, WithoutConditionsOnlyTheFirstTwoCanBePlayedOrUpgraded) {
  // Far more than an upgrade costs, so a refusal on a locked character cannot come from too few
  // coins.
  bank(500);
  CharacterSelectionScreen* s = start();
  for (int i = 0; i < 8; ++i) {
    show(i);
    const bool locked = i >= 2;
    EXPECT_EQ(s->keylock_sprite->visible, locked) << i;
    EXPECT_EQ(s->character_attributes_ui->visible, !locked) << i;
    EXPECT_EQ(cost(), locked ? "cost = ---" : "cost:5") << i;
    // Index 0 is left out because show(0) presses nothing, and it is browsing that sets the name.
    if (i > 0) { EXPECT_EQ(h.g().character_stats->character_name, ROSTER[static_cast<size_t>(i)].char_name) << "browsing names it"; }
  }
  show(3);
  // Cues are counted as a difference, so sounds from earlier in the test do not matter.
  const size_t errors = cue_count("ErrorSound");
  press_and_release(*s->upgrade_button.get());
  press_and_release(*s->play_button.get());
  EXPECT_EQ(cue_count("ErrorSound"), errors + 2);
  EXPECT_EQ(screen(), s) << "a locked character is not played";
  EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 500);
  // A rank is stored under the character's own name, so a missing key means that nothing was
  // bought.
  EXPECT_FALSE(saver().config.has_section_key("persistent", "3Eyes"));
}

TEST_F(SelectionTest, EachConditionUnlocksTheNextCharacterWhicheverItWas) {
  // Two characters are open from the start and each condition adds one, in roster order. One
  // condition opens index 2 but not 3, and six open 2 + 6 = 8 characters, up to index 7.
  unlock(1);
  CharacterSelectionScreen* s = start();
  show(2);
  EXPECT_FALSE(s->keylock_sprite->visible) << "Onigiri";
  show(3);
  EXPECT_TRUE(s->keylock_sprite->visible);
  // Written while the screen is already open, so the lock has to follow the store and not a value
  // read on entering.
  unlock(6);
  show(7);
  h.step();
  EXPECT_FALSE(s->keylock_sprite->visible) << "the sixth condition unlocks Fish";
}

TEST_F(SelectionTest, UpgradesCostFiveThenOneHundredSixtyFiveInAllAndGrowThePips) {
  // All four upgrades cost 165 together, so 200 coins leave 35. The first two cost 5 and 10, which
  // leaves 150 for the last two.
  bank(200);
  CharacterSelectionScreen* s = start();
  h.step(60);
  EXPECT_EQ(pips_shown(), 1);
  const size_t upgrades = cue_count("CharacterUpgradeSound");
  press_and_release(*s->upgrade_button.get());
  EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 195) << "the first rank costs 5";
  EXPECT_EQ(saver().character_rank("RD-001_Alpha"), 2);
  EXPECT_EQ(cue_count("CharacterUpgradeSound"), upgrades + 1);
  EXPECT_EQ(pips_shown(), 2);
  // Child 1 is the pip of the rank just bought. Its scale is read before the next step, while it
  // is still under half size.
  auto* second = dynamic_cast<td::Node2D*>(s->rank->get_child(1));
  const double grown_from = second->scale.x;
  h.step();
  EXPECT_GT(second->scale.x, grown_from) << "a new pip grows";
  EXPECT_LT(grown_from, 0.5);
  h.step(60);
  EXPECT_NEAR(second->scale.x, 1.0, 0.01);
  EXPECT_EQ(cost(), "cost:10");
  // Three more purchases take the rank from 2 to 5, the highest there is.
  for (int i = 0; i < 3; ++i) press_and_release(*s->upgrade_button.get());
  EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 200 - 165);
  EXPECT_EQ(saver().character_rank("RD-001_Alpha"), 5);
  h.step();
  EXPECT_EQ(cost(), "cost = ---");
  EXPECT_EQ(pips_shown(), 5);
  const size_t errors = cue_count("ErrorSound");
  press_and_release(*s->upgrade_button.get());
  // The top rank has its own printed message as well as the error sound, and the 35 coins left
  // stay untouched.
  EXPECT_TRUE(h.printed("já está no nivel maximo"));
  EXPECT_EQ(cue_count("ErrorSound"), errors + 1);
  EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 35);
}

TEST_F(SelectionTest, TooFewCoinsOrNoBankRefuseTheUpgradeAndKeepTheCoins) {
  // 4 is one coin short of the first upgrade. -1 stands for a store without any coin entry, which
  // is not the same as a balance of 0.
  for (int coins : {4, -1}) {
    // Clears coins and ranks together, so the second round starts without the 4 coins of the
    // first.
    saver().config.erase_section("persistent");
    if (coins >= 0) bank(coins);
    CharacterSelectionScreen* s = start();
    const size_t errors = cue_count("ErrorSound");
    press_and_release(*s->upgrade_button.get());
    EXPECT_EQ(cue_count("ErrorSound"), errors + 1) << coins;
    // A refused upgrade must not create the coin entry where there was none.
    EXPECT_EQ(saver().config.has_section_key("persistent", "coin_amount"), coins >= 0);
    if (coins >= 0) { EXPECT_EQ(saver().read_int("persistent", "coin_amount", 0), 4); }
    EXPECT_EQ(saver().character_rank("RD-001_Alpha"), 1);
    s->queue_free();
    h.step();
  }
}

TEST_F(SelectionTest, BrowsingDuringTheSlideIsIgnored) {
  CharacterSelectionScreen* s = start();
  press_and_release(*s->next_character.get());
  // The index moves at the press, ahead of the slide; the picture is only checked once the slide
  // has ended.
  EXPECT_EQ(s->char_selection_index, 1);
  auto* slide = s->selected_character->get_node_as<td::AnimationPlayer>("AnimationPlayer");
  ASSERT_TRUE(slide->is_playing());
  press_and_release(*s->next_character.get());
  press_and_release(*s->previous_character.get());
  EXPECT_EQ(s->char_selection_index, 1);
  h.step(30);
  EXPECT_EQ(s->selected_character->texture_path, ROSTER[1].image) << "the picture swapped during the slide";
  // The first press goes from 1 to 0 and starts a slide, so the second is dropped. Had it counted,
  // the index would have wrapped to 7.
  press_and_release(*s->previous_character.get());
  press_and_release(*s->previous_character.get());
  h.step(30);
  EXPECT_EQ(s->char_selection_index, 0);
  press_and_release(*s->previous_character.get());
  EXPECT_EQ(s->char_selection_index, 7) << "before the first comes the last";
}

TEST_F(SelectionTest, PlayDiscardsASavedRunAndStartsLevelOneWithTheRankedStatistics) {
  // Everything Play has to undo: a run saved on level 6 and a raised loading flag. Left in place,
  // they would make the new run look like a continued one.
  save_run(6, true);
  saver().is_loading_existing_save = true;
  saver().config.set_value("persistent", "RD-001_Alpha", 4);
  CharacterSelectionScreen* s = start();
  // The attribute panel shows the rank too: health 3+1, attack 3+1, walk 5+1, attack speed 4+1.
  EXPECT_EQ(s->character_attributes_ui->shown_pips("Health"), 4);
  EXPECT_EQ(s->character_attributes_ui->shown_pips("Attack"), 4);
  EXPECT_EQ(s->character_attributes_ui->shown_pips("WalkSpeed"), 6);
  EXPECT_EQ(s->character_attributes_ui->shown_pips("AttackSpeed"), 5);
  EXPECT_EQ(s->character_attributes_ui->shown_pips("Greed"), 0);
  press_and_release(*s->play_button.get());
  EXPECT_EQ(screen(), nullptr);
  EXPECT_FALSE(saver().config.has_section("run_data"));
  EXPECT_FALSE(saver().is_loading_existing_save);
  EXPECT_EQ(map().current_level, 1);
  const CharacterStats& st = *h.g().character_stats;
  EXPECT_EQ(st.character_name, "RD-001_Alpha");
  // Rank 4 holds the gains of ranks 2 to 4: health 5 + 1 = 6, attack 3 + 1 = 4, walk speed 140 +
  // 10% = 154, and the cooldown shortened by 5%.
  EXPECT_EQ(st.base_max_health, 6);
  EXPECT_EQ(st.base_attack_damage, 4);
  EXPECT_EQ(st.base_max_walk_speed, 154);
  EXPECT_DOUBLE_EQ(st.base_fire_cooldown, 0.17 * 0.95);
  EXPECT_DOUBLE_EQ(st.special_recover_multiplier, 1.1);
  ASSERT_NE(map().player.get(), nullptr);
  // The player on the map must carry the ranked numbers too, so they have to be in place before
  // the level is generated.
  EXPECT_EQ(map().player->max_health, 6);
  EXPECT_EQ(map().player->max_walk_speed, 154);
}

TEST(UpgradeRanks, EveryRankAddsToTheOnesBelow) {
  EXPECT_EQ(calculate_upgrade_cost(1) + calculate_upgrade_cost(2) + calculate_upgrade_cost(3) + calculate_upgrade_cost(4), 165);
  // Rank 5 is the last, and -1 says that there is nothing to buy. It must not be taken for a
  // price.
  EXPECT_EQ(calculate_upgrade_cost(5), -1);
  // who is an index into the roster. The rows for 0 go up rank by rank: rank 2 adds health, rank 3
  // attack, rank 4 walk speed and a shorter cooldown. Greed is above 0 only in the two rank 5
  // rows.
  struct Case {
    size_t who;
    int rank, health, attack, walk, greed;
    double cooldown;
  } cases[] = {
      {0, 1, 5, 3, 140, 0, 0.17},  {0, 2, 6, 3, 140, 0, 0.17},   {0, 3, 6, 4, 140, 0, 0.17},
      {0, 4, 6, 4, 154, 0, 0.1615}, {1, 4, 7, 4, 143, 0, 0.1995}, {3, 4, 6, 4, 165, 0, 0.152},
      {2, 5, 2, 3, 154, 1, 0.1805}, {7, 5, 7, 5, 154, 2, 0.1995},
  };
  for (const Case& c : cases) {
    // Each row has to start from the unranked entry. If the call changed the roster, the gains
    // would pile up from row to row.
    const RosterEntry e = apply_rank_effects(ROSTER[c.who], c.rank);
    EXPECT_EQ(e.base_max_health, c.health) << e.char_name << " " << c.rank;
    EXPECT_EQ(e.base_attack_damage, c.attack) << e.char_name << " " << c.rank;
    EXPECT_EQ(e.base_max_walk_speed, c.walk) << e.char_name << " " << c.rank;
    EXPECT_EQ(e.base_greed, c.greed) << e.char_name << " " << c.rank;
    EXPECT_NEAR(e.base_fire_cooldown, c.cooldown, 1e-12) << e.char_name << " " << c.rank;
  }
}

TEST_F(SelectionTest, TheKeyboardMovesAsTheTableGives) {
  CharacterSelectionScreen* s = start();
  auto sel = [&] { return s->selected_button.get() ? s->selected_button->name : std::string("none"); };
  struct Step {
    const char* arrow;
    // The steps form one walk: each starts where the one before ended, so changing a row also
    // changes what the later rows test. From Upgrade, for example, left gives PreviousCharacter
    // and right gives NextCharacter, while down on Play and up on NextCharacter stay put.
    const char* then;
  } steps[] = {
      {"ui_down", "PlayButton"},      {"ui_down", "PlayButton"},           {"ui_right", "PlayButton"},
      {"ui_up", "UpgradeButton"},     {"ui_up", "NextCharacter"},          {"ui_up", "NextCharacter"},
      {"ui_left", "PreviousCharacter"}, {"ui_down", "UpgradeButton"},     {"ui_left", "PreviousCharacter"},
      {"ui_right", "NextCharacter"},  {"ui_down", "UpgradeButton"},        {"ui_left", "PreviousCharacter"},
      {"ui_up", "PreviousCharacter"}, {"ui_right", "NextCharacter"},       {"ui_down", "UpgradeButton"},
      {"ui_right", "NextCharacter"},  {"ui_left", "PreviousCharacter"},
  };
  const size_t clicks = cue_count("UISound2");
  for (const Step& st : steps) {
    tap(st.arrow);
    EXPECT_EQ(sel(), st.then) << st.arrow;
  }
  EXPECT_EQ(cue_count("UISound2"), clicks + std::size(steps)) << "every arrow clicks, also when nothing moves";
  // The walk ends on PreviousCharacter, so it alone of the two checked here is tinted.
  EXPECT_EQ(s->previous_character->modulate, SELECTED_BUTTON_TINT);
  EXPECT_EQ(s->play_button->modulate, td::Color{});
}

TEST_F(SelectionTest, WithMasterModeUnlockedTheSwitchJoinsTheTableAndFlipsTheSetting) {
  saver().config.set_value("master_mode", "is_unlocked", true);
  CharacterSelectionScreen* s = start();
  ASSERT_TRUE(s->master_mode_button->visible);
  EXPECT_EQ(s->master_mode_button->texture_path, "Sprites/MasterModeSwitch.png");
  EXPECT_EQ(s->master_mode_state->text, "           off");
  // The unlocked switch sits between PreviousCharacter and Upgrade: down from there now reaches
  // it, where the table without the switch goes straight to Upgrade.
  tap("ui_up");
  EXPECT_EQ(s->selected_button->name, "PreviousCharacter");
  tap("ui_down");
  EXPECT_EQ(s->selected_button->name, "MasterModeButton");
  for (const char* arrow : {"ui_down", "ui_left"}) {
    tap(arrow);
    EXPECT_EQ(s->selected_button->name, "MasterModeButton");
  }
  tap("attack");
  EXPECT_TRUE(h.settings().is_on_master_mode);
  EXPECT_EQ(s->master_mode_button->texture_path, "Sprites/MasterModeSwitch2.png");
  EXPECT_EQ(s->master_mode_state->text, "on");
  // The switch was on after attack, so the touch turns it off. Lifting the finger must not flip it
  // a second time.
  touch(td::InputEvent::Type::TouchDown, s->master_mode_button->global_position());
  EXPECT_FALSE(h.settings().is_on_master_mode) << "the switch acts on touch";
  touch(td::InputEvent::Type::TouchUp, s->master_mode_button->global_position());
  EXPECT_FALSE(h.settings().is_on_master_mode);
  tap("ui_right");
  EXPECT_EQ(s->selected_button->name, "UpgradeButton");
}

TEST_F(SelectionTest, LockedMasterModeHidesTheSwitchAndTheKeyboardSkipsIt) {
  CharacterSelectionScreen* s = start();
  EXPECT_FALSE(s->master_mode_button->visible);
  tap("ui_left");
  tap("ui_down");
  EXPECT_EQ(s->selected_button->name, "UpgradeButton");
  // Called directly, as a hidden button gets no press. The handler has to check the lock itself.
  s->_on_MasterModeButton_pressed();
  EXPECT_FALSE(h.settings().is_on_master_mode);
}

// A mode left on by a continued run (its saved is_on_master_mode) or by --master-mode must not
// stick to the runs after it while the switch that would turn it off is hidden.
TEST_F(SelectionTest, WhileMasterModeIsLockedPlayStartsARunOutOfIt) {
  // The locked round has to come first, because the unlock written to the store in the second
  // would still count afterwards.
  for (bool unlocked : {false, true}) {
    if (unlocked) saver().config.set_value("master_mode", "is_unlocked", true);
    h.settings().is_on_master_mode = true;
    CharacterSelectionScreen* s = start();
    press_and_release(*s->play_button.get());
    h.step();
    EXPECT_EQ(h.settings().is_on_master_mode, unlocked) << (unlocked ? "the shown switch, left on, keeps it" : "locked");
    // Removes the worlds at once instead of queueing them. A queued node would stay in the tree
    // until a step, and this loop would find it again and again.
    while (auto* w = find<td::Node>("GameWorld")) {
      w->get_parent()->remove_child(w);
    }
  }
}

TEST_F(SelectionTest, OpeningStopsTheMusic) {
  AudioManager& am = *h.g().audio_manager;
  // Level 5 plays LevelMusic2, so that is the player to watch. The check covers the level's track
  // only, not silence.
  am.play_level_music(5);
  h.step();
  ASSERT_TRUE(am.sound_player("LevelMusic2")->is_playing());
  start();
  EXPECT_FALSE(am.sound_player("LevelMusic2")->is_playing());
}

TEST_F(SelectionTest, SpecialOrReturnGoBackToTheMainMenu) {
  start();
  tap("special");
  EXPECT_EQ(screen(), nullptr);
  EXPECT_NE(h.tree.find_node("MainMenu"), nullptr);
}

TEST_F(SelectionTest, AttackWithNothingSelectedPlays) {
  start();
  tap("attack");
  EXPECT_EQ(screen(), nullptr);
  EXPECT_NE(map().player.get(), nullptr);
}

TEST_F(SelectionTest, ASwipeBrowsesButATouchOnAButtonIsNoSwipe) {
  CharacterSelectionScreen* s = start();
  // The finger travels 150 to the left on free ground. The second gesture below covers the same
  // distance, so the only difference is that it starts on a button.
  touch(td::InputEvent::Type::TouchDown, {400, 300});
  touch(td::InputEvent::Type::TouchUp, {250, 300});
  EXPECT_EQ(s->char_selection_index, 1) << "a swipe to the left is Next";
  h.step(30);
  const td::Vec2 play = s->play_button->global_position();
  touch(td::InputEvent::Type::TouchDown, play);
  touch(td::InputEvent::Type::TouchUp, play - td::Vec2{150, 0});
  EXPECT_EQ(s->char_selection_index, 1) << "the finger began on Play";
  EXPECT_EQ(screen(), s) << "and let go off it: no Play";
}

class TestModeSelectionTest : public SelectionTest {
 protected:
  TestModeSelectionTest() : SelectionTest(test_mode()) {}
  // Static because it runs as an argument to the base constructor, before the object exists.
  static BuildSwitches test_mode() {
    BuildSwitches b;
    b.is_on_test_mode = true;
    return b;
  }
};

TEST_F(TestModeSelectionTest, TheStartFieldChoosesTheFirstLevel) {
  // Whatever does not read as a level of at least 1 falls back to 1: zero, nothing, letters and a
  // negative number. The text is set directly, so the loop also reaches values that the field's
  // typing filter would not let in.
  struct Case {
    const char* text;
    int level;
  } cases[] = {{"5", 5}, {"0", 1}, {"", 1}, {"abc", 1}, {"-3", 1}, {"12", 12}};
  for (const Case& c : cases) {
    CharacterSelectionScreen* s = start();
    EXPECT_TRUE(s->start_from_label->visible);
    s->start_from->text = c.text;
    tap("attack");
    EXPECT_EQ(map().current_level, c.level) << "'" << c.text << "'";
    map().destroy_map();
    h.tree.find_node("GameWorld")->queue_free();
    h.step();
  }
}

// A screen enters at the end of a frame and is drawn before its first update.
TEST_F(SelectionTest, TheFirstDrawnFrameAlreadyShowsTheCharacter) {
  bank(3);
  // Opens the screen without start(), whose extra step would give it an update and hide a late
  // first fill.
  open_screen(h.tree, "Scenes/CharacterSelectionScreen");
  h.step();
  CharacterSelectionScreen* s = screen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pips_shown(), 1);
  EXPECT_EQ(cost(), "cost:5");
  EXPECT_FALSE(s->get_node_as<td::Label>("LockedHint")->visible);
  EXPECT_EQ(s->character_attributes_ui->shown_pips("Health"), 3);
  EXPECT_EQ(s->get_node_as<td::Label>("MenuCoinCounter/Label")->text, "Coins: 3");
}

TEST_F(TestModeSelectionTest, TypedDigitsFillTheStartFieldAndBackspaceTakesThemBack) {
  CharacterSelectionScreen* s = start();
  // Traced: "1", x is refused, "12", the 3 is refused as the field is full, backspace leaves "1",
  // and 7 makes "17".
  for (const char* typed : {"1", "x", "2", "3", "\b", "7"}) {
    h.tree.input.push(td::InputEvent::text(typed));
    h.step();
  }
  EXPECT_EQ(s->start_from->text, "17") << "digits only, two at most";
  tap("attack");
  // 17 lies beyond the twelve story levels, and the start field takes it all the same.
  EXPECT_EQ(map().current_level, 17);
}

TEST_F(SelectionTest, OutsideTestModeTheStartFieldIsHiddenAndTheReturnButtonOnlyOnPhones) {
  CharacterSelectionScreen* s = start();
  EXPECT_FALSE(s->start_from_label->visible);
  EXPECT_FALSE(s->return_button->visible);
  h.tree.input.push(td::InputEvent::text("5"));
  h.step();
  EXPECT_EQ(s->start_from->text, "") << "a hidden field takes nothing";
}

}  // namespace
}  // namespace game::test
