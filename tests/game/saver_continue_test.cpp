// Two starts of the game on one data folder: the first plays to level 3 with power-ups and coins,
// the second continues there as the load button (or --continue) does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/config_file.hpp"
#include "engine/scene_tree.hpp"
#include "game/allies/chicken_ally.hpp"
#include "game/allies/devils_advocate.hpp"
#include "game/allies/flying_meatball.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/player/power_up_grant.hpp"
#include "support/level_autopilot.hpp"

namespace {

namespace fs = std::filesystem;

// One start of the game on a given data folder, with its own scene tree. The console is captured
// rather than echoed, so a test can search what the start printed. Destroying a Program is how
// these tests close the game: each one lives in its own scope, so the next start finds only what
// was left in the folder.
struct Program {
  td::SceneTree tree;
  explicit Program(const fs::path& data, bool continue_saved_run, uint64_t seed = 3) {
    tree.console.capture = true;
    tree.console.echo = false;
    // The same seed goes to the tree's generator and to the options, and both are set before
    // start_game runs.
    tree.rng.fixed_seed = seed;
    trapdoor::GameOptions options;
    options.seed = seed;
    options.data_dir = data.string();
    options.continue_saved_run = continue_saved_run;
    // Passed for a continued run too, so a test that expects a new run after a refused save
    // expects Fish.
    options.character = "Fish";
    trapdoor::start_game(tree, options);
  }
  // Both accessors look their object up again on each call, so a test keeps no reference across a
  // level change. player() needs a map that already has one.
  game::MapGenerator& map() { return *game::globals(tree).map_generator; }
  game::PlayerCharacter& player() { return *map().player.get(); }
};

class SaverContinueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes running side by side out of each
    // other's folder; the removal below clears what an earlier process with the same id may have
    // left.
    data = fs::temp_directory_path() / ("trapdoor_continue_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(data);
    fs::create_directories(data);
  }
  void TearDown() override { fs::remove_all(data); }
  fs::path data;
};

TEST_F(SaverContinueTest, ARunSavedAtLevelThreeContinuesThereWithEverythingItHad) {
  std::vector<std::string> power_ups;
  int health = 0, coins = 0, lives = 0;
  {
    Program first(data, false);
    // The autopilot plays the levels, so the save checked below comes from real level changes and
    // not from a direct call to the saver.
    first.tree.root()->make_child<game::autopilot::LevelAutopilot>();
    // What a chest's choice would give on the first level.
    ASSERT_TRUE(game::grant_power_up(first.player(), "steroids"));
    ASSERT_TRUE(game::grant_power_up(first.player(), "anxiety"));
    first.player().earn_coins(6);
    // Stops at the first frame that shows level 3, or after 14400 frames, so a run that gets stuck
    // fails the next assertion instead of looping for ever.
    for (int f = 0; f < 60 * 60 * 4 && first.map().current_level < 3; ++f) first.tree.frame(td::SceneTree::PHYSICS_DT);
    ASSERT_EQ(first.map().current_level, 3);
    // Read from disk by a separate ConfigFile, since the saver's own copy in memory could hold
    // values that never reached the file.
    td::ConfigFile file;
    ASSERT_EQ(file.load((data / "save-file.cfg").string()), td::ConfigLoadResult::ok);
    EXPECT_EQ(file.get_int("run_data", "current_level"), 3);
    // Copied before another frame runs, so they are still the figures the level change saved. They
    // are compared as found, not with constants, because the autopilot may pick up coins beyond
    // the 6 given.
    power_ups = first.player().collected_power_ups;
    health = first.player().current_health;
    coins = first.player().amount_of_coins;
    lives = first.player().amount_of_lives;
    EXPECT_EQ(file.get_int("run_data", "amount_of_coins"), coins);
    EXPECT_GE(coins, 6);
  }
  {
    // No autopilot this time: the player stays on level 3.
    Program second(data, true);
    EXPECT_EQ(second.map().current_level, 3);
    const game::PlayerCharacter& p = second.player();
    EXPECT_EQ(p.character_name, "Fish");
    EXPECT_EQ(p.collected_power_ups, power_ups);
    EXPECT_EQ(p.current_health, health);
    EXPECT_EQ(p.amount_of_coins, coins);
    EXPECT_EQ(p.amount_of_lives, lives);
    // Half a minute is not needed: 30 frames put the run inside its level, and the scope then
    // closes it with no end of run recorded.
    for (int f = 0; f < 30; ++f) second.tree.frame(td::SceneTree::PHYSICS_DT);
  }
  // The second run was closed during its level: the third start continues the same run again.
  Program third(data, true);
  // The line a start prints when it finds no run must be absent; the level alone would not tell
  // why a run was refused.
  EXPECT_FALSE(third.tree.console.contains("não há corrida salva para continuar: começa uma corrida nova"));
  EXPECT_EQ(third.map().current_level, 3);
  EXPECT_EQ(third.player().collected_power_ups, power_ups);
  EXPECT_EQ(third.player().amount_of_coins, coins);
}

TEST_F(SaverContinueTest, ARunSavedWithItsAlliesContinuesWithOneStrongChickenAndTheRestAtTheStart) {
  {
    Program first(data, false);
    first.tree.frame(td::SceneTree::PHYSICS_DT);
    // chicken_ally comes before chicken_hormones, and the replay has to keep that order: the
    // console line checked below speaks of a chicken that is gone. The repeated flying_meatball
    // must come back as two allies.
    for (const char* id : {"chicken_ally", "chicken_hormones", "devils_advocate", "flying_meatball", "flying_meatball"})
      ASSERT_TRUE(game::grant_power_up(first.player(), id));
    first.tree.frame(td::SceneTree::PHYSICS_DT);
    // Saved directly, without a level change, so the allies are in the save as soon as they are
    // granted.
    game::globals(first.tree).game_saver->save_game();
  }
  Program second(data, true);
  for (int f = 0; f < 3; ++f) second.tree.frame(td::SceneTree::PHYSICS_DT);
  const game::PlayerCharacter& p = second.player();
  std::vector<game::ChickenAlly*> chickens;
  std::vector<game::FlyingMeatball*> meatballs;
  size_t devils = 0;
  // Allies are siblings of the player, children of the same parent, so they are counted there by
  // their type.
  for (const auto& c : p.get_parent()->get_children()) {
    if (auto* k = dynamic_cast<game::ChickenAlly*>(c.get())) chickens.push_back(k);
    if (auto* m = dynamic_cast<game::FlyingMeatball*>(c.get())) meatballs.push_back(m);
    if (dynamic_cast<game::DevilsAdvocate*>(c.get())) ++devils;
  }
  // An assertion, not an expectation, because the lines below index the vector; the meatballs'
  // count is asserted for the same reason.
  ASSERT_EQ(chickens.size(), 1u);
  EXPECT_EQ(chickens[0]->attack_damage, 11);
  EXPECT_EQ(chickens[0]->walk_speed, 120.0);
  EXPECT_FALSE(second.tree.console.contains("Erro: galinha sumiu, outra será spawnada no lugar!"));
  EXPECT_EQ(devils, 1u);
  ASSERT_EQ(meatballs.size(), 2u);
  // The vector follows the order of the children, so this also checks that the first meatball in
  // the tree has index 0 and the second index 1.
  EXPECT_EQ(meatballs[0]->this_meatball_index, 0);
  EXPECT_EQ(meatballs[1]->this_meatball_index, 1);
  // Everyone is with the player on the level's start cell, not where the run was saved.
  const td::Vec2 start = game::MapGenerator::cell_center(second.map().start_tile);
  // Exact, because nothing moves the player in the three frames. The chicken gets 6 units of
  // slack, and the meatball must be 17.5 from the start with room for rounding only.
  EXPECT_EQ(p.global_position(), start);
  EXPECT_LT(chickens[0]->global_position().distance_to(start), 6.0);
  EXPECT_NEAR(meatballs[0]->global_position().distance_to(start), 17.5, 1e-9);
}

TEST_F(SaverContinueTest, ASavedLevelThatIsNoStoryLevelIsNothingToContinue) {
  // One value below the first level, two above level 12, and a text where a number belongs.
  for (const char* level : {"0", "13", "50", "\"three\""}) {
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the Program below reads it.
    std::ofstream(data / "save-file.cfg") << "[run_data]\ncurrent_level=" << level << "\n";
    Program p(data, true);
    EXPECT_TRUE(p.tree.console.contains("não há corrida salva para continuar: começa uma corrida nova")) << level;
    EXPECT_EQ(p.map().current_level, 1) << level;
  }
}

// A run of a character the roster does not know has no player to continue with: no Load, a new
// run instead, and the file that held it is kept aside before the new run's first save.
TEST_F(SaverContinueTest, AnUnknownCharacterIsNoRunToContinueAndTheFileIsKept) {
  const std::string text = "[run_data]\ncharacter_name=\"Nobody\"\ncurrent_level=4\npowerup_0=\"adenine\"\n";
  std::ofstream(data / "save-file.cfg") << text;
  Program p(data, true);
  EXPECT_TRUE(p.tree.console.contains("não há corrida salva para continuar: começa uma corrida nova"));
  EXPECT_EQ(p.map().current_level, 1);
  EXPECT_EQ(p.player().character_name, "Fish");
  // No frame is stepped in this test, so the copy must exist by the time start_game returns. Only
  // the prefix of its name is matched.
  std::vector<std::string> kept;
  for (auto& e : fs::directory_iterator(data))
    if (e.path().filename().string().starts_with("save-file.cfg.unreadable-")) kept.push_back(e.path().string());
  ASSERT_EQ(kept.size(), 1u) << "a copy of the file that held the run";
  std::ifstream in(kept[0]);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // Byte for byte: a copy written again from the parsed values could differ in layout and would
  // fail here.
  EXPECT_EQ(bytes.str(), text);
  EXPECT_TRUE(p.tree.console.contains("a corrida salva em " + (data / "save-file.cfg").string() +
                                      " não pode ser continuada: uma cópia do arquivo será guardada antes de salvar"));
}

}  // namespace
