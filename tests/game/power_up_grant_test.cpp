// The power-up menu's granting table: every identifier's effect, repeats, refusals of unknown
// names, the chicken looked up at the end of the frame, and a saved run replayed through it.
#include <algorithm>
#include <functional>

#include "game/allies/chicken_ally.hpp"
#include "game/globals/game_saver.hpp"
#include "game/player/power_up_grant.hpp"
#include "game/scenes/player_character_scene.hpp"
#include "support/power_up_menu_fixture.hpp"

namespace game::test {
namespace {

// The nodes are checked as the fixture leaves them. Buttons are read by child index and the
// outline by name, so only the buttons have a fixed place among the children. An open offer pauses
// the tree, so a menu or button that stopped with it could never take the choice that ends the
// pause.
TEST_F(PowerUpMenuTest, MenuIsThePlayersChildWithItsButtonsFirstAndRunsDuringPause) {
  PowerUpMenu& m = menu();
  EXPECT_EQ(m.player.get(), player());
  const auto& kids = m.get_children();
  // Stops the test here if children are missing, since the lines below index the list directly.
  ASSERT_GE(kids.size(), 4u);
  EXPECT_EQ(kids[0]->name, "ChoiceButton");
  EXPECT_EQ(kids[1]->name, "ChoiceButton2");
  EXPECT_EQ(kids[2]->name, "ChoiceButton3");
  EXPECT_EQ(m.get_node("PowerUpOutline"), m.power_up_outline.get());
  const std::vector<const td::Node*> running = {&m, kids[0].get(), kids[1].get(), kids[2].get(), m.power_up_outline.get()};
  for (const td::Node* n : running)
    EXPECT_EQ(n->resolved_pause_mode(), td::PauseMode::Process) << n->name;
  // With 22 names the last index is 21, so both ends of the check stay in range. Moving a name in
  // the list breaks the two index checks.
  ASSERT_EQ(m.every_power_up_name.size(), 22u);
  EXPECT_EQ(m.every_power_up_name[3], "motor_skills");
  EXPECT_EQ(m.every_power_up_name[21], "self_love");
  EXPECT_EQ(m.power_ups_that_cant_be_duplicates.size(), 15u);
  EXPECT_EQ(m.current_animation, "Invisible") << "the first frame's old Disappear has hidden it";
  EXPECT_FALSE(m.visible);
  EXPECT_FALSE(h.pause().showing_menu_on_screen);
}

// One identifier and the check run on the player straight after it is granted.
struct GrantCase {
  const char* id;
  std::function<void(PlayerCharacter&)> check;
};

// The table holds 21 of the 22 identifiers. "chicken_hormones" is left to its own tests, because
// it is recorded only at the end of the frame and this loop reads the record at once.
TEST_F(PowerUpMenuTest, EveryIdentifierGrantsItsEffectAndIsRecorded) {
  PlayerCharacter& p = *player();
  // The checks capture these starting values by reference, so they compare with the state before
  // the first grant and not with what an earlier case left.
  const int health = p.max_health, damage = p.attack_damage, lives = p.amount_of_lives;
  const double cooldown = p.fire_cooldown;
  // An empty check means that only the return value and the record are tested for that identifier.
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
  // The deal must be seen to take a slot, and the maximum never drops below one, so the start
  // needs at least two.
  ASSERT_GE(health, 2);
  for (const GrantCase& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case starts from the character's statistics, as a fresh run does.
    p.max_health = p.current_health = health;
    // Without these resets the factors would stack: multishot after anxiety would give 0.9 * 1.35
    // = 1.215 times the cooldown instead of 1.35.
    p.attack_damage = damage;
    p.fire_cooldown = cooldown;
    p.amount_of_lives = lives;
    p.attacking_speed_multiplier = 0.25;
    // "heart_eater" gives 2 levels only from level 0, so its expected 2 depends on this reset.
    p.heart_eater_level = p.lock_picker_powerup_level = p.amount_of_flying_meatballs = 0;
    p.has_multishot = p.has_split_shot = p.has_pro_dealer = p.has_economic_growth = p.has_prosperity =
        p.has_explosive_chyme = false;
    collected().clear();
    // No frame runs inside the loop, so the checks see only what the grant does before it returns.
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
  // Two factors of 0.9 make 0.81. The tolerance allows for rounding, as two products need not
  // equal a single one to the last bit.
  EXPECT_NEAR(p.fire_cooldown, cooldown * 0.81, 1e-12);
  menu().grant("heart_eater");
  menu().grant("heart_eater");
  menu().grant("heart_eater");
  EXPECT_EQ(p.heart_eater_level, 4) << "2 the first time, 1 each later time";

  // Two deals replayed from a save: four entries, from three heart slots.
  p.max_health = 3;
  // The maximum goes 3, 2, 1 and then stays at 1 for the last two deals, while the record still
  // grows by one each time.
  for (int i = 0; i < 4; ++i) grant_power_up(p, "deal_with_the_devil");
  EXPECT_EQ(p.max_health, 1);
  EXPECT_EQ(std::count(collected().begin(), collected().end(), "deal_with_the_devil"), 4) << "each deal is recorded";
  // Current health is brought down to the new maximum by a frame, not by the grant, so it is read
  // after this step.
  h.step();
  EXPECT_EQ(p.current_health, 1) << "the hearts follow the slots down";
}

// Split shot takes one point of damage, which from 1 would leave none. The value is read after a
// frame and has to be 1 by then.
TEST_F(PowerUpMenuTest, SplitShotAtOneDamageComesBackToOne) {
  player()->attack_damage = 1;
  menu().grant("split_shot");
  h.step();
  EXPECT_EQ(player()->attack_damage, 1);
}

TEST_F(PowerUpMenuTest, UnknownIdentifierIsRefusedWithALineAndGrantsNothing) {
  const int damage = player()->attack_damage;
  EXPECT_FALSE(grant_power_up(*player(), "rocket_boots"));
  EXPECT_FALSE(grant_power_up(*player(), "show_powerup_screen")) << "a menu operation is no power-up";
  EXPECT_TRUE(collected().empty());
  EXPECT_EQ(player()->attack_damage, damage);
  EXPECT_FALSE(menu().is_showing);
}

// The chickens in the level, living ones only.
std::vector<ChickenAlly*> chickens(GameWorld& world) {
  std::vector<ChickenAlly*> out;
  // The cast picks chickens by type, so a node that merely has the name is left out. A chicken
  // queued for deletion is still a child until the frame ends and has to be skipped by hand. The
  // pointers own nothing, so fetch them again after a step that may free one.
  for (const auto& c : world.entity_layer->get_children())
    if (auto* k = dynamic_cast<ChickenAlly*>(c.get()); k && !k->is_queued_for_deletion()) out.push_back(k);
  return out;
}

// Printed when the lookup finds no chicken. Counting it tells a replacement from a chicken that
// was found.
constexpr const char* CHICKEN_LOST = "Erro: galinha sumiu, outra será spawnada no lugar!";

TEST_F(PowerUpMenuTest, ChickenHormonesStrengthensTheChickenOfTheSameFrame) {
  menu().grant("chicken_ally");
  menu().grant("chicken_hormones");
  EXPECT_EQ(collected(), std::vector<std::string>{"chicken_ally"}) << "recorded only at the end of the frame";
  EXPECT_TRUE(chickens(*world).empty()) << "the chicken enters at the end of the frame too";
  h.step();
  EXPECT_EQ(collected(), (std::vector<std::string>{"chicken_ally", "chicken_hormones"}));
  // The lookup runs after the chicken has entered, so it is found and no second one is made.
  const std::vector<ChickenAlly*> found = chickens(*world);
  ASSERT_EQ(found.size(), 1u);
  // A plain chicken has 6 damage and 90 speed, as the next test shows, so the hormones add 5 and
  // 30.
  EXPECT_EQ(found[0]->attack_damage, 11);
  EXPECT_EQ(found[0]->walk_speed, 120.0);
  EXPECT_EQ(found[0]->player.get(), player());
  EXPECT_EQ(h.printed_count(CHICKEN_LOST), 0u);
}

TEST_F(PowerUpMenuTest, ChickenHormonesWithoutAChickenMakesANewStrongOne) {
  menu().grant("chicken_ally");
  h.step();
  ASSERT_EQ(chickens(*world).size(), 1u);
  EXPECT_EQ(chickens(*world)[0]->attack_damage, 6);
  EXPECT_EQ(chickens(*world)[0]->walk_speed, 90.0);
  chickens(*world)[0]->queue_free();  // gone, and still in the tree until the end of the frame
  // Moves the player off the first chicken's starting place, so the position check below tells the
  // two places apart.
  player()->position += td::Vec2{20, 0};
  menu().grant("chicken_hormones");
  h.step();
  EXPECT_EQ(h.printed_count(CHICKEN_LOST), 1u);
  const std::vector<ChickenAlly*> found = chickens(*world);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->attack_damage, 11);
  EXPECT_EQ(found[0]->walk_speed, 120.0);
  EXPECT_EQ(found[0]->global_position(), player()->global_position()) << "made at the player";

  // Something else wearing the name is no chicken either.
  found[0]->name = "Roast";
  // The living chicken was renamed first, so this plain node alone bears the name. A lookup that
  // went by name without checking the type would accept it, and the count would stay at 1.
  world->entity_layer->make_child<td::Node2D>("ChickenAlly");
  menu().grant("chicken_hormones");
  h.step();
  EXPECT_EQ(h.printed_count(CHICKEN_LOST), 2u);
}

TEST_F(PowerUpMenuTest, ASavedRunReplaysTwoDealsAndTheChickenThroughTheTable) {
  GameSaver& saver = *h.g().game_saver;
  saver.config.set_value("run_data", "base_max_health", 3);
  const std::vector<std::string> saved = {"chicken_ally",        "chicken_hormones",    "deal_with_the_devil",
                                          "deal_with_the_devil", "deal_with_the_devil", "deal_with_the_devil"};
  // The keys run from "powerup_0" to "powerup_5", in the order of the saved list.
  for (size_t i = 0; i < saved.size(); ++i) saver.config.set_value("run_data", "powerup_" + std::to_string(i), saved[i]);
  // Has to be set before the player is added: the replay runs while it enters the tree, and its
  // maximum health is read right after.
  saver.is_loading_existing_save = true;
  PlayerCharacter* continued = world->entity_layer->add(make_player_character());
  EXPECT_EQ(continued->max_health, 1) << "three slots, four deals: never below one";
  h.step();
  // "chicken_hormones" is recorded at the end of the frame, so after the rest of the replay.
  std::vector<std::string> replayed = continued->collected_power_ups, sorted_saved = saved;
  // Sorting drops the order but keeps repeats, so all four deals must still be present.
  std::sort(replayed.begin(), replayed.end());
  std::sort(sorted_saved.begin(), sorted_saved.end());
  EXPECT_EQ(replayed, sorted_saved);
  // One chicken, found by the strengthening that the replay queued after it, at 11 and 120.
  const std::vector<ChickenAlly*> found = chickens(*world);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->attack_damage, 11);
  EXPECT_EQ(found[0]->walk_speed, 120.0);
  // The fixture's own player is in the level too, so this shows that the chicken follows the
  // continued one.
  EXPECT_EQ(found[0]->player.get(), continued);
  EXPECT_EQ(h.printed_count(CHICKEN_LOST), 0u);
}

}  // namespace
}  // namespace game::test
