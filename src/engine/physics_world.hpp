#pragma once
// Collision world of a tree: bodies, areas, the tile layer, queries. Stepped after each physics tick.
namespace td {

class SceneTree;

class PhysicsWorld {
 public:
  // Computes overlap changes of areas and reports them.
  void step(SceneTree& tree, double dt);
};

}  // namespace td
