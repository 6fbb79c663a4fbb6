// Writes an input script that plays a run from level 1 up to a given level by keys alone, for
// end-to-end runs of the real program. The run is played here first, in-process, by the test
// autopilot with nothing to keep the player alive, so the script is made for the game as it is
// built today and the program, given the same seed and character, plays exactly the same run.
//
//   level_script SEED CHARACTER LEVEL > run.script
// Exit 1 (and why on stderr) if the autopilot does not reach LEVEL.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/scene_tree.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "support/level_autopilot.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: level_script SEED CHARACTER LEVEL\n");
    return 2;
  }
  const uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  const int target = std::atoi(argv[3]);
  td::SceneTree tree;
  tree.console.capture = true;
  tree.console.echo = false;
  tree.rng.fixed_seed = seed;
  trapdoor::GameOptions options;
  options.seed = seed;
  options.level = 1;
  options.character = argv[2];
  trapdoor::start_game(tree, options);
  game::autopilot::Settings keys;
  keys.keys_only = true;
  keys.make_player_hard_to_kill = false;
  auto* pilot = tree.root()->make_child<game::autopilot::LevelAutopilot>(keys);
  game::MapGenerator& map = *game::globals(tree).map_generator;
  constexpr uint64_t FRAME_BUDGET = 60 * 60 * 6;
  while (map.current_level < target && tree.frame_count < FRAME_BUDGET) tree.frame(td::SceneTree::PHYSICS_DT);
  if (map.current_level < target) {
    std::fprintf(stderr, "level_script: the autopilot reached only level %d in %llu frames\n", map.current_level,
                 static_cast<unsigned long long>(tree.frame_count));
    return 1;
  }
  std::printf("# seed %llu, %s, level 1 to %d; level %d begins on frame %llu\n",
              static_cast<unsigned long long>(seed), argv[2], target, target,
              static_cast<unsigned long long>(tree.frame_count));
  for (const auto& k : pilot->key_presses) {
    if (k.frame > tree.frame_count) break;
    std::printf("%llu %s %s\n", static_cast<unsigned long long>(k.frame), k.pressed ? "press" : "release",
                k.action.c_str());
  }
  return 0;
}
