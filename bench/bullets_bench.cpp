// Cost of the collision world in the shape of a real fight: a 32 x 32 cave of 64-pixel cells
// (border walls and inner walls), one player sliding about, and N shots (radius-3 areas flying at
// 130 px/s) that start again elsewhere as soon as they touch a wall or the player.
//   BM_BulletsTick/N: one whole tick of the tree (movement of every shot, the player's slide,
//                     overlap update and reports, the frame's other passes).
//   BM_BulletsStep/N: the collision world's part alone (the overlap update after moving).
//   BM_BulletsLimit/N: the reference, a plain loop over arrays doing the same work for the same
//                     cave, radii, speed and respawn rule: move every shot, test its circle
//                     against the wall cells and the player's circle, respawn what touches, and
//                     slide the player. What the tick costs above it is the engine's overhead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/area.hpp"
#include "engine/kinematic_body.hpp"
#include "engine/physics_world.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tile_map.hpp"

namespace {

constexpr int CAVE = 32;
constexpr double CELL = 64.0;
constexpr double SHOT_SPEED = 130.0;
constexpr uint32_t WALLS = 1, PLAYER = 2, SHOTS = 8;

struct Cave {
  std::vector<td::Vec2> floor;  // centres of open cells, where shots start
};

// Border walls, pillars of 2 x 2 on a 6-cell lattice and two long inner walls with gaps.
void build_cave(td::TileMap& m, Cave& cave) {
  m.set_tile_solid(0, true);
  m.resize(CAVE, CAVE);
  for (int y = 0; y < CAVE; ++y)
    for (int x = 0; x < CAVE; ++x) {
      bool border = x == 0 || y == 0 || x == CAVE - 1 || y == CAVE - 1;
      bool pillar = (x % 6 == 3 || x % 6 == 4) && (y % 6 == 3 || y % 6 == 4);
      bool wall_a = y == 10 && x > 4 && x < 27 && x % 9 != 0;
      bool wall_b = x == 21 && y > 12 && y < 28 && y % 7 != 0;
      bool solid = border || pillar || wall_a || wall_b;
      m.set_cell(x, y, solid ? 0 : 1);
      if (!solid) cave.floor.push_back({x * CELL + CELL / 2, y * CELL + CELL / 2});
    }
}

class Shot : public td::Area2D {
 public:
  Shot(const Cave& c, td::Rng& r) : Area2D("Shot"), cave(c), rng(r) {
    shape = td::Shape2D::circle(3);
    collision_layer = SHOTS;
    collision_mask = WALLS | PLAYER;
    respawn();
    body_entered.connect([this](td::Node*) {
      ++hits;
      respawn();
    });
  }
  void respawn() {
    position = cave.floor[static_cast<size_t>(rng.randi_mod(static_cast<int64_t>(cave.floor.size())))];
    double a = rng.randf_range(0, td::TAU);
    heading = td::Vec2::from_angle(a);
    reset_physics_sweep();
  }
  void fly(double dt) { position += heading * (SHOT_SPEED * dt); }
  void _physics_process(double dt) override { fly(dt); }

  const Cave& cave;
  td::Rng& rng;
  td::Vec2 heading;
  static inline uint64_t hits = 0;
};

class Runner : public td::KinematicBody2D {
 public:
  Runner() : KinematicBody2D("PlayerCharacter") {
    shape = td::Shape2D::circle(8);
    collision_layer = PLAYER;
    collision_mask = WALLS;
  }
  // Runs in a slowly turning direction, so it spends much of its time sliding along walls.
  void run(double dt) {
    angle += 0.7 * dt;
    move_and_slide(td::Vec2::from_angle(angle) * 160.0);
  }
  void _physics_process(double dt) override { run(dt); }
  double angle = 0.3;
};

struct Fight {
  td::SceneTree tree;
  Cave cave;
  std::vector<Shot*> shots;
  Runner* player = nullptr;

  explicit Fight(int n) {
    tree.console.capture = false;
    tree.console.echo = false;
    tree.rng.seed(2024);
    auto* map = tree.root()->make_child<td::TileMap>("TileLayer");
    build_cave(*map, cave);
    player = tree.root()->make_child<Runner>();
    player->position = {CAVE * CELL / 2 + 32, CAVE * CELL / 2 + 32};
    auto* layer = tree.root()->make_child<td::Node2D>("EntityLayer");
    for (int i = 0; i < n; ++i) shots.push_back(layer->add(std::make_unique<Shot>(cave, tree.rng)));
    for (int i = 0; i < 30; ++i) tree.frame(td::SceneTree::PHYSICS_DT);  // settle into a steady state
  }
};

// The Time column is the time of one tick; per_shot is that time shared out among the shots.
void per_tick_counters(benchmark::State& state, size_t shots) {
  state.counters["per_shot"] = benchmark::Counter(static_cast<double>(state.iterations() * shots),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BulletsTick(benchmark::State& state) {
  Fight f(static_cast<int>(state.range(0)));
  uint64_t hits_before = Shot::hits;
  for (auto _ : state) f.tree.frame(td::SceneTree::PHYSICS_DT);
  per_tick_counters(state, f.shots.size());
  state.counters["hits_per_tick"] = static_cast<double>(Shot::hits - hits_before) / static_cast<double>(state.iterations());
}
// The machine is shared while we measure: with --benchmark_repetitions, the fastest run is the
// least disturbed one.
double fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_BulletsTick)->Arg(250)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_BulletsStep(benchmark::State& state) {
  Fight f(static_cast<int>(state.range(0)));
  const double dt = td::SceneTree::PHYSICS_DT;
  for (auto _ : state) {
    state.PauseTiming();
    ++f.tree.physics_tick_count;
    for (Shot* s : f.shots) s->fly(dt);
    f.player->run(dt);
    state.ResumeTiming();
    f.tree.physics->step(f.tree, dt);
  }
  per_tick_counters(state, f.shots.size());
}
BENCHMARK(BM_BulletsStep)->Arg(250)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// The same fight with no engine: positions and headings in arrays, the cave as a grid of flags.
// The player slides by moving along each axis in turn and refusing the step that enters a wall.
struct PlainFight {
  std::vector<uint8_t> solid;  // CAVE x CAVE
  Cave cave;
  td::Rng rng;
  std::vector<double> x, y, dx, dy;
  double px = CAVE * CELL / 2 + 32, py = CAVE * CELL / 2 + 32, angle = 0.3;
  uint64_t hits = 0;

  explicit PlainFight(int n) {
    td::TileMap m("TileLayer");
    build_cave(m, cave);
    solid.resize(CAVE * CAVE);
    for (int cy = 0; cy < CAVE; ++cy)
      for (int cx = 0; cx < CAVE; ++cx) solid[static_cast<size_t>(cy * CAVE + cx)] = m.get_cell(cx, cy) == 0;
    rng.seed(2024);
    x.resize(static_cast<size_t>(n));
    y.resize(x.size());
    dx.resize(x.size());
    dy.resize(x.size());
    for (size_t i = 0; i < x.size(); ++i) respawn(i);
    for (int i = 0; i < 30; ++i) tick(td::SceneTree::PHYSICS_DT);
  }
  void respawn(size_t i) {
    const td::Vec2 at = cave.floor[static_cast<size_t>(rng.randi_mod(static_cast<int64_t>(cave.floor.size())))];
    const td::Vec2 h = td::Vec2::from_angle(rng.randf_range(0, td::TAU));
    x[i] = at.x;
    y[i] = at.y;
    dx[i] = h.x;
    dy[i] = h.y;
  }
  bool wall(int cx, int cy) const {
    return cx < 0 || cy < 0 || cx >= CAVE || cy >= CAVE || solid[static_cast<size_t>(cy * CAVE + cx)] != 0;
  }
  // A circle touches a wall when a solid cell lies within r of its centre.
  bool circle_in_wall(double cx, double cy, double r) const {
    const int x0 = static_cast<int>(std::floor((cx - r) / CELL)), x1 = static_cast<int>(std::floor((cx + r) / CELL));
    const int y0 = static_cast<int>(std::floor((cy - r) / CELL)), y1 = static_cast<int>(std::floor((cy + r) / CELL));
    for (int ty = y0; ty <= y1; ++ty)
      for (int tx = x0; tx <= x1; ++tx) {
        if (!wall(tx, ty)) continue;
        const double nx = std::clamp(cx, tx * CELL, (tx + 1) * CELL), ny = std::clamp(cy, ty * CELL, (ty + 1) * CELL);
        if ((nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) < r * r) return true;
      }
    return false;
  }
  void tick(double dt) {
    const double step = SHOT_SPEED * dt, touch = (3.0 + 8.0) * (3.0 + 8.0);
    for (size_t i = 0; i < x.size(); ++i) {
      x[i] += dx[i] * step;
      y[i] += dy[i] * step;
      const double ox = x[i] - px, oy = y[i] - py;
      if (circle_in_wall(x[i], y[i], 3.0) || ox * ox + oy * oy < touch) {
        ++hits;
        respawn(i);
      }
    }
    angle += 0.7 * dt;
    const td::Vec2 v = td::Vec2::from_angle(angle) * (160.0 * dt);
    if (!circle_in_wall(px + v.x, py, 8.0)) px += v.x;
    if (!circle_in_wall(px, py + v.y, 8.0)) py += v.y;
  }
};

void BM_BulletsLimit(benchmark::State& state) {
  PlainFight f(static_cast<int>(state.range(0)));
  const uint64_t hits_before = f.hits;
  for (auto _ : state) {
    f.tick(td::SceneTree::PHYSICS_DT);
    benchmark::DoNotOptimize(f.x.data());
  }
  per_tick_counters(state, f.x.size());
  state.counters["hits_per_tick"] = static_cast<double>(f.hits - hits_before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BulletsLimit)->Arg(250)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
