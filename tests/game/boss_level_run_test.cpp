// End to end: the real start of the program on level 4, each of its two bosses drawn by a fixed
// seed. The test autopilot wakes the boss, beats it, takes the key (answering the chest's choice
// if it walks into it) and leaves by the door; the boss's unlock condition goes with the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio_backend.hpp"
#include "engine/scene_tree.hpp"
#include "game/enemies/bosses/boss.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "support/level_autopilot.hpp"

namespace {

// Plays two seeded games from start to level change and checks what the run leaves behind. Each
// case pairs a boss name with the seed expected to draw it, and gets its own scene tree. Flags
// gathered frame by frame record passing states, while the audio history and console text are read
// once at the end.
struct BossRun {
  const char* boss;
  uint64_t seed;
};

// Matches the full stream path exactly. Without a recording backend the count is 0, so the checks
// for one play fail instead of crashing.
size_t times_played(const td::SceneTree& tree, const std::string& stream) {
  auto* rec = dynamic_cast<td::RecordingAudioBackend*>(tree.audio.get());
  if (!rec) return 0;
  return static_cast<size_t>(std::count_if(rec->history.begin(), rec->history.end(),
                                           [&](const auto& p) { return p.stream == stream; }));
}

TEST(BossLevelRun, TheAutopilotBeatsEachLevelFourBossTakesTheKeyAndLeavesByTheDoor) {
  for (const BossRun& c : {BossRun{"FailedExperiment", 1}, BossRun{"DisembodiedSoul", 9}}) {
    SCOPED_TRACE(c.boss);
    td::SceneTree tree;
    tree.console.capture = true;
    tree.console.echo = false;
    tree.rng.fixed_seed = c.seed;
    trapdoor::GameOptions options;
    options.seed = c.seed;
    options.level = 4;
    trapdoor::start_game(tree, options);
    game::autopilot::Settings pilot;
    pilot.choose_power_ups = true;
    tree.root()->make_child<game::autopilot::LevelAutopilot>(pilot);
    game::MapGenerator& map = *game::globals(tree).map_generator;
    // One frame has to run before the map's enemy lists and player are read below.
    tree.frame(td::SceneTree::PHYSICS_DT);
    ASSERT_FALSE(map.placed_enemies.empty());
    ASSERT_EQ(map.placed_enemies.back().kind, c.boss) << "the seed draws this boss";
    game::PlayerCharacter* player = map.player.get();
    ASSERT_NE(player, nullptr);
    // The boss is taken to be last in both lists; a different type casts to null and stops the
    // test at the next line.
    td::Ref<game::Boss> boss(dynamic_cast<game::Boss*>(map.enemy_references.back().get()));
    ASSERT_NE(boss.get(), nullptr);
    bool woke = false, had_key = false;
    // At most 14400 frames, four minutes of game time at 60 a second; running out leaves the level
    // at 4, which fails the first check below.
    for (int f = 0; f < 60 * 60 * 4 && map.current_level == 4; ++f) {
      tree.frame(td::SceneTree::PHYSICS_DT);
      // Latched, because the reference turns null once the boss is gone.
      if (const game::Boss* b = boss.get()) woke = woke || b->is_active;
      if (game::PlayerCharacter* p = map.player.get()) had_key = had_key || p->has_key;
    }
    EXPECT_EQ(map.current_level, 5) << "left level 4 by its door";
    EXPECT_TRUE(woke);
    EXPECT_EQ(boss.get(), nullptr) << "beaten";
    EXPECT_TRUE(had_key);
    EXPECT_EQ(times_played(tree, "Sounds/EnterBossIntro.wav"), 1u);
    EXPECT_EQ(times_played(tree, "Sounds/BossDeath.wav"), 1u);
    EXPECT_EQ(times_played(tree, "Music/BossMusic1.wav"), 1u);
    ASSERT_NE(map.player.get(), nullptr);
    EXPECT_EQ(map.player->unlockable_character_condition, c.boss);
    // rfind from position 0 matches only at the start of the line, so 0 means the line begins with
    // this message.
    for (const std::string& line : tree.console.texts())
      EXPECT_NE(line.rfind("o chefe deste nivel ainda não existe", 0), 0u) << "the key came from the boss";
  }
}

}  // namespace
