// End to end: the real start of the program, then a small test autopilot plays from level 1 on.
// It proves the loop of levels (kill, key, door, next level), not the balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene_tree.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/enemies/bosses/boss.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/pause_manager.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "support/level_autopilot.hpp"

namespace {

struct Played {
  td::SceneTree tree;
  std::vector<int> levels;        // the level after every change, in order
  std::vector<uint64_t> frames;   // the frame of each change
  game::autopilot::LevelAutopilot* pilot = nullptr;
  explicit Played(uint64_t seed, bool master = false, std::optional<game::autopilot::Settings> pilot_settings = game::autopilot::Settings{}) {
    tree.console.capture = true;
    tree.console.echo = false;
    tree.rng.fixed_seed = seed;
    trapdoor::GameOptions options;
    options.seed = seed;
    options.level = 1;
    options.master_mode = master;
    trapdoor::start_game(tree, options);
    if (pilot_settings) pilot = tree.root()->make_child<game::autopilot::LevelAutopilot>(*pilot_settings);
  }
  game::MapGenerator& map() { return *game::globals(tree).map_generator; }
  // Every boss that woke, as "level: name", and those that were then beaten (freed on their own
  // level: a level's bosses die before its door opens).
  std::vector<std::string> bosses_woken, bosses_beaten;
  struct Watched {
    td::Ref<game::Boss> boss;
    std::string label;
    int level;
  };
  std::vector<Watched> watched;
  void watch_bosses() {
    for (auto& r : map().enemy_references) {
      auto* b = dynamic_cast<game::Boss*>(r.get());
      if (!b || !b->is_active) continue;
      const std::string label = std::to_string(map().current_level) + ": " + b->boss_name;
      if (std::none_of(watched.begin(), watched.end(), [b](const Watched& w) { return w.boss.get() == b; })) {
        watched.push_back({td::Ref<game::Boss>(b), label, map().current_level});
        bosses_woken.push_back(label);
      }
    }
    for (auto it = watched.begin(); it != watched.end();) {
      if (it->boss.get()) {
        ++it;
        continue;
      }
      if (it->level == map().current_level) bosses_beaten.push_back(it->label);
      it = watched.erase(it);
    }
  }
  void frame() {
    tree.frame(td::SceneTree::PHYSICS_DT);
    watch_bosses();
  }
  void play_until_level(int level, uint64_t max_frames) {
    int last = map().current_level;
    levels.push_back(last);
    frames.push_back(0);
    for (uint64_t f = 0; f < max_frames && map().current_level < level; ++f) {
      frame();
      if (map().current_level != last) {
        last = map().current_level;
        levels.push_back(last);
        frames.push_back(tree.frame_count);
      }
    }
  }
};

// About four minutes of play for four levels: far more than the autopilot needs.
constexpr uint64_t FRAME_BUDGET = 60 * 60 * 4;

// The boss drops its chest beside the key, so the pilot that takes the key also answers a choice.
game::autopilot::Settings choosing_pilot() {
  game::autopilot::Settings s;
  s.choose_power_ups = true;
  return s;
}

TEST(LevelRun, AutopilotPlaysFromLevelOneToLevelFive) {
  Played run(7, false, choosing_pilot());
  run.play_until_level(5, FRAME_BUDGET);
  ASSERT_EQ(run.levels, (std::vector<int>{1, 2, 3, 4, 5})) << "reached only level " << run.map().current_level;

  // Every level change in order: the door's teardown, then the new level's seed and key lines.
  const std::vector<std::string> lines = run.tree.console.texts();
  std::vector<size_t> seed_lines;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("a seed usada para gerar o mapa atual é ", 0) == 0) seed_lines.push_back(i);
  ASSERT_EQ(seed_lines.size(), 5u) << "one generation per level";
  for (size_t k = 1; k < seed_lines.size(); ++k) {
    bool key_line_before = false;
    for (size_t i = seed_lines[k - 1]; i < seed_lines[k]; ++i)
      if (lines[i].rfind("vai dropar a key daqui a ", 0) == 0) key_line_before = true;
    EXPECT_TRUE(key_line_before) << "level " << k + 1 << " drew its key counter before its seed";
  }
  // Level 4's key came from its boss, not from an ordinary kill.
  for (const std::string& line : lines) EXPECT_NE(line.rfind("o chefe deste nivel ainda não existe", 0), 0u) << line;
}

// Through the three worlds, each with its own enemies, to the level-12
// door, whose victory ends the run: the tally counts the coins into the bank, then the main menu.
TEST(LevelRun, AutopilotWinsTheRunAndTheTallyLeadsBackToTheMainMenu) {
  // Eleven levels cross many drops: a chest walked over on the way opens a choice, which the pilot
  // answers by keys (the choice reads key presses) instead of standing before it for good.
  game::autopilot::Settings pilot;
  pilot.choose_power_ups = true;
  pilot.keys_only = true;
  Played run(3, false, pilot);
  run.play_until_level(12, FRAME_BUDGET * 4);
  ASSERT_EQ(run.map().current_level, 12);
  // The coins the player holds when the run ends (level 12 may still bring some). The last
  // level's two-part boss is a long fight for a pilot that only aims and shoots.
  int coins = -1;
  for (uint64_t f = 0; f < FRAME_BUDGET * 2 && !run.tree.find_node("CoinEarnerScene"); ++f) {
    if (const game::PlayerCharacter* p = run.map().player.get()) coins = p->amount_of_coins;
    run.frame();
  }
  ASSERT_NE(run.tree.find_node("CoinEarnerScene"), nullptr);
  // Every boss on the way was fought and beaten, the last one in its two parts, the skull last.
  EXPECT_EQ(run.bosses_beaten, run.bosses_woken);
  ASSERT_EQ(run.bosses_beaten.size(), 4u) << ::testing::PrintToString(run.bosses_beaten);
  EXPECT_TRUE(run.bosses_beaten[0] == "4: Failed Experiment" || run.bosses_beaten[0] == "4: Disembodied Soul")
      << run.bosses_beaten[0];
  EXPECT_TRUE(run.bosses_beaten[1] == "8: Mecha Agent" || run.bosses_beaten[1] == "8: Head Scientist")
      << run.bosses_beaten[1];
  EXPECT_EQ(run.bosses_beaten[2], "12: Revived Fossil");
  EXPECT_EQ(run.bosses_beaten[3], "12: Fossil's Skull");
  EXPECT_EQ(run.tree.find_node("GameWorld"), nullptr);
  EXPECT_FALSE(game::globals(run.tree).pause_manager->any_flag_set());
  run.tree.frame(td::SceneTree::PHYSICS_DT);
  EXPECT_FALSE(run.tree.paused);
  for (uint64_t f = 0; f < 60 * 60 && !run.tree.find_node("MainMenu"); ++f) run.tree.frame(td::SceneTree::PHYSICS_DT);
  ASSERT_NE(run.tree.find_node("MainMenu"), nullptr);
  EXPECT_EQ(run.tree.find_node("CoinEarnerScene"), nullptr);
  const game::GameSaver& saver = *game::globals(run.tree).game_saver;
  EXPECT_EQ(saver.read_int("persistent", "coin_amount", -1), coins) << "the run's coins are banked";
  EXPECT_FALSE(saver.config.has_section("run_data"));
  EXPECT_EQ(run.map().player.get(), nullptr) << "no run goes on behind the menu";
}

// Presses a recorded list of keys back at their frames, as a person at the keyboard would, and
// keeps the player as hard to kill as the autopilot that recorded them did.
class KeyReplay : public td::Node {
 public:
  explicit KeyReplay(std::vector<game::autopilot::KeyPress> presses) : td::Node("KeyReplay"), presses_(std::move(presses)) {}
  void _process(double /*dt*/) override {
    td::SceneTree* tree = get_tree();
    if (game::PlayerCharacter* p = game::globals(*this).map_generator->player.get(); p && !p->is_dead) {
      p->current_health = p->max_health;
      p->is_invulnerable = true;
    }
    for (; next_ < presses_.size() && presses_[next_].frame == tree->frame_count + 1; ++next_) {
      if (presses_[next_].pressed) tree->input.action_press(presses_[next_].action);
      else tree->input.action_release(presses_[next_].action);
    }
  }

 private:
  std::vector<game::autopilot::KeyPress> presses_;
  size_t next_ = 0;
};

// Eight directions at full push and one fire key, each pressed once and released once: what a
// keyboard gives. Those presses alone, played back in a fresh run, leave the same levels at the
// same frames.
TEST(LevelRun, KeyboardPressesAloneCarryTheRunFromLevelOne) {
  game::autopilot::Settings keys;
  keys.keys_only = true;
  Played recorded(5, false, keys);
  recorded.play_until_level(4, FRAME_BUDGET);
  ASSERT_EQ(recorded.levels, (std::vector<int>{1, 2, 3, 4})) << "reached only level " << recorded.map().current_level;
  const std::vector<game::autopilot::KeyPress>& presses = recorded.pilot->key_presses;
  ASSERT_FALSE(presses.empty());
  std::map<std::string, bool> held;
  for (const game::autopilot::KeyPress& k : presses) {
    ASSERT_NE(held[k.action], k.pressed) << k.action << " sent twice in a row at frame " << k.frame;
    held[k.action] = k.pressed;
  }

  Played replayed(5, false, std::nullopt);
  replayed.tree.root()->make_child<KeyReplay>(presses);
  replayed.play_until_level(4, FRAME_BUDGET);
  EXPECT_EQ(replayed.levels, recorded.levels);
  EXPECT_EQ(replayed.frames, recorded.frames);
}

// A bonus level is loaded over a generated first level, never carved itself: the first level's
// enemies are freed and the bonus level takes the generator's place.
TEST(LevelRun, AStartOnABonusLevelLoadsItOverTheFirstLevel) {
  for (int level : {50, 60}) {
    SCOPED_TRACE(level);
    td::SceneTree tree;
    tree.console.capture = true;
    tree.console.echo = false;
    trapdoor::GameOptions options;
    options.level = level;
    trapdoor::start_game(tree, options);
    tree.frame(td::SceneTree::PHYSICS_DT);
    game::MapGenerator& map = *game::globals(tree).map_generator;
    EXPECT_EQ(map.current_level, level);
    EXPECT_TRUE(map.is_on_bonus_level);
    EXPECT_TRUE(map.enemy_references.empty());
    ASSERT_NE(map.bonus_level_reference.get(), nullptr);
    EXPECT_EQ(map.bonus_level_reference.get()->name, level == 50 ? "DesertLevel" : "DepthsLevel");
    EXPECT_TRUE(tree.console.contains("deleta o Slime")) << "the first level was torn down";
  }
}

TEST(LevelRun, TheMasterModeSwitchStartsAHarderRun) {
  Played run(7, true);
  EXPECT_TRUE(game::globals(run.tree).global_settings->is_on_master_mode);
  EXPECT_EQ(run.map().amount_of_enemies_on_level, 7);
  // Both drop distances were drawn for the run, in master mode: at least 3 + 2.
  EXPECT_GE(run.map().number_of_enemies_left_to_drop_heart_pickup, 5);
  EXPECT_GE(run.map().number_of_enemies_left_to_drop_powerup, 5);
}

TEST(LevelRun, TheSameSeedPlaysTheSameRun) {
  Played a(11), b(11);
  a.play_until_level(3, FRAME_BUDGET);
  b.play_until_level(3, FRAME_BUDGET);
  EXPECT_EQ(a.levels, b.levels);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.tree.console.texts(), b.tree.console.texts());
}

}  // namespace
