// The camera's own frame in a crowded screen: N enemies standing on the floor cells nearest the
// player in a level-1 cave, each tested for a clear line through walls and the others every frame
// (the aim, the sight flags), then the follow, zoom and a running shake. Only the camera's update
// is timed, not the rest of the tree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/scene_tree.hpp"
#include "engine/y_sort.hpp"
#include "game/data/collision_layers.hpp"
#include "game/enemies/enemy.hpp"
#include "game/game_world.hpp"
#include "game/globals/all_globals.hpp"
#include "game/global_objects.hpp"
#include "game/globals/globals.hpp"
#include "game/camera/player_camera.hpp"
#include "game/player/player_character.hpp"

namespace {

class StandingEnemy : public game::Enemy {
 public:
  StandingEnemy() : game::Enemy("StandingEnemy") {
    shape = td::Shape2D::circle(7.0);
    collision_layer = game::layers::ENEMY;
    collision_mask = 0;
  }
};

void BM_CameraFrameWithCrowdOnScreen(benchmark::State& state) {
  td::SceneTree tree;
  tree.console.capture = false;
  tree.console.echo = false;
  tree.rng.fixed_seed = 5;
  game::create_global_objects(tree, {});
  auto* world = tree.root()->make_child<game::GameWorld>();
  game::MapGenerator& map = *game::globals(tree).map_generator;
  map.current_level = 1;
  map.generate_map();
  for (auto& r : map.enemy_references)
    if (td::Node* e = r.get()) e->queue_free();
  map.enemy_references.clear();
  tree.frame(td::SceneTree::PHYSICS_DT);

  // The crowd takes the floor cells nearest the player (up to nine in a cell).
  const td::Vec2 at = map.player->global_position();
  std::vector<td::Vec2i> cells;
  for (int x = 0; x < game::MapGenerator::GRID_SIZE; ++x)
    for (int y = 0; y < game::MapGenerator::GRID_SIZE; ++y)
      if (map.grid[static_cast<size_t>(x)][static_cast<size_t>(y)] == game::MapGenerator::FLOOR) cells.push_back({x, y});
  std::stable_sort(cells.begin(), cells.end(), [&](td::Vec2i a, td::Vec2i b) {
    return game::MapGenerator::cell_center(a).distance_squared_to(at) <
           game::MapGenerator::cell_center(b).distance_squared_to(at);
  });
  const auto n = static_cast<size_t>(state.range(0));
  for (size_t i = 0; i < n && !cells.empty(); ++i) {
    // Nine to a cell on a 3 x 3 grid 16 pixels apart, the cells taken nearest first.
    auto* e = world->entity_layer->make_child<StandingEnemy>();
    const td::Vec2 offset{static_cast<double>(i % 3) * 16.0 - 16.0, static_cast<double>(i / 3 % 3) * 16.0 - 16.0};
    e->position = game::MapGenerator::cell_center(cells[i / 9 % cells.size()]) + offset;
  }
  tree.frame(td::SceneTree::PHYSICS_DT);
  tree.frame(td::SceneTree::PHYSICS_DT);
  auto* cam = dynamic_cast<game::PlayerCamera*>(world->camera.get());

  size_t listed = 0;
  for (auto _ : state) {
    cam->start_fire_screenshake();
    cam->_process(td::SceneTree::PHYSICS_DT);
    listed += cam->on_screen_enemies.size();
  }
  state.counters["on_screen"] = benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CameraFrameWithCrowdOnScreen)->Arg(10)->Arg(40)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace
