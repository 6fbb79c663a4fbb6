// The power-up menu in a generated level: the granting table, the offer draw with its forced
// slots and refusals, the guard, the selection by keys and touch, the slide and the pause it holds.
#include <algorithm>
#include <functional>
#include <set>

#include "engine/camera2d.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "game/camera/player_camera_tuning.hpp"
#include "game/data/power_up_catalogue.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/player/choice_button.hpp"
#include "game/player/power_up_menu.hpp"
#include "game/scenes/player_character_scene.hpp"
#include "game/player/power_up_grant.hpp"
#include "support/level_fixture.hpp"

namespace game::test {
namespace {

// Starts a level and clears its enemies before each test, so the frames a test runs hold no fight.
// The accessors look things up through the current player and return references to the live
// objects, so a test can write to the collected list to shape the next draw.
class PowerUpMenuTest : public LevelTest {
 protected:
  void SetUp() override {
    start(1);
    clear_enemies_quietly();
  }
  PowerUpMenu& menu() { return *player()->get_node_as<PowerUpMenu>("PowerUpMenu"); }
  std::vector<std::string>& collected() { return player()->collected_power_ups; }
  // Searches the offer drawn last, so it says something only after the screen has been opened.
  bool offered(std::string_view id) {
    const auto& o = menu().showing_power_ups;
    return std::find(o.begin(), o.end(), id) != o.end();
  }
  // Opens the offer and lets the guard run out.
  void open_and_wait() {
    menu().show_powerup_screen();
    // Forty frames at 60 a second pass both the 0.625 s guard and the slide in, which takes a
    // third of a second, so the panels are at rest as well as ready.
    h.step(40);  // 0.67 s
  }
  // A touch (or a mouse click) put down and lifted on a panel, in screen pixels as the camera shows it.
  void touch_panel(size_t k, bool mouse = false) {
    using T = td::InputEvent::Type;
    ChoiceButton* b = menu().choice_buttons[k].get();
    const td::Camera2D* cam = td::current_camera(h.tree);
    ASSERT_NE(cam, nullptr);
    // Panels are placed in world coordinates and input events carry screen ones, so the camera's
    // transform stands between them. The point is worked out once for both press and release, so
    // the panels should have stopped moving before this is called.
    const td::Vec2 screen = cam->screen_transform().xform(b->global_position());
    h.tree.input.push(td::InputEvent::touch(mouse ? T::MouseDown : T::TouchDown, 0, screen));
    // A frame between the two events lets the press be handled before the release arrives.
    h.step();
    h.tree.input.push(td::InputEvent::touch(mouse ? T::MouseUp : T::TouchUp, 0, screen));
    h.step();
  }
};

// Pins what the other tests lean on: which child is which button, that the menu keeps running
// while the tree is paused, and that it starts hidden with no pause held.
TEST_F(PowerUpMenuTest, MenuIsThePlayersChildWithItsButtonsFirstAndRunsDuringPause) {
  PowerUpMenu& m = menu();
  EXPECT_EQ(m.player.get(), player());
  const auto& kids = m.get_children();
  ASSERT_GE(kids.size(), 4u);
  EXPECT_EQ(kids[0]->name, "ChoiceButton");
  EXPECT_EQ(kids[1]->name, "ChoiceButton2");
  EXPECT_EQ(kids[2]->name, "ChoiceButton3");
  EXPECT_EQ(m.get_node("PowerUpOutline"), m.power_up_outline.get());
  const std::vector<const td::Node*> running = {&m, kids[0].get(), kids[1].get(), kids[2].get(), m.power_up_outline.get()};
  for (const td::Node* n : running)
    EXPECT_EQ(n->resolved_pause_mode(), td::PauseMode::Process) << n->name;
  // An assertion, since a shorter list would make the index 21 below read past its end.
  ASSERT_EQ(m.every_power_up_name.size(), 22u);
  EXPECT_EQ(m.every_power_up_name[3], "motor_skills");
  EXPECT_EQ(m.every_power_up_name[21], "self_love");
  // Of the 22 names 15 are unique, which leaves 7 that may be offered again after being collected.
  EXPECT_EQ(m.power_ups_that_cant_be_duplicates.size(), 15u);
  EXPECT_EQ(m.current_animation, "Invisible") << "the first frame's old Disappear has hidden it";
  EXPECT_FALSE(m.visible);
  EXPECT_FALSE(h.pause().showing_menu_on_screen);
}

// Pairs an identifier with what must be true of the player right after its grant.
struct GrantCase {
  const char* id;
  std::function<void(PlayerCharacter&)> check;
};

// Grants each listed identifier to a player reset to the same state. "chicken_hormones" is not in
// the list: its record comes a frame later, and the last check here looks straight away.
TEST_F(PowerUpMenuTest, EveryIdentifierGrantsItsEffectAndIsRecorded) {
  PlayerCharacter& p = *player();
  // Taken once, before the loop changes anything; both the resets and the checks refer back to
  // these.
  const int health = p.max_health, damage = p.attack_damage, lives = p.amount_of_lives;
  const double cooldown = p.fire_cooldown;
  // Where the check is empty, the case still proves that the name is accepted and recorded.
  const std::vector<GrantCase> cases = {
      {"adenine", [&](PlayerCharacter& q) { EXPECT_EQ(q.max_health, health + 1); EXPECT_EQ(q.current_health, health + 1); }},
      {"steroids", [&](PlayerCharacter& q) { EXPECT_EQ(q.attack_damage, damage + 1); }},
      {"anxiety", [&](PlayerCharacter& q) { EXPECT_DOUBLE_EQ(q.fire_cooldown, cooldown * 0.9); }},
      {"motor_skills", [&](PlayerCharacter& q) { EXPECT_EQ(q.attacking_speed_multiplier, 1.0); }},
      {"heart_eater", [&](PlayerCharacter& q) { EXPECT_EQ(q.heart_eater_level, 2); }},
      {"lock_picker", [&](PlayerCharacter& q) { EXPECT_EQ(q.lock_picker_powerup_level, 1); }},
      {"flying_meatball", [&](PlayerCharacter& q) { EXPECT_EQ(q.amount_of_flying_meatballs, 1); }},
      {"devils_advocate", [&](PlayerCharacter&) {}},
      {"chicken_ally", [&](PlayerCharacter&) {}},
      {"multishot", [&](PlayerCharacter& q) { EXPECT_TRUE(q.has_multishot); EXPECT_DOUBLE_EQ(q.fire_cooldown, cooldown * 1.35); }},
      {"split_shot", [&](PlayerCharacter& q) { EXPECT_TRUE(q.has_split_shot); EXPECT_EQ(q.attack_damage, damage - 1); }},
      {"extreme_focus", [&](PlayerCharacter&) {}},
      {"large_lungs", [&](PlayerCharacter&) {}},
      {"embryo", [&](PlayerCharacter& q) { EXPECT_EQ(q.amount_of_lives, lives + 1); }},
      {"deal_with_the_devil", [&](PlayerCharacter& q) { EXPECT_EQ(q.max_health, health - 1); }},
      {"pro_dealer", [&](PlayerCharacter& q) { EXPECT_TRUE(q.has_pro_dealer); }},
      {"economic_growth", [&](PlayerCharacter& q) { EXPECT_TRUE(q.has_economic_growth); }},
      {"prosperity", [&](PlayerCharacter& q) { EXPECT_TRUE(q.has_prosperity); }},
      {"explosive_chyme", [&](PlayerCharacter& q) { EXPECT_TRUE(q.has_explosive_chyme); EXPECT_DOUBLE_EQ(q.fire_cooldown, cooldown * 4.0); }},
      {"money_printer", [&](PlayerCharacter&) {}},
      {"self_love", [&](PlayerCharacter&) {}},
  };
  // With one slot the deal could take nothing, and its case expects one slot fewer.
  ASSERT_GE(health, 2);
  for (const GrantCase& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case starts from the character's statistics, as a fresh run does.
    p.max_health = p.current_health = health;
    p.attack_damage = damage;
    p.fire_cooldown = cooldown;
    p.amount_of_lives = lives;
    // Differs from the 1.0 that "motor_skills" sets, so that case can tell a change from no
    // change.
    p.attacking_speed_multiplier = 0.25;
    p.heart_eater_level = p.lock_picker_powerup_level = p.amount_of_flying_meatballs = 0;
    p.has_multishot = p.has_split_shot = p.has_pro_dealer = p.has_economic_growth = p.has_prosperity =
        p.has_explosive_chyme = false;
    // The record is compared with a list of exactly one name, so entries of earlier cases must go.
    collected().clear();
    EXPECT_TRUE(grant_power_up(p, c.id));
    c.check(p);
    EXPECT_EQ(collected(), std::vector<std::string>{c.id});
  }
}

TEST_F(PowerUpMenuTest, RepeatsCompoundAndTheDevilNeverTakesTheLastHeartSlot) {
  PlayerCharacter& p = *player();
  const double cooldown = p.fire_cooldown;
  menu().grant("anxiety");
  menu().grant("anxiety");
  // 0.9 * 0.9 = 0.81 of the starting cooldown, compared with a small tolerance for rounding.
  EXPECT_NEAR(p.fire_cooldown, cooldown * 0.81, 1e-12);
  menu().grant("heart_eater");
  menu().grant("heart_eater");
  menu().grant("heart_eater");
  EXPECT_EQ(p.heart_eater_level, 4) << "2 the first time, 1 each later time";

  // Two deals replayed from a save: four entries, from three heart slots.
  p.max_health = 3;
  // Only the first two of the four deals find a slot to take: 3, 2, 1, 1, 1.
  for (int i = 0; i < 4; ++i) grant_power_up(p, "deal_with_the_devil");
  EXPECT_EQ(p.max_health, 1);
  EXPECT_EQ(std::count(collected().begin(), collected().end(), "deal_with_the_devil"), 4) << "each deal is recorded";
  // The grants touch only the maximum; the current hearts are cut to it when a frame runs.
  h.step();
  EXPECT_EQ(p.current_health, 1) << "the hearts follow the slots down";
}

// The loss of one damage would bring 1 down to 0, so a lower bound of 1 has to hold once the frame
// has run.
TEST_F(PowerUpMenuTest, SplitShotAtOneDamageComesBackToOne) {
  player()->attack_damage = 1;
  menu().grant("split_shot");
  h.step();
  EXPECT_EQ(player()->attack_damage, 1);
}

TEST_F(PowerUpMenuTest, UnknownIdentifierIsRefusedWithALineAndGrantsNothing) {
  const int damage = player()->attack_damage;
  EXPECT_FALSE(grant_power_up(*player(), "rocket_boots"));
  // This is the name of a method of the menu. The last check, that no offer is open, shows that
  // the name was not called as one.
  EXPECT_FALSE(grant_power_up(*player(), "show_powerup_screen")) << "a menu operation is no power-up";
  EXPECT_TRUE(collected().empty());
  EXPECT_EQ(player()->attack_damage, damage);
  EXPECT_FALSE(menu().is_showing);
}

TEST_F(PowerUpMenuTest, ChickenHormonesLooksForTheChickenAtTheEndOfTheFrame) {
  menu().grant("chicken_ally");
  menu().grant("chicken_hormones");
  EXPECT_EQ(collected(), std::vector<std::string>{"chicken_ally"}) << "recorded only at the end of the frame";
  h.step();
  EXPECT_EQ(collected(), (std::vector<std::string>{"chicken_ally", "chicken_hormones"}));
  // The allies do not exist yet, so the chicken cannot be found and a new one is asked for.
  EXPECT_EQ(h.printed_count("Erro: galinha sumiu, outra será spawnada no lugar!"), 1u);

  // A chicken in the world is found by name and no line is printed.
  world->entity_layer->make_child<td::Node2D>("ChickenAlly");
  menu().grant("chicken_hormones");
  h.step();
  EXPECT_EQ(h.printed_count("Erro: galinha sumiu, outra será spawnada no lugar!"), 1u);
  EXPECT_EQ(std::count(collected().begin(), collected().end(), "chicken_hormones"), 2);
}

TEST_F(PowerUpMenuTest, ASavedRunReplaysTwoDealsAndTheChickenThroughTheTable) {
  GameSaver& saver = *h.g().game_saver;
  saver.config.set_value("run_data", "base_max_health", 3);
  const std::vector<std::string> saved = {"chicken_ally",        "chicken_hormones",    "deal_with_the_devil",
                                          "deal_with_the_devil", "deal_with_the_devil", "deal_with_the_devil"};
  // One numbered key for each entry, counted from zero, as the replay reads them.
  for (size_t i = 0; i < saved.size(); ++i) saver.config.set_value("run_data", "powerup_" + std::to_string(i), saved[i]);
  // Set before the new player is added, because adding it runs the replay and the next check
  // follows without a frame.
  saver.is_loading_existing_save = true;
  PlayerCharacter* continued = world->entity_layer->add(make_player_character());
  EXPECT_EQ(continued->max_health, 1) << "three slots, four deals: never below one";
  h.step();
  EXPECT_EQ(continued->collected_power_ups.size(), saved.size());
  EXPECT_EQ(std::count(continued->collected_power_ups.begin(), continued->collected_power_ups.end(), "chicken_hormones"), 1);
  EXPECT_EQ(h.printed_count("Erro: galinha sumiu, outra será spawnada no lugar!"), 1u) << "no chicken exists yet";
}

// ------------------------------------------------------------------ the offer

TEST_F(PowerUpMenuTest, FirstSlotOffersMotorSkillsAt2_6_10Collected) {
  // At these three counts every one of 20 draws must put the name first, which a free draw would
  // hardly ever do.
  for (size_t count : {2u, 6u, 10u}) {
    SCOPED_TRACE(count);
    // "steroids" is a safe filler: it may repeat, so any number of copies makes a valid record,
    // and it unlocks no conditional power-up.
    collected().assign(count, "steroids");
    for (int i = 0; i < 20; ++i) {
      // Calling this on an open offer draws again at once, so no frames or choices are needed
      // between draws.
      menu().show_powerup_screen();
      EXPECT_EQ(menu().showing_power_ups[0], "motor_skills");
    }
  }
  for (size_t count : {0u, 3u, 4u}) {
    SCOPED_TRACE(count);
    collected().assign(count, "steroids");
    int first = 0;
    for (int i = 0; i < 40; ++i) {
      menu().show_powerup_screen();
      if (menu().showing_power_ups[0] == "motor_skills") ++first;
    }
    // A forced slot would score 40 out of 40, while an even draw among some twenty names scores
    // about 2. The bound of 10 tells them apart and leaves room for chance.
    EXPECT_LT(first, 10) << "other counts draw freely";
  }
  // Two entries is a forcing count, so this shows that having the power-up already outweighs the
  // count.
  collected() = {"steroids", "motor_skills"};
  for (int i = 0; i < 20; ++i) {
    menu().show_powerup_screen();
    EXPECT_FALSE(offered("motor_skills")) << "collected, so neither forced nor offered";
  }
}

TEST_F(PowerUpMenuTest, FirstSlotOffersSelfLoveWithExplosiveChymeAndAnOddCount) {
  // One entry is an odd count and it is "explosive_chyme", so both parts of the condition hold.
  collected() = {"explosive_chyme"};
  for (int i = 0; i < 20; ++i) {
    menu().show_powerup_screen();
    EXPECT_EQ(menu().showing_power_ups[0], "self_love");
  }
  collected() = {"explosive_chyme", "anxiety"};
  int self_love_first = 0;
  for (int i = 0; i < 40; ++i) {
    menu().show_powerup_screen();
    if (menu().showing_power_ups[0] == "self_love") ++self_love_first;
  }
  EXPECT_LT(self_love_first, 10) << "an even count draws freely";
  // Three entries are odd again and the chyme is there, but "self_love" is already collected, so
  // it must not come back in any slot.
  collected() = {"explosive_chyme", "self_love", "anxiety"};
  menu().show_powerup_screen();
  EXPECT_FALSE(offered("self_love"));
}

TEST_F(PowerUpMenuTest, OffersNeverRepeatNorHoldCollectedUniquesNorTheDevil) {
  // Collected: about half the unique ones, and the conditions of the conditional ones.
  collected() = {"motor_skills", "chicken_ally", "multishot", "embryo", "explosive_chyme", "money_printer",
                 "steroids", "steroids", "anxiety"};
  // Gathers every name offered over all the draws, to show afterwards that none was left out by
  // mistake.
  std::set<std::string> seen;
  for (int i = 0; i < 400; ++i) {
    menu().show_powerup_screen();
    const auto& o = menu().showing_power_ups;
    ASSERT_EQ(o.size(), 3u);
    // A set drops equal names, so a size of 3 means that the three differ. The names are printed
    // if they do not.
    EXPECT_EQ(std::set<std::string>(o.begin(), o.end()).size(), 3u) << o[0] << " " << o[1] << " " << o[2];
    for (const std::string& id : o) {
      seen.insert(id);
      EXPECT_NE(id, "deal_with_the_devil");
      const auto& uniques = menu().power_ups_that_cant_be_duplicates;
      // Only unique names are held to this. "steroids" and "anxiety" are collected too, yet may be
      // offered again.
      if (std::find(uniques.begin(), uniques.end(), id) != uniques.end())
        EXPECT_EQ(std::count(collected().begin(), collected().end(), id), 0) << id;
    }
  }
  EXPECT_TRUE(seen.count("steroids") && seen.count("chicken_hormones") && seen.count("self_love"))
      << "repeatables and unlocked conditionals are offered";
  // Leaves 15: the 22 names less the deal and the six collected unique ones. Nine entries with the
  // chyme are an odd count, so the first slot is "self_love" each time, and the other two slots
  // have 800 places to show the remaining 14 names.
  EXPECT_EQ(seen.size(), 22u - 1u - 6u) << "every other power-up turns up in 400 offers";
}

TEST_F(PowerUpMenuTest, ConditionalOffersNeedTheirCondition) {
  // A state that blocks one power-up, and the name that must then stay away.
  struct Row {
    std::function<void()> set;
    const char* refused;
  };
  const std::vector<Row> rows = {
      {[&] { player()->max_health = 10; }, "adenine"},
      {[&] { player()->amount_of_flying_meatballs = 3; }, "flying_meatball"},
      {[&] { collected() = {"steroids"}; }, "chicken_hormones"},
      {[&] { collected() = {"steroids"}; }, "self_love"},
  };
  // What a row sets stays set for the rows after it, so the health and meatball limits still hold
  // while the later rows run. They are lifted after the loop.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.refused);
    r.set();
    for (int i = 0; i < 150; ++i) {
      menu().show_powerup_screen();
      EXPECT_FALSE(offered(r.refused));
    }
  }
  // Just under the limits of 10 and 3. One appearance in 150 offers is enough, so the two flags
  // only ever turn true.
  player()->max_health = 9;
  player()->amount_of_flying_meatballs = 2;
  bool adenine = false, meatball = false;
  for (int i = 0; i < 150; ++i) {
    menu().show_powerup_screen();
    adenine = adenine || offered("adenine");
    meatball = meatball || offered("flying_meatball");
  }
  EXPECT_TRUE(adenine && meatball) << "one below the limits they are offered again";
}

TEST_F(PowerUpMenuTest, ButtonsShowTheOfferedIconsNamesAndLines) {
  menu().show_powerup_screen();
  for (size_t k = 0; k < 3; ++k) {
    const std::string& id = menu().showing_power_ups[k];
    ChoiceButton& b = *menu().choice_buttons[k].get();
    EXPECT_EQ(b.icon->texture_path, "Sprites/PowerUps/" + id + ".png");
    // The index is dereferenced unchecked, so each offered name has to be in the catalogue.
    // Comparing with the catalogue entry catches a button filled from another slot.
    EXPECT_EQ(b.title->text, POWER_UP_CATALOGUE[static_cast<size_t>(*power_up_index(id))].title);
    EXPECT_FALSE(b.description->text.empty());
    const bool unique = POWER_UP_CATALOGUE[static_cast<size_t>(*power_up_index(id))].unique;
    EXPECT_EQ(b.kind->text, unique ? "once a run" : "stacks");
  }
}

TEST_F(PowerUpMenuTest, EveryNameAndLineFitsItsPanel) {
  ChoiceButton& b = *menu().choice_buttons[0].get();
  for (const PowerUpInfo& info : POWER_UP_CATALOGUE) {
    // Filled directly and not through an offer, so names that are never drawn, such as the deal,
    // are measured too.
    b.show_power_up(info.id);
    EXPECT_LE(b.title->text_width(), b.size.x - 8) << info.id;
    EXPECT_LE(b.description->text_width(), b.size.x - 8) << info.id;
    // A text with a line break could be narrow enough and still take two lines, so the width alone
    // does not settle it.
    EXPECT_EQ(b.description->line_count(), 1) << info.id;
  }
}

// ------------------------------------------------------------------ choosing

TEST_F(PowerUpMenuTest, APressWithinTheGuardDoesNothingAndTheGamePausesUntilHalfASecondAfter) {
  // Follows one offer from opening to the end of its pause. The handlers are called directly, so
  // the frame counts alone decide what is accepted.
  menu().show_powerup_screen();
  h.step();
  EXPECT_TRUE(h.tree.paused);
  // With the frame before, 36 frames or 0.6 s have passed, just short of the guard's 0.625 s.
  h.step(35);  // 0.6 s
  menu()._on_ChoiceButton2_pressed();
  EXPECT_TRUE(menu().is_showing);
  EXPECT_TRUE(collected().empty());
  // Now 39 frames, 0.65 s, so the same press counts.
  h.step(3);  // past 0.625 s
  // Read before the press, so the check does not depend on what the menu keeps in its list once
  // the offer is closed.
  const std::string chosen = menu().showing_power_ups[1];
  menu()._on_ChoiceButton2_pressed();
  EXPECT_FALSE(menu().is_showing);
  EXPECT_EQ(collected(), std::vector<std::string>{chosen});
  EXPECT_EQ(menu().current_animation, "Disappear");
  EXPECT_EQ(cue_count("SheetOfPaper"), 1u);
  h.step(29);  // 0.48 s after the choice
  EXPECT_TRUE(h.tree.paused);
  EXPECT_TRUE(menu().visible);
  // In all 32 frames, 0.533 s, since the choice, which is past the half second of the leaving
  // slide.
  h.step(3);
  EXPECT_EQ(menu().current_animation, "Invisible");
  EXPECT_FALSE(menu().visible);
  EXPECT_FALSE(h.pause().showing_menu_on_screen);
  // The menu has given up its hold on the pause, but the tree follows one frame later.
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
  // At 1/6 s the offset is 1000 * (1 - 3/6) = 500. The slide covers its 1000 units in a third of a
  // second.
  h.step(10);  // t = 1/6 s: half way in
  EXPECT_NEAR(menu().global_position().x, c.x + 1000.0 * (1.0 - 3.0 * 10.0 / 60.0), 1e-6);
  // Half a second in, the slide is over and the menu sits exactly on the camera, so plain equality
  // is used.
  h.step(20);
  EXPECT_EQ(menu().global_position(), c);
  // Brings the total to 41 frames, 0.683 s; without them the guard would swallow the press below.
  h.step(10);
  menu()._on_ChoiceButton_pressed();
  // The first of these frames shows the start of the slide, so 15 count: 1000 * 2 * 0.25 = 500
  // units up, which is towards smaller y.
  h.step(16);  // t = 15/60: half way up
  EXPECT_NEAR(menu().global_position().y, c.y - 1000.0 * 2.0 * 15.0 / 60.0, 1e-6);
  EXPECT_NEAR(menu().global_position().x, c.x, 1e-9);
}

TEST_F(PowerUpMenuTest, ReopeningDuringDisappearRestartsAppearWithANewDraw) {
  open_and_wait();
  menu()._on_ChoiceButton3_pressed();
  // A sixth of a second into a slide of half a second, so the old animation is still running when
  // the offer is reopened.
  h.step(10);
  ASSERT_EQ(menu().current_animation, "Disappear");
  const std::vector<std::string> first = menu().showing_power_ups;
  menu().show_powerup_screen();
  // Checked before any frame runs: opening resets the animation and its timer by itself.
  EXPECT_EQ(menu().current_animation, "Appear");
  EXPECT_EQ(menu().animation_timer, 0.0);
  EXPECT_TRUE(menu().is_showing);
  // Outlasts both the third of a second left of the old slide and the guard of the new offer, so
  // the press below is accepted.
  h.step(40);
  EXPECT_TRUE(h.pause().showing_menu_on_screen) << "the old Disappear does not unpause the new offer";
  EXPECT_TRUE(h.tree.paused);
  EXPECT_EQ(menu().showing_power_ups.size(), 3u);
  menu()._on_ChoiceButton_pressed();
  EXPECT_EQ(collected().size(), 2u);
}

// A starting selection, one key press and the slot that must be selected after it.
struct SelectionRow {
  int from;  // -1 none, else the slot
  const char* key;
  int to;
};

TEST_F(PowerUpMenuTest, KeysMoveTheSelectionRoundThePanelsWithTheOutline) {
  // With nothing selected, left takes the first panel and right the last. Otherwise the key moves
  // one place and wraps: left from 0 gives 2, right from 2 gives 0.
  const std::vector<SelectionRow> rows = {{-1, "ui_left", 0}, {-1, "ui_right", 2}, {0, "ui_left", 2}, {0, "ui_right", 1},
                                          {1, "ui_left", 0},  {1, "ui_right", 2},  {2, "ui_left", 1}, {2, "ui_right", 0}};
  open_and_wait();
  for (const SelectionRow& r : rows) {
    SCOPED_TRACE(std::string(r.key) + " from " + std::to_string(r.from));
    // Written directly, so no row depends on where the one before it ended. An empty reference
    // stands for no selection.
    menu().current_selected_powerup =
        r.from < 0 ? td::Ref<ChoiceButton>() : menu().choice_buttons[static_cast<size_t>(r.from)];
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
  // Selects the third panel, so the attack that follows has something to take and only the guard
  // holds it back.
  h.tap("ui_right");
  h.tap("attack");
  EXPECT_EQ(menu().current_selected_powerup.get(), nullptr);
  EXPECT_TRUE(menu().is_showing);
  EXPECT_TRUE(collected().empty());
  // Lets the guard run out, so the next attack can fail only for want of a selection.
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
  // Lets the half second of the leaving slide pass before the next offer is opened.
  h.step(40);
  open_and_wait();
  const std::string third = menu().showing_power_ups[2];
  touch_panel(2, true);
  EXPECT_FALSE(menu().is_showing);
  EXPECT_EQ(collected(), (std::vector<std::string>{second, third}));
  // Between the panels nothing is pressed.
  open_and_wait();
  const td::Camera2D* cam = td::current_camera(h.tree);
  // A point 91 units to the right of the first panel's centre has to lie beyond its edge and short
  // of the second panel. The guard has run out by then, so it is not what keeps the offer open.
  const td::Vec2 gap = cam->screen_transform().xform(menu().choice_buttons[0]->global_position() + td::Vec2{91.0, 0.0});
  h.tree.input.push(td::InputEvent::touch(td::InputEvent::Type::TouchDown, 0, gap));
  h.step();
  EXPECT_TRUE(menu().is_showing);
}

TEST_F(PowerUpMenuTest, PanelsStayClearOfTheTouchButtons) {
  // A finger choosing a power-up must not also hold the fire or special button (32 and 50 px reach).
  open_and_wait();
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
      // Clamping the button's centre to the panel's sides gives the panel's closest point to it. A
      // button centre inside the panel is its own closest point, at distance 0, which fails the
      // check below.
      const td::Vec2 nearest{std::clamp(b.at.x, c.x - panel.size.x / 2, c.x + panel.size.x / 2),
                             std::clamp(b.at.y, c.y - panel.size.y / 2, c.y + panel.size.y / 2)};
      EXPECT_GT(nearest.distance_to(b.at), b.reach) << panel.name;
    }
}

TEST_F(PowerUpMenuTest, TestModeKeyOpensAnOffer) {
  h.tap("ui_focus_next");
  EXPECT_FALSE(menu().is_showing) << "only in test mode";
  // The same key is pressed before and after, so this setting alone makes the difference.
  h.settings().is_on_test_mode = true;
  h.tap("ui_focus_next");
  EXPECT_TRUE(menu().is_showing);
  EXPECT_EQ(menu().showing_power_ups.size(), 3u);
}

TEST_F(PowerUpMenuTest, TestModePrintsTheStatisticsAfterEachGrant) {
  h.settings().is_on_test_mode = true;
  // A known start: steroids add one, so the line must show 3.
  player()->attack_damage = 2;
  menu().grant("steroids");
  size_t lines = 0;
  // Searching backwards from position 0 can match only at the start of a text, so lines that
  // merely contain the word are not counted.
  for (const std::string& t : h.tree.console.texts())
    if (t.rfind("estatísticas: ", 0) == 0) {
      ++lines;
      // The spaces on both sides keep a number such as 13 or 30 from passing for 3.
      EXPECT_NE(t.find(" dano 3 "), std::string::npos) << t;
    }
  EXPECT_EQ(lines, 1u);
}

TEST_F(PowerUpMenuTest, OnigiriSpecialOpensTheChoice) {
  // The name alone is changed, so it is what picks this special move for the fixture's player.
  player()->character_name = "Onigiri";
  player()->special_move();
  EXPECT_TRUE(menu().is_showing);
  EXPECT_EQ(cue_count("OpenChest"), 1u);
}

}  // namespace
}  // namespace game::test
