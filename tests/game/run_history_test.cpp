// The run history: what a finished run leaves in runs.cfg and on its screens, and how a damaged
// file is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/seed_code.hpp"
#include "game/enemies/enemy.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/globals.hpp"
#include "game/globals/run_history.hpp"
#include "game/map/map_generator.hpp"
#include "game/menus/run_summary.hpp"
#include "game/player/run_record.hpp"
#include "game/player/death_menu.hpp"
#include "game/player/player_character.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// Whether a console line holds `part`.
bool said(const td::Console& c, std::string_view part) {
  for (const td::Console::Line& l : c.lines)
    if (l.text.find(part) != std::string::npos) return true;
  return false;
}

// Gives each test a folder of its own, in which runs.cfg is written either by hand or by a
// RunHistory. Game stands for one start of the program: a second Game on the same folder sees only
// what the first one left on disk.
class RunHistoryTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep tests that run side by side out of each other's
    // folder.
    dir = fs::temp_directory_path() / ("trapdoor_runs_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string path() const { return (dir / "runs.cfg").string(); }
  // Binary mode keeps the bytes as they are, which the comparison with the garbage file relies on.
  // A file that can't be opened reads as an empty string.
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // history reads it.
  void write(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }

  // A tree whose history reads the test's folder, with a clock that counts runs.
  struct Game {
    td::SceneTree tree;
    int minutes = 0;
    Game() {
      tree.console.capture = true;
      tree.console.echo = false;
      tree.root()->make_child<RunHistory>();
      // The clock captures this, so a Game has to stay where it was built.
      history().date_now = [this] {
        // The first run is dated 10:00 and the eleventh 10:10. The zero is added only below ten,
        // so the dates keep one width.
        const int m = minutes++;
        return "2027-01-05 10:" + std::string(m < 10 ? "0" : "") + std::to_string(m);
      };
    }
    RunHistory& history() { return *run_history(tree); }
  };
  // The other fields are fixed, so the score tells one run from another in the checks.
  static RunSummary run(int score, std::string ended = "died") {
    RunSummary r;
    r.character = "Fish";
    r.level = 3;
    r.ended = std::move(ended);
    r.score = score;
    r.coins = 4;
    r.kills = 9;
    r.time = 61.5;
    r.seed = 1234;
    return r;
  }
};

// The body of an entry without its [run_n] header or a final newline; the tests add both around
// it.
constexpr const char* GOOD_ENTRY = R"(date="2027-01-04 20:15"
character="Toothlike"
level=7
boss=""
ended="left"
score=640
coins=12
kills=33
time=402.25
seed="0000-00AB"
master_mode=true
replay="")";

TEST_F(RunHistoryTest, ADamagedEntryIsSkippedWithALineAndTheOthersAreKept) {
  // what is the key that the console line must name. Seed comes up twice, once left out and once
  // as a text that is no code.
  struct Damage {
    const char* what;
    const char* entry;  // a whole entry
  };
  const Damage cases[] = {
      {"score", "date=\"d\"\ncharacter=\"Fish\"\nlevel=2\nboss=\"\"\nended=\"died\"\nscore=\"lots\"\ncoins=1\nkills=1\ntime=5.0\nseed=\"4\"\nmaster_mode=false\nreplay=\"\""},
      {"seed", "date=\"d\"\ncharacter=\"Fish\"\nlevel=2\nboss=\"\"\nended=\"died\"\nscore=1\ncoins=1\nkills=1\ntime=5.0\nmaster_mode=false\nreplay=\"\""},
      {"seed", "date=\"d\"\ncharacter=\"Fish\"\nlevel=2\nboss=\"\"\nended=\"died\"\nscore=1\ncoins=1\nkills=1\ntime=5.0\nseed=\"U!\"\nmaster_mode=false\nreplay=\"\""},
      {"level", "date=\"d\"\ncharacter=\"Fish\"\nlevel=-3\nboss=\"\"\nended=\"died\"\nscore=1\ncoins=1\nkills=1\ntime=5.0\nseed=\"4\"\nmaster_mode=false\nreplay=\"\""},
      {"ended", "date=\"d\"\ncharacter=\"Fish\"\nlevel=2\nboss=\"\"\nended=\"exploded\"\nscore=1\ncoins=1\nkills=1\ntime=5.0\nseed=\"4\"\nmaster_mode=false\nreplay=\"\""},
      {"time", "date=\"d\"\ncharacter=\"Fish\"\nlevel=2\nboss=\"\"\nended=\"died\"\nscore=1\ncoins=1\nkills=1\ntime=nan\nseed=\"4\"\nmaster_mode=false\nreplay=\"\""},
      {"replay", "date=\"d\"\ncharacter=\"Fish\"\nlevel=2\nboss=\"\"\nended=\"died\"\nscore=1\ncoins=1\nkills=1\ntime=5.0\nseed=\"4\"\nmaster_mode=false\nreplay=\"../save-file.cfg\""},
  };
  for (const Damage& c : cases) {
    // The bad entry stands between two good ones, and a stray line ends the file, so reading has
    // to recover after each.
    write(std::string("[run_1]\n") + GOOD_ENTRY + "\n[run_2]\n" + c.entry + "\n[run_3]\n" + GOOD_ENTRY + "\nthis line is no line\n");
    Game g;
    g.history().read_history_file(dir.string());
    ASSERT_EQ(g.history().runs.size(), 2u) << c.what;
    EXPECT_EQ(g.history().runs[0].character, "Toothlike");
    // The code's last two digits count in base 32: A is 10 and B is 11, so 10 * 32 + 11 = 331.
    EXPECT_EQ(g.history().runs[0].seed, 10u * 32u + 11u);
    EXPECT_EQ(g.history().runs[0].time, 402.25);
    EXPECT_TRUE(g.history().runs[0].master_mode);
    EXPECT_TRUE(said(g.tree.console, "corrida ignorada no histórico: [run_2] " + std::string(c.what))) << c.what;
    // The good entries on either side must not be blamed for the damaged one.
    EXPECT_FALSE(said(g.tree.console, "[run_1]"));
    EXPECT_FALSE(said(g.tree.console, "[run_3]"));
    // The next write keeps the good ones, in their order, after the new run.
    g.history().add(run(5));
    // A fresh Game reads the file back, so what follows tests the written text and not the list in
    // memory.
    Game again;
    again.history().read_history_file(dir.string());
    ASSERT_EQ(again.history().runs.size(), 3u);
    EXPECT_EQ(again.history().runs[0].score, 5);
    // The new run is at index 0 of both lists by now, so the two kept entries compare at 1 and 2.
    EXPECT_EQ(again.history().runs[1], g.history().runs[1]);
    EXPECT_EQ(again.history().runs[2], g.history().runs[2]);
    EXPECT_TRUE(fs::exists(path())) << "a few damaged lines are no reason for a copy";
  }
}

TEST_F(RunHistoryTest, AnUnreadableFileIsKeptAsideBeforeItIsReplacedAndNoFileIsNeverWritten) {
  // It ends in something like an entry, but one with a score alone, which is too little to count
  // as a run.
  const std::string garbage = "\x01\x02 not a store\n%%%%\n{}\n[run_1]\nscore=1\n";
  write(garbage);
  {
    Game g;
    g.history().read_history_file(dir.string());
    EXPECT_TRUE(g.history().runs.empty());
    // Adding a run is what replaces the file, so the copy has to exist after this call.
    g.history().add(run(1));
    bool kept = false;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("runs.cfg.unreadable-", 0) == 0) kept = read(e.path()) == garbage;
    EXPECT_TRUE(kept) << "the old bytes are kept under a second name";
  }
  fs::remove_all(dir);
  fs::create_directories(dir / "runs.cfg");  // a folder where the file should be
  Game g;
  g.history().read_history_file(dir.string());
  g.history().add(run(1));
  // The folder must survive: the history gives up saving rather than clear the path for itself.
  EXPECT_TRUE(fs::is_directory(dir / "runs.cfg"));
  EXPECT_TRUE(said(g.tree.console, "o histórico de corridas não será salvo"));
  EXPECT_EQ(g.history().runs.size(), 1u) << "this program's runs are still listed";
}

TEST_F(RunHistoryTest, NewestFirstAndNoMoreThanFifty) {
  Game g;
  g.history().read_history_file(dir.string());
  // Scores 1 to 55 go in, each new one at the front. The five oldest drop out, which leaves 55
  // down to 6.
  for (int i = 1; i <= 55; ++i) g.history().add(run(i));
  ASSERT_EQ(g.history().runs.size(), RunHistory::MAX_RUNS);
  EXPECT_EQ(g.history().runs.front().score, 55);
  EXPECT_EQ(g.history().runs.back().score, 6);
  Game again;
  again.history().read_history_file(dir.string());
  EXPECT_EQ(again.history().runs, g.history().runs);
  // A hand-made file longer than the list is read to its first fifty.
  std::string text;
  for (int i = 0; i < 60; ++i) text += "[run_" + std::to_string(i + 1) + "]\n" + GOOD_ENTRY + "\n";
  write(text);
  Game long_file;
  long_file.history().read_history_file(dir.string());
  EXPECT_EQ(long_file.history().runs.size(), RunHistory::MAX_RUNS);
}

// A real run's end: the summary holds what the run did, the death screen and the history show it.
TEST_F(RunHistoryTest, AScriptedDeathLeavesItsSummaryOnTheDeathScreenAndInTheFile) {
  // Uses a bare tree instead of Game, because start_game() sets up the globals itself, the history
  // among them.
  td::SceneTree tree;
  tree.console.capture = true;
  tree.console.echo = false;
  tree.rng.fixed_seed = 77;
  trapdoor::GameOptions options;
  options.seed = 77;
  options.level = 2;
  options.character = "Fish";
  options.data_dir = dir.string();
  trapdoor::start_game(tree, options);
  // As the program's recorder names it once the run's file is open.
  tree.recording_path = (dir / "replays" / "20270105-101010-003.replay").string();
  MapGenerator& map = *globals(tree).map_generator;
  auto frame = [&tree] { tree.frame(td::SceneTree::PHYSICS_DT); };
  // 120 physics steps come to about two seconds of play, the time the summary is checked against
  // below.
  for (int i = 0; i < 120; ++i) frame();
  PlayerCharacter* p = map.player.get();
  ASSERT_NE(p, nullptr);
  int killed = 0;
  for (auto& r : map.enemy_references) {
    auto* e = dynamic_cast<Enemy*>(r.get());
    // Passes over references that are empty or no enemy, and enemies without a parent, which are
    // not in the tree. It also stops the killing at three.
    if (!e || killed == 3 || dynamic_cast<const td::Node*>(e)->get_parent() == nullptr) continue;
    if (e->name.find("Boss") != std::string::npos) continue;
    e->death();
    ++killed;
  }
  // The summary's kill count is compared with this same number, so a level with too few enemies
  // has to fail here.
  ASSERT_EQ(killed, 3);
  frame();
  // Written after the kills and one more frame, so these values replace whatever the run had
  // gathered by then.
  p->score = 321;
  p->amount_of_coins = 14;
  // With the last life and no health left, the coming frames lead to the end of the run and not to
  // another life.
  p->amount_of_lives = 1;
  p->current_health = 0;
  // Taken before the wait for the death screen, which makes it a lower bound for the time in the
  // summary.
  const double played = map.run_time_played;
  // Stops at the first frame that has a summary; the cap of 600 keeps a run that never ends from
  // hanging the test.
  for (int i = 0; i < 600 && !run_history(tree)->last_run; ++i) frame();
  const std::optional<RunSummary>& last = run_history(tree)->last_run;
  ASSERT_TRUE(last.has_value()) << "the death screen's fade took the summary";
  EXPECT_EQ(last->character, "Fish");
  EXPECT_EQ(last->level, 2);
  EXPECT_EQ(last->ended, "died");
  EXPECT_EQ(last->score, 321);
  EXPECT_EQ(last->coins, 14);
  EXPECT_EQ(last->kills, 3);
  EXPECT_EQ(last->seed, 77u);
  EXPECT_GE(last->time, played);
  EXPECT_NEAR(last->time, 2.0, 1.0) << "the player's unpaused time, about the 120 frames played";
  EXPECT_FALSE(last->date.empty());
  // The recording path is a full one, but the summary keeps the file name alone.
  EXPECT_EQ(last->replay, "20270105-101010-003.replay") << "the summary names the run's replay in replays/";
  frame();
  auto* menu = p->get_node_as<DeathMenu>("DeathMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->get_node_as<td::Label>("Layer/Title/Summary1")->text, "Fish - Lab Catacombs 2");
  EXPECT_EQ(menu->get_node_as<td::Label>("Layer/Title/Summary2")->text,
            "time " + time_text(last->time) + "   kills 3   coins 14   score 321");
  EXPECT_EQ(menu->get_node_as<td::Label>("Layer/Title/Summary3")->text, "seed " + seed_code(77));
  // Reads the folder that was given as data_dir, so the run must have reached the file as well as
  // the screen.
  Game reader;
  reader.history().read_history_file(dir.string());
  ASSERT_EQ(reader.history().runs.size(), 1u);
  EXPECT_EQ(reader.history().runs[0], *last);
}

TEST(RunSummaryText, TimesAndHowFar) {
  EXPECT_EQ(time_text(0), "0:00");
  // Seconds are cut, not rounded: 59.9 does not become 1:00.
  EXPECT_EQ(time_text(59.9), "0:59");
  EXPECT_EQ(time_text(247), "4:07");
  // 3729 is 3600 + 2 * 60 + 9. Once there are hours, the minutes get two digits as well.
  EXPECT_EQ(time_text(3729), "1:02:09");
  RunSummary r;
  r.level = 6;
  r.ended = "died";
  EXPECT_EQ(how_far_text(r), "Laboratory 2");
  r.level = 60;
  EXPECT_EQ(how_far_text(r), "Depths");
  r.ended = "won";
  r.boss = "Giant Piranha";
  // A won run names the boss it beat, though its level is still 60.
  EXPECT_EQ(how_far_text(r), "beat Giant Piranha");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(RunHistoryTest, AContinuedRunCountsTheKillsAndTimeItHadWhenSaved) {
  // Both starts share the test's folder, which is how the second finds the save of the first. The
  // tree goes out by pointer, so it stays in place after the game is built in it.
  auto start = [this](bool continued) {
    auto tree = std::make_unique<td::SceneTree>();
    tree->console.capture = true;
    tree->console.echo = false;
    trapdoor::GameOptions options;
    options.seed = 5;
    tree->rng.fixed_seed = 5;
    options.data_dir = dir.string();
    // No level is set when continuing, so the level 3 checked below can only come from the save.
    if (continued) options.continue_saved_run = true;
    else options.level = 3;
    trapdoor::start_game(*tree, options);
    tree->frame(td::SceneTree::PHYSICS_DT);
    return tree;
  };
  {
    auto first = start(false);
    MapGenerator& map = *globals(*first).map_generator;
    // Set by hand to values that one frame of play could not reach, so finding them again proves
    // they were saved.
    map.run_kills = 41;
    map.run_time_played = 612.5;
    globals(*first).game_saver->save_game();
  }
  auto second = start(true);
  const MapGenerator& map = *globals(*second).map_generator;
  ASSERT_EQ(map.current_level, 3);
  EXPECT_EQ(map.run_kills, 41);
  // The margin allows for the frame that start() runs after loading.
  EXPECT_NEAR(map.run_time_played, 612.5, 0.1);
}

}  // namespace
}  // namespace game
