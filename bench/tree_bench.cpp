#include <benchmark/benchmark.h>

#include <vector>

#include "engine/camera2d.hpp"
#include "engine/draw_list_builder.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/y_sort.hpp"

using namespace td;

namespace {
// A plain object with an update, like a shot or a puff: the cost is the tree's, not the object's.
struct Churner : Node {
  int updates = 0;
  Churner() : Node("Churner") {}
  void _process(double) override { ++updates; }
};
}  // namespace

// One frame in which 10,000 objects are freed and 10,000 new ones arrive, all deferred, under
// one parent (the EntityLayer case), so removal from a long child list is what gets measured.
static void BM_TreeChurn(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SceneTree tree;
  Node* layer = tree.root()->make_child<Node>("EntityLayer");
  for (int i = 0; i < n; ++i) layer->make_child<Churner>();
  for (auto _ : state) {
    for (const auto& c : layer->get_children()) c->queue_free();
    for (int i = 0; i < n; ++i) layer->add_child_deferred(std::make_unique<Churner>());
    tree.frame(SceneTree::PHYSICS_DT);
    benchmark::DoNotOptimize(layer->get_child_count());
  }
  state.SetItemsProcessed(state.iterations() * n * 2);
}
BENCHMARK(BM_TreeChurn)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same churn with the frees in random order among the children.
static void BM_TreeChurnScattered(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SceneTree tree;
  Node* layer = tree.root()->make_child<Node>("EntityLayer");
  for (int i = 0; i < 2 * n; ++i) layer->make_child<Churner>();
  for (auto _ : state) {
    const auto& ch = layer->get_children();
    // Free every other child, newest first: removal from the middle of the list.
    for (size_t i = ch.size(); i-- > 0;)
      if (i % 2 == 0) ch[i]->queue_free();
    for (int i = 0; i < n; ++i) layer->add_child_deferred(std::make_unique<Churner>());
    tree.frame(SceneTree::PHYSICS_DT);
  }
  state.SetItemsProcessed(state.iterations() * n * 2);
}
BENCHMARK(BM_TreeChurnScattered)->Arg(10000)->Unit(benchmark::kMillisecond);

// Steady frame cost of a big tree with nothing arriving or leaving.
static void BM_TreeFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SceneTree tree;
  Node* layer = tree.root()->make_child<Node>("EntityLayer");
  for (int i = 0; i < n; ++i) layer->make_child<Churner>();
  for (auto _ : state) tree.frame(SceneTree::PHYSICS_DT);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TreeFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

// Building the frame's draw list for a busy level: sprites in a y-sorted layer under a camera.
static void BM_DrawListYSorted(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SceneTree tree;
  TextureId sheet = tree.textures.add("Sprites/Bench.png", {96, 24});
  auto* cam = tree.root()->make_child<Camera2D>("Cam");
  cam->position = {1056, 1056};
  cam->make_current();
  auto* layer = tree.root()->make_child<YSort>("EntityLayer");
  for (int i = 0; i < n; ++i) {
    auto* s = layer->make_child<Sprite>("S");
    s->texture = sheet;
    s->hframes = 4;
    s->frame = i % 4;
    // Spread over the cave with a fixed pattern; no random draws needed.
    s->position = {static_cast<double>((i * 37) % 2048), static_cast<double>((i * 91) % 2048)};
  }
  DrawListBuilder builder;
  DrawList list;
  for (auto _ : state) {
    builder.build(tree, list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DrawListYSorted)->Arg(2000)->Unit(benchmark::kMicrosecond);
