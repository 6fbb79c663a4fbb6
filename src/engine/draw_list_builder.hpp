#pragma once
// Turns the tree into the frame's DrawList. Hidden subtrees are skipped; a Node2D's transform,
// tint and z chain from its Node2D parent (a plain Node or a CanvasLayer starts the chain anew).
// World nodes go through the current Camera2D, CanvasLayer children straight to the screen.
// Order: canvas layer, then z, then tree order (a YSort's children by y, ties in tree order).
#include <cstdint>
#include <vector>

#include "engine/draw_list.hpp"

namespace td {

class SceneTree;
class Node;
class TextureCache;

class DrawListBuilder {
 public:
  // Replaces out.commands. Keeps its scratch space between frames.
  // Takes the tree non-const only to look up pictures whose path changed since the last frame.
  void build(SceneTree& tree, DrawList& out);

 private:
  struct Ctx {
    Transform2D base;   // the canvas: camera for the world, the layer's own for a CanvasLayer
    Transform2D xform;  // local to screen of the node being visited
    Color tint;
    int z = 0;
    int layer = 0;
  };
  struct Key {
    int layer, z;
    bool operator<(const Key& o) const { return layer != o.layer ? layer < o.layer : z < o.z; }
  };
  friend class BuilderCanvas;
  void visit(const Node* n, const Ctx& parent);
  void visit_children(const Node* n, const Ctx& ctx, bool y_sorted);

  class BuilderCanvas* canvas_ = nullptr;
  std::vector<Key> keys_;
  std::vector<Key> buckets_;        // the frame's distinct keys, in drawing order
  std::vector<uint32_t> starts_;    // per bucket: where its next command goes
  std::vector<uint32_t> bucket_of_;  // per command
  std::vector<DrawCommand> sorted_;
  struct YItem {
    double y;
    const Node* node;
  };
  std::vector<YItem> y_items_;
};

// One-off convenience (tests, screenshots); the frame loop keeps a builder instead.
DrawList build_draw_list(SceneTree& tree);

}  // namespace td
