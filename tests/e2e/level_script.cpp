// Writes an input script that plays a run from level 1 up to a given level by keys alone, for
// end-to-end runs of the real program. The run is played here first, in-process, by the test
// autopilot with nothing to keep the player alive, so the script is made for the game as it is
// built today and the program, given the same seed and character, plays exactly the same run.
//
//   level_script SEED CHARACTER LEVEL [power-up] > run.script
// With "power-up", the run is in test mode and the script first opens a power-up offer (the test
// key) and takes its right-hand choice by keys, then plays on. Exit 1 (and why on stderr) if the
// autopilot does not reach LEVEL.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene_tree.hpp"
#include "game/game_entry.hpp"
#include "game/game_options.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "support/level_autopilot.hpp"

namespace {

// The keys that open an offer and take a power-up, before the autopilot plays.
const std::vector<game::autopilot::KeyPress> CHOOSE_A_POWER_UP = {
    {2, "ui_focus_next", true}, {3, "ui_focus_next", false}, {60, "ui_right", true},
    {61, "ui_right", false},    {62, "attack", true},        {63, "attack", false},
    // And the special, free in test mode: coins for Coinlike, so the run has some to keep.
    {130, "special", true},     {131, "special", false},
};
// The choice is made and the pause after it over well before this frame.
constexpr uint64_t AUTOPILOT_FROM_FRAME = 150;  // after the special too

}  // namespace

int main(int argc, char** argv) {
  const bool with_power_up = argc == 5 && std::string(argv[4]) == "power-up";
  if (argc != 4 && !with_power_up) {
    std::fprintf(stderr, "usage: level_script SEED CHARACTER LEVEL [power-up]\n");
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
  options.test_mode = with_power_up;
  trapdoor::start_game(tree, options);
  game::MapGenerator& map = *game::globals(tree).map_generator;
  std::vector<game::autopilot::KeyPress> prefix;
  if (with_power_up) {
    prefix = CHOOSE_A_POWER_UP;
    // Each press joins the input before the frame it is written for, as the program's script does.
    for (const auto& k : prefix) {
      while (tree.frame_count + 1 < k.frame) tree.frame(td::SceneTree::PHYSICS_DT);
      if (k.pressed) tree.input.action_press(k.action);
      else tree.input.action_release(k.action);
    }
    while (tree.frame_count + 1 < AUTOPILOT_FROM_FRAME) tree.frame(td::SceneTree::PHYSICS_DT);
    if (map.player.get() == nullptr || map.player->collected_power_ups.empty()) {
      std::fprintf(stderr, "level_script: the keys took no power-up\n");
      return 1;
    }
  }
  game::autopilot::Settings keys;
  keys.keys_only = true;
  keys.make_player_hard_to_kill = false;
  auto* pilot = tree.root()->make_child<game::autopilot::LevelAutopilot>(keys);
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
  if (with_power_up)
    std::printf("# test mode: the test key opens an offer, the right-hand power-up is taken, then the special\n");
  for (const auto& k : prefix)
    std::printf("%llu %s %s\n", static_cast<unsigned long long>(k.frame), k.pressed ? "press" : "release",
                k.action.c_str());
  for (const auto& k : pilot->key_presses) {
    if (k.frame > tree.frame_count) break;
    std::printf("%llu %s %s\n", static_cast<unsigned long long>(k.frame), k.pressed ? "press" : "release",
                k.action.c_str());
  }
  return 0;
}
