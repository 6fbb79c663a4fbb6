// The Runs screen: the history's runs newest first, at most fifty, and what its buttons do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/label.hpp"
#include "game/data/seed_code.hpp"
#include "game/globals/run_history.hpp"
#include "game/menus/character_selection_screen.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/runs_screen.hpp"
#include "game/menus/screen_flow.hpp"
#include "support/harness.hpp"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Fills the history in the harness's tree with numbered runs, opens the Runs screen on it and
// reads the table through its labels. The history has to be pointed at the test's folder before
// runs are added, which SetUp does. The tests then move and press by tapped actions, or call a
// button's handler directly, and look at the screen, the replay request or the screen that opened
// next.
class RunsScreenTest : public ::testing::Test {
 protected:
  Harness h;
  // The name holds no test name, so tests of one process share it and SetUp clears it each time.
  fs::path dir = fs::temp_directory_path() / ("trapdoor_runs_screen_" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "replays");
    history().date_now = [] { return std::string("2027-01-05 10:00"); };
    history().read_history_file(dir.string());
  }
  void TearDown() override { fs::remove_all(dir); }
  RunHistory& history() { return *run_history(h.tree); }
  void add_runs(int n) {
    for (int i = 1; i <= n; ++i) {
      RunSummary r;
      r.character = "Fish";
      // Levels run from 1 to 12 and start over, so the list shows varied rows.
      r.level = 1 + i % 12;
      r.ended = "died";
      r.score = i;  // the i-th run finished
      r.seed = 1000u + static_cast<uint64_t>(i);
      r.replay = "run-" + std::to_string(i) + ".replay";
      history().add(r);
    }
  }
  RunsScreen* open() {
    open_screen(h.tree, "Scenes/RunsScreen");
    h.step(2);
    return dynamic_cast<RunsScreen*>(h.tree.find_node("RunsScreen"));
  }
  std::string cell(RunsScreen& s, int row, int column) {
    // Row names count from 1, while selected_row and kept_replay() count from 0.
    auto* l = s.get_node_as<td::Label>("Rows/Row" + std::to_string(row) + "/C" + std::to_string(column));
    return l ? l->text : "<none>";
  }
  void tap(const char* action) {
    h.tap(action);
    h.step();
  }
};

TEST_F(RunsScreenTest, ItListsTheNewestFirstAndKeepsFifty) {
  add_runs(55);
  RunsScreen* s = open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(cell(*s, 1, 5), "55") << "the last run finished heads the list";
  EXPECT_EQ(cell(*s, 2, 5), "54");
  // The newest run is number 55, so its seed is 1000 + 55.
  EXPECT_EQ(cell(*s, 1, 7), seed_code(1055));
  EXPECT_EQ(s->get_node_as<td::Label>("Count")->text, "1 / 50");
  // 49 taps reach the last row; the rest press against the end of the list.
  for (int i = 0; i < 60; ++i) tap("ui_down");
  EXPECT_EQ(s->selected_row, 49) << "down stops at the fiftieth";
  // The fifty kept runs have scores 55 down to 6, so the last visible row holds 6 once the list
  // has scrolled down.
  EXPECT_EQ(cell(*s, RunsScreen::VISIBLE_ROWS, 5), "6") << "the oldest kept run shows at the foot";
  EXPECT_EQ(s->get_node_as<td::Label>("Count")->text, "50 / 50");
}

TEST_F(RunsScreenTest, AnEmptyHistorySaysSoAndPlaySeedDoesNothing) {
  RunsScreen* s = open();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->get_node_as<td::Label>("Empty")->visible);
  // Calls the handler itself, which has no selected run to work with here.
  s->_on_PlaySeed_released();
  h.step();
  EXPECT_EQ(h.tree.find_node("CharacterSelectionScreen"), nullptr);
}

TEST_F(RunsScreenTest, PlaySeedBringsTheRunsSeedToTheSelectionScreen) {
  add_runs(3);
  RunsScreen* s = open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->selected_button, 1) << "Play seed is the button picked at first";
  tap("ui_down");  // the second newest: run 2
  tap("attack");
  h.step();
  auto* sel = dynamic_cast<CharacterSelectionScreen*>(h.tree.find_node("CharacterSelectionScreen"));
  ASSERT_NE(sel, nullptr);
  EXPECT_EQ(h.tree.find_node("RunsScreen"), nullptr);
  // Of runs 3, 2 and 1, one step down from the top is run 2, with seed 1000 + 2.
  EXPECT_EQ(sel->chosen_seed(), 1002u);
  EXPECT_EQ(sel->seed_field->get_node_as<td::Label>("Code")->text, seed_code(1002));
}

TEST_F(RunsScreenTest, WatchOpensAReplayThatIsStillKeptAndNoOther) {
  add_runs(2);
  // Only this replay is put on disk, though both runs name one. The file's presence decides, and a
  // missing one gives an empty path.
  std::ofstream(dir / "replays" / "run-2.replay") << "kept";
  RunsScreen* s = open();
  EXPECT_EQ(s->kept_replay(0), (dir / "replays" / "run-2.replay").string());
  EXPECT_EQ(s->kept_replay(1), "") << "run 1's replay was pruned";
  tap("ui_left");  // to Watch
  tap("attack");
  EXPECT_EQ(h.tree.watch_request, (dir / "replays" / "run-2.replay").string());
  // Emptied so that the last check sees only what the second attempt leaves.
  h.tree.watch_request.clear();
  tap("ui_down");
  s->_on_Watch_released();
  EXPECT_EQ(h.tree.watch_request, "");
}

TEST_F(RunsScreenTest, TheMainMenuReachesItByDownAndBackReturns) {
  open_screen(h.tree, "Scenes/MainMenu");
  h.step(2);
  for (int i = 0; i < 3; ++i) tap("ui_down");  // New Game, the lower row, Runs
  tap("attack");
  h.step();
  ASSERT_NE(h.tree.find_node("RunsScreen"), nullptr);
  // Special is the screen's back key.
  tap("special");
  h.step();
  EXPECT_NE(h.tree.find_node("MainMenu"), nullptr);
  EXPECT_EQ(h.tree.find_node("RunsScreen"), nullptr);
}

}  // namespace
}  // namespace game::test
