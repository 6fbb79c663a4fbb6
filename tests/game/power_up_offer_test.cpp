// The power-up offer: its forced first slots, its refusals and what the panels show.
#include <algorithm>
#include <functional>
#include <set>

#include "engine/label.hpp"
#include "game/data/power_up_catalogue.hpp"
#include "support/power_up_menu_fixture.hpp"

namespace game::test {
namespace {

// Draws the offer again and again with show_powerup_screen() and reads showing_power_ups, so rules
// about a random choice are judged over many repeats. What must hold at all times is checked on
// each draw, while a free draw is held only to a loose count. Tests write to collected() before
// the call, because that list decides the offer that follows. The last two tests read the choice
// buttons instead, one after an offer and one by handing catalogue entries straight to a button.
TEST_F(PowerUpMenuTest, FirstSlotOffersMotorSkillsAt2_6_10Collected) {
  for (size_t count : {2u, 6u, 10u}) {
    SCOPED_TRACE(count);
    // One repeatable id fills the list, so only its length varies. Motor_skills is absent, since
    // owning it would switch the forcing off.
    collected().assign(count, "steroids");
    for (int i = 0; i < 20; ++i) {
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
    // A forced slot would score 40 of 40. The bound of 10 leaves room for chance hits in a free
    // draw.
    EXPECT_LT(first, 10) << "other counts draw freely";
  }
  // Two entries is a count that forces motor_skills above, so this shows that ownership wins over
  // the forced slot.
  collected() = {"steroids", "motor_skills"};
  for (int i = 0; i < 20; ++i) {
    menu().show_powerup_screen();
    EXPECT_FALSE(offered("motor_skills")) << "collected, so neither forced nor offered";
  }
}

TEST_F(PowerUpMenuTest, FirstSlotOffersSelfLoveWithExplosiveChymeAndAnOddCount) {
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
  // Three entries make the count odd again, but self_love is now one of them and must not come
  // back.
  collected() = {"explosive_chyme", "self_love", "anxiety"};
  menu().show_powerup_screen();
  EXPECT_FALSE(offered("self_love"));
}

TEST_F(PowerUpMenuTest, OffersNeverRepeatNorHoldCollectedUniquesNorTheDevil) {
  // Collected: about half the unique ones, and the conditions of the conditional ones.
  collected() = {"motor_skills", "chicken_ally", "multishot", "embryo", "explosive_chyme", "money_printer",
                 "steroids", "steroids", "anxiety"};
  std::set<std::string> seen;
  for (int i = 0; i < 400; ++i) {
    menu().show_powerup_screen();
    const auto& o = menu().showing_power_ups;
    // Stops the test on a short offer, since o[0] to o[2] are indexed below.
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(std::set<std::string>(o.begin(), o.end()).size(), 3u) << o[0] << " " << o[1] << " " << o[2];
    for (const std::string& id : o) {
      seen.insert(id);
      EXPECT_NE(id, "deal_with_the_devil");
      const auto& uniques = menu().power_ups_that_cant_be_duplicates;
      // Only ids on the unique list are held to this. A repeatable one such as steroids may be
      // both collected and offered.
      if (std::find(uniques.begin(), uniques.end(), id) != uniques.end()) {
        EXPECT_EQ(std::count(collected().begin(), collected().end(), id), 0) << id;
      }
    }
  }
  EXPECT_TRUE(seen.count("steroids") && seen.count("chicken_hormones") && seen.count("self_love"))
      << "repeatables and unlocked conditionals are offered";
  // 22 less the devil and the six collected uniques leaves 15. Nine collected entries with
  // explosive_chyme is also the odd case that forces self_love first, so the other 14 must turn up
  // in the two remaining slots.
  EXPECT_EQ(seen.size(), 22u - 1u - 6u) << "every other power-up turns up in 400 offers";
}

TEST_F(PowerUpMenuTest, ConditionalOffersNeedTheirCondition) {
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
  for (const Row& r : rows) {
    SCOPED_TRACE(r.refused);
    // Nothing is reset between rows: max_health 10 and the three meatballs still stand while the
    // later rows run.
    r.set();
    for (int i = 0; i < 150; ++i) {
      menu().show_powerup_screen();
      EXPECT_FALSE(offered(r.refused));
    }
  }
  player()->max_health = 9;
  player()->amount_of_flying_meatballs = 2;
  bool adenine = false, meatball = false;
  for (int i = 0; i < 150; ++i) {
    menu().show_powerup_screen();
    // Collects over all the draws, as a single offer has three slots and may well hold neither.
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
    // The index is dereferenced unchecked, so an offered id has to be in the catalogue.
    EXPECT_EQ(b.title->text, POWER_UP_CATALOGUE[static_cast<size_t>(*power_up_index(id))].title);
    EXPECT_FALSE(b.description->text.empty());
    const bool unique = POWER_UP_CATALOGUE[static_cast<size_t>(*power_up_index(id))].unique;
    EXPECT_EQ(b.kind->text, unique ? "once a run" : "stacks");
  }
}

TEST_F(PowerUpMenuTest, EveryNameAndLineFitsItsPanel) {
  ChoiceButton& b = *menu().choice_buttons[0].get();
  for (const PowerUpInfo& info : POWER_UP_CATALOGUE) {
    // Fills the button without an offer, so entries that are seldom or never drawn are measured
    // too.
    b.show_power_up(info.id);
    EXPECT_LE(b.title->text_width(), b.size.x - 8) << info.id;
    EXPECT_LE(b.description->text_width(), b.size.x - 8) << info.id;
    EXPECT_EQ(b.description->line_count(), 1) << info.id;
  }
}

}  // namespace
}  // namespace game::test
