#pragma once
// Collision world of a tree: bodies, areas, tile maps and ray probes register here while they
// are inside the tree. SceneTree steps it after each physics tick's _physics_process pass; the
// step brings areas' overlap sets up to date and reports the changes, then updates ray probes.
// Queries see bodies where the world last read them (once per tick and once per frame) and every
// move made with move_and_*; a body placed by hand is seen from the next tick on, or at once after
// its force_update_transform(). Results come in the order objects entered the world.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/collision_object.hpp"

namespace td {

class SceneTree;
class Area2D;
class TileMap;
class RayCast2D;
class KinematicBody2D;
struct KinematicCollision2D;
struct CollisionGrids;
struct CellRange;
struct AreaPass;

using ExcludeList = std::vector<const Node*>;

struct RayHit {
  Node* collider = nullptr;  // valid during the current frame only
  ObjectId collider_id;
  Vec2 position;  // first point of the segment on the collider (the start when it starts inside)
  Vec2 normal;    // unit, out of the collider toward the ray's start
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Brings every area's overlap sets up to date, reports the changes, updates ray probes.
  void step(SceneTree& tree, double dt);

  // First body (tile maps included) that the segment from -> to meets; areas never block.
  std::optional<RayHit> intersect_ray(Vec2 from, Vec2 to, const ExcludeList& exclude = {},
                                      uint32_t mask = ALL_LAYERS) const;
  // Bodies and/or areas containing the point (areas only when monitorable), in order of entry.
  std::vector<Node*> intersect_point(Vec2 point, uint32_t mask = ALL_LAYERS, bool bodies = true,
                                     bool areas = false, const ExcludeList& exclude = {}) const;
  // Bodies and/or areas overlapping `shape` placed as if its owner stood at `position`.
  std::vector<Node*> intersect_shape(const Shape2D& shape, Vec2 position, uint32_t mask = ALL_LAYERS,
                                     bool bodies = true, bool areas = false, const ExcludeList& exclude = {},
                                     size_t max_results = 64) const;

  size_t body_count() const;

  // Registration, called by the collision nodes as they enter and leave the tree.
  void add(CollisionObject2D* obj);
  void remove(CollisionObject2D* obj);
  void add_ray(RayCast2D* ray);
  void remove_ray(RayCast2D* ray);
  // Re-reads one body's position into the broad phase.
  void update_body(CollisionObject2D* obj);
  void update_body(CollisionObject2D* obj, Vec2 global);

  // Used by KinematicBody2D and RayCast2D.
  std::optional<KinematicCollision2D> cast_body(KinematicBody2D& body, Vec2 motion, bool apply) const;
  void update_ray(RayCast2D& ray) const;

 private:
  void refresh_bodies() const;
  void refresh_areas() const;
  void compact();
  // The overlap update after each tick, step by step (collision_overlaps.cpp).
  struct OverlapPass;
  void update_overlaps();
  void collect_tile_maps();
  void mark_body_cells(OverlapPass& pass);
  void place_areas(OverlapPass& pass);
  void touch_walls(const OverlapPass& pass, Area2D* a, const AreaPass& p, const CellRange& cells);
  bool near_a_body(const OverlapPass& pass, const CellRange& cells) const;
  void find_bodies(const OverlapPass& pass);
  void find_areas(const OverlapPass& pass);
  void found_overlap(const OverlapPass& pass, Area2D* a, std::vector<CollisionObject2D*>& into, CollisionObject2D* o);
  void record_overlap_changes(uint32_t pass_id);
  void report_overlap_changes();
  static Vec2 recent_motion(const CollisionObject2D* b);  // since the last update; none after a jump
  // The segment query's steps (collision_queries.cpp).
  struct RayProbe;
  static void ray_through_walls(TileMap& m, RayProbe& ray);
  void ray_through_bodies(Vec2 to, const ExcludeList& exclude, uint32_t mask, RayProbe& ray) const;
  void emit_exits_for(CollisionObject2D* obj);
  bool excluded(const CollisionObject2D* other, const ExcludeList& exclude) const;
  static bool excepted(const CollisionObject2D* a, const CollisionObject2D* b);
  // Calls fn once for every body whose cells meet the box (a plain scan when that is cheaper).
  template <class F>
  void visit_bodies(const Rect2& box, F&& fn) const;

  SceneTree* tree_ = nullptr;
  uint64_t next_serial_ = 1;
  std::vector<CollisionObject2D*> bodies_;  // static and kinematic, in order of entry; null holes
  std::vector<Area2D*> areas_;
  std::vector<TileMap*> tile_maps_;
  std::vector<RayCast2D*> rays_;
  size_t holes_ = 0;
  std::unique_ptr<CollisionGrids> grids_;
  // Positions are re-read once per frame and once per tick: the epoch is the pair of counts.
  struct Epoch {
    uint64_t frame = 0, tick = 0;
    bool valid = false;
    bool operator==(const Epoch&) const = default;
  };
  Epoch now() const;
  mutable Epoch bodies_epoch_;
  mutable Epoch areas_epoch_;
  mutable uint32_t stamp_ = 0;
  uint32_t pass_id_ = 0;
  bool stepping_ = false;
};

}  // namespace td
