#include <gtest/gtest.h>

#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "support/harness.hpp"

using game::test::Harness;

TEST(GlobalsObjects, SevenObjectsAreTheRootsFirstChildrenInOrder) {
  Harness h;
  const std::vector<std::string> expected = {"GlobalSettingsAndConstants", "CharacterStats", "PauseManager",
                                             "MapGenerator", "GameSaver", "AudioManager", "AdService"};
  ASSERT_GE(h.tree.root()->get_child_count(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(h.tree.root()->get_child(i)->name, expected[i]);
  const game::Globals g = h.g();
  EXPECT_TRUE(g.global_settings && g.character_stats && g.pause_manager && g.map_generator && g.game_saver &&
              g.audio_manager && g.ad_service);
  EXPECT_EQ(g.map_generator->tile_layer->name, "TileLayer");
}

// The objects are found once and then kept; a kept one that was freed, moved away from the root
// or not there yet is looked up again, so the lookup never hands out a dead or stale object.
TEST(GlobalsObjects, KeptHandlesFollowFreedReplacedAndLateObjects) {
  td::SceneTree tree;
  EXPECT_EQ(game::globals(tree).audio_manager, nullptr);  // not there yet
  auto* first = tree.root()->make_child<game::AudioManager>();
  EXPECT_EQ(game::globals(tree).audio_manager, first);
  EXPECT_EQ(game::globals(tree).audio_manager, first);

  first->queue_free();
  tree.flush_deferred();
  EXPECT_EQ(game::globals(tree).audio_manager, nullptr);
  auto* second = tree.root()->make_child<game::AudioManager>();
  EXPECT_EQ(game::globals(tree).audio_manager, second);

  auto* elsewhere = tree.root()->make_child<td::Node>("Elsewhere");
  elsewhere->add_child(tree.root()->remove_child(second));
  EXPECT_EQ(game::globals(tree).audio_manager, nullptr);  // no longer a root child
}

TEST(GlobalsObjects, PauseMarksAreTheirOwn) {
  Harness h;
  const game::Globals g = h.g();
  EXPECT_EQ(g.pause_manager->resolved_pause_mode(), td::PauseMode::Process);
  EXPECT_EQ(g.audio_manager->resolved_pause_mode(), td::PauseMode::Process);
  EXPECT_EQ(g.global_settings->resolved_pause_mode(), td::PauseMode::Stop);
  EXPECT_EQ(g.map_generator->resolved_pause_mode(), td::PauseMode::Stop);
}

TEST(GlobalsObjects, BuildSwitchesComeFromTheOptions) {
  struct Case {
    bool touch, test_mode;
  };
  for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    Harness h({c.touch, c.test_mode});
    EXPECT_EQ(h.settings().is_mobile_version, c.touch);
    EXPECT_EQ(h.settings().is_on_test_mode, c.test_mode);
    EXPECT_EQ(h.g().ad_service->is_mobile_version, c.touch);
  }
}

TEST(GlobalsObjects, ThePhoneBuildLoadsAnAdvertAtStartAndShowsOneWhenAsked) {
  Harness phone({true, false});
  game::AdService& ads = *phone.g().ad_service;
  EXPECT_TRUE(ads.is_interstitial_loaded);
  ads.show_interstitial();
  EXPECT_EQ(ads.interstitials_shown, 1);
  EXPECT_EQ(phone.printed_count("AdService: mostrando anúncio intersticial"), 1u);
  EXPECT_TRUE(ads.is_interstitial_loaded);  // the next one is fetched at once

  Harness desktop({false, false});
  game::AdService& none = *desktop.g().ad_service;
  EXPECT_FALSE(none.is_interstitial_loaded);
  none.show_interstitial();
  EXPECT_EQ(none.interstitials_shown, 0);
  // The desktop build says nothing about adverts (the generator's first drop distances are printed).
  for (const std::string& line : desktop.tree.console.texts()) EXPECT_EQ(line.find("AdService"), std::string::npos) << line;
}
