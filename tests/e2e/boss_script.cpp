// Writes an input script that walks into a level's boss fight by keys alone, for pictures of the
// real program: the test autopilot plays the level in-process first (nothing keeps the player
// alive), so the program, given the same seed, level and character, plays the same fight.
//
//   boss_script SEED CHARACTER LEVEL FRAMES > fight.script
// The script's first line names the boss and the frame on which it woke. Exit 1 (and why on
// stderr) if no boss wakes within FRAMES.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/scene_tree.hpp"
#include "game/enemies/bosses/boss.hpp"
#include "game/game_options.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "support/level_autopilot.hpp"
#include "support/script_writer.hpp"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: boss_script SEED CHARACTER LEVEL FRAMES\n");
    return 2;
  }
  const uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  const uint64_t frames = std::strtoull(argv[4], nullptr, 10);
  td::SceneTree tree;
  trapdoor::GameOptions options;
  options.seed = seed;
  options.level = std::atoi(argv[3]);
  options.character = argv[2];
  game::autopilot::start_quiet_game(tree, options);
  game::MapGenerator& map = *game::globals(tree).map_generator;
  auto* pilot = tree.root()->make_child<game::autopilot::LevelAutopilot>(game::autopilot::keys_only_settings());
  std::string boss;
  uint64_t woke = 0;
  while (tree.frame_count < frames) {
    tree.frame(td::SceneTree::PHYSICS_DT);
    for (const auto& r : map.enemy_references) {
      const auto* b = dynamic_cast<const game::Boss*>(r.get());
      if (b && b->is_active && woke == 0) {
        boss = b->name;
        woke = tree.frame_count;
      }
    }
  }
  if (woke == 0) {
    std::fprintf(stderr, "boss_script: no boss woke within %llu frames\n", static_cast<unsigned long long>(frames));
    return 1;
  }
  std::printf("# seed %llu, %s, level %d: %s wakes on frame %llu\n", static_cast<unsigned long long>(seed), argv[2],
              options.level.value_or(0), boss.c_str(), static_cast<unsigned long long>(woke));
  game::autopilot::print_key_presses(pilot->key_presses, tree.frame_count);
  return 0;
}
