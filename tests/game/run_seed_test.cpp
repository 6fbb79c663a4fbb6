// A run's base seed: every run of the program starts its levels from it, the first run as a later one.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/input.hpp"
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

TEST(RunSeed, ACodeTypedOnTheSelectionScreenGivesTheFirstLevelOfTheSameSeedOnTheCommandLine) {
  for (uint64_t seed : {4242u, 7u}) {
    Program given(seed);
    const LevelPrint wanted = print_of(given.map());

    Program typed(std::nullopt);  // a run of its own first, from a random seed
    typed.step(60);
    CharacterSelectionScreen& s = typed.to_selection();
    auto key = [&typed](const char* action) {
      typed.tree.input.action_press(action);
      typed.step(1);
      typed.tree.input.action_release(action);
      typed.step(1);
    };
    key("enter");
    ASSERT_TRUE(s.editing_seed);
    // Lower case, and letters that are the screen's keys elsewhere (K goes back, J fires): while the
    // field takes the keys they are only text.
    std::string code = seed_code(seed);
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    typed.tree.input.push(td::InputEvent::text("kj\b\b" + code));
    typed.tree.input.action_press("special");
    typed.step(1);
    typed.tree.input.action_release("special");
    ASSERT_NE(typed.tree.find_node("CharacterSelectionScreen"), nullptr) << "typing stayed on the screen";
    EXPECT_EQ(s.chosen_seed(), seed);
    key("enter");
    EXPECT_FALSE(s.editing_seed);
    typed.play(s);
    EXPECT_EQ(typed.map().run_seed, seed);
    EXPECT_EQ(print_of(typed.map()), wanted) << "seed " << seed;
  }
}

TEST(RunSeed, AnEmptyOrUnreadableFieldPlaysARandomSeed) {
  Program p(std::nullopt);
  CharacterSelectionScreen& s = p.to_selection();
  EXPECT_EQ(s.chosen_seed(), std::nullopt);
  s.typed_seed = "UUU";  // no code: nothing the field takes, should it come in by another way
  EXPECT_EQ(s.chosen_seed(), std::nullopt);
  s.typed_seed.clear();
  p.play(s);
  EXPECT_LE(p.map().run_seed, RANDOM_RUN_SEED_MASK);
}

}  // namespace
}  // namespace game
