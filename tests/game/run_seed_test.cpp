// A run's base seed: every run of the program starts its levels from it, the first run as a later one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene_tree.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/data/seed_code.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/menus/character_selection_screen.hpp"
#include "game/menus/screen_flow.hpp"

namespace game {
namespace {

// What a level is made of: the carved grid, where each enemy stands and the drop distances.
struct LevelPrint {
  int map_seed = -1;
  std::string grid;
  std::vector<std::string> enemies;
  int to_heart = 0, to_powerup = 0, to_key = 0;
  bool operator==(const LevelPrint&) const = default;
};

LevelPrint print_of(const MapGenerator& m) {
  LevelPrint p;
  p.map_seed = m.map_seed;
  for (const auto& column : m.grid)
    for (int c : column) p.grid += static_cast<char>('0' + c);
  for (const PlacedEnemy& e : m.placed_enemies)
    p.enemies.push_back(e.kind + "@" + std::to_string(e.cell.x) + "," + std::to_string(e.cell.y));
  p.to_heart = m.number_of_enemies_left_to_drop_heart_pickup;
  p.to_powerup = m.number_of_enemies_left_to_drop_powerup;
  p.to_key = m.number_of_enemies_left_to_drop_key;
  return p;
}

struct Program {
  td::SceneTree tree;
  explicit Program(std::optional<uint64_t> seed, int level = 1) {
    tree.console.capture = true;
    tree.console.echo = false;
    trapdoor::GameOptions options;
    options.seed = seed;
    if (seed) tree.rng.fixed_seed = *seed;  // as main() does with --seed
    options.level = level;
    trapdoor::start_game(tree, options);
  }
  MapGenerator& map() { return *globals(tree).map_generator; }
  void step(int n) {
    for (int i = 0; i < n; ++i) tree.frame(td::SceneTree::PHYSICS_DT);
  }
  // Ends the run as the tally does and starts the next one with Play on the selection screen.
  CharacterSelectionScreen& to_selection() {
    if (td::Node* world = tree.find_node("GameWorld")) world->queue_free();
    map().destroy_map();
    open_screen(tree, "Scenes/CharacterSelectionScreen");
    step(2);
    auto* s = dynamic_cast<CharacterSelectionScreen*>(tree.find_node("CharacterSelectionScreen"));
    EXPECT_NE(s, nullptr);
    return *s;
  }
  void play(CharacterSelectionScreen& s) {
    s._on_PlayButton_released();
    step(1);
  }
};

TEST(RunSeed, ALaterRunOfTheProgramGetsTheFirstRunsLevelFromTheSameSeed) {
  for (uint64_t seed : {9u, 31u}) {
    Program p(seed);
    const LevelPrint first = print_of(p.map());
    EXPECT_EQ(p.map().run_seed, seed);
    p.step(400);  // the level's enemies draw as they wander
    p.play(p.to_selection());
    EXPECT_EQ(p.map().run_seed, seed);
    EXPECT_EQ(print_of(p.map()), first) << "seed " << seed;
    // And a third, after the generator has moved on again.
    p.step(200);
    p.play(p.to_selection());
    EXPECT_EQ(print_of(p.map()), first) << "seed " << seed;
  }
}

TEST(RunSeed, WithoutASeedEachRunDrawsItsOwnAndItsLevelsFollowFromIt) {
  Program p(std::nullopt);
  const uint64_t drawn = p.map().run_seed;
  EXPECT_LE(drawn, RANDOM_RUN_SEED_MASK) << "a drawn seed fits the shortest code";
  const LevelPrint first = print_of(p.map());
  Program q(drawn);
  EXPECT_EQ(print_of(q.map()), first) << "the drawn seed, given back, makes the same level";
}

}  // namespace
}  // namespace game
