#pragma once
// A headless game for behaviour tests: a tree with the seven global objects, a seeded generator,
// console lines captured (not echoed), and helpers to step frames and press actions.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/camera2d.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tile_map.hpp"
#include "engine/y_sort.hpp"
#include "game/game_world.hpp"
#include "game/globals/all_globals.hpp"
#include "game/global_objects.hpp"
#include "game/globals/globals.hpp"

namespace game::test {

struct Harness {
  td::SceneTree tree;

  explicit Harness(BuildSwitches switches = {}, uint64_t seed = 1) {
    tree.console.capture = true;
    tree.console.echo = false;
    tree.rng.seed(seed);
    // Makes every "seed from the clock" reproducible: the k-th one uses seed + k.
    tree.rng.fixed_seed = seed;
    create_global_objects(tree, switches);
  }

  Globals g() const { return globals(tree); }
  GlobalSettingsAndConstants& settings() const { return *g().global_settings; }
  PauseManager& pause() const { return *g().pause_manager; }
  MapGenerator& map() const { return *g().map_generator; }

  void step(int frames = 1, double dt = td::SceneTree::PHYSICS_DT) {
    for (int i = 0; i < frames; ++i) tree.frame(dt);
  }
  void press(std::string_view action) { tree.input.action_press(action); }
  void release(std::string_view action) { tree.input.action_release(action); }
  // Pressed for exactly one frame.
  void tap(std::string_view action) {
    press(action);
    step();
    release(action);
  }

  // A game world added now (not deferred), as a run would have it before generation.
  GameWorld& add_game_world() {
    auto* world = tree.root()->make_child<GameWorld>();
    return *world;
  }
  // Generates `level` in a fresh world the way a run start does.
  GameWorld& start_level(int level) {
    GameWorld& world = add_game_world();
    map().current_level = level;
    map().generate_map();
    return world;
  }

  bool printed(std::string_view line) const { return tree.console.contains(line); }
  size_t printed_count(std::string_view line) const { return tree.console.count(line); }
};

}  // namespace game::test
