#pragma once
// Base of everything the collision world knows: bodies, areas and the tile map. One shape each,
// one layer bitset (what the object is) and one mask bitset (what it looks for).
#include <cstdint>
#include <vector>

#include "engine/node2d.hpp"
#include "engine/shape.hpp"

namespace td {

class PhysicsWorld;
class Area2D;

constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

class CollisionObject2D : public Node2D {
 public:
  enum class Kind : uint8_t { Static, Kinematic, Area, TileMap };

  Shape2D shape;
  // Switched off: the object collides with nothing and nothing sees it until switched on again.
  bool disabled = false;
  uint32_t collision_layer = 1;
  uint32_t collision_mask = 1;

 protected:
  // Area2D makes these public. They live here, beside the fields above and the world's own
  // bookkeeping below, so that the overlap update reads each area in as few cache lines as it can.
  bool monitoring = true;   // reports what enters and leaves it
  bool monitorable = true;  // other areas can see it

 private:
  friend class PhysicsWorld;
  friend class Area2D;
  // Read for every area on every tick, so kept together; the rest follows.
  Kind kind_;
  bool sweep_from_here_ = true;
  bool has_exceptions_ = false;
  int32_t slot_ = -1;                 // index in the world's list of its kind
  const Node2D* parent2d_ = nullptr;  // placement parent while registered
  Vec2 prev_pos_;                     // position at the last overlap update (where sweeps start)
  Vec2 pos_;                          // position the world last read

  PhysicsWorld* world_ = nullptr;
  uint64_t serial_ = 0;  // registration order: deterministic order of events and results
  uint32_t stamp_ = 0;   // de-duplicates an object met in several grid cells by one query
  int32_t cell_x0_ = 0, cell_y0_ = 0, cell_x1_ = -1, cell_y1_ = -1;  // body grid cells held
  std::vector<Area2D*> inside_areas_;  // areas whose overlap sets hold this object
  std::vector<ObjectId> exceptions_;

 public:
  // Objects this one passes through whatever the masks say (a shot and its shooter).
  void add_collision_exception_with(const Node* other);
  void remove_collision_exception_with(const Node* other);
  bool has_collision_exception_with(const Node* other) const;

  // Queries see a position assigned to a body from the next tick on (the world reads positions
  // once per tick and follows moves made with move_and_*). Call this after placing a body by hand
  // when a query in the same tick must already find it at its new place.
  void force_update_transform();
  // The next overlap test starts from where the object is now instead of sweeping from where the
  // last tick left it: for an object placed somewhere else on purpose (re-used, respawned). Jumps
  // longer than a tile are taken as placements anyway.
  void reset_physics_sweep() { sweep_from_here_ = true; }

  // Order of entry into the collision world: the order of reports and of query results.
  uint64_t physics_serial() const { return serial_; }

  // Global position of the shape's owner.
  Vec2 physics_position() const;

 protected:
  CollisionObject2D(std::string name, Kind kind) : Node2D(std::move(name)), kind_(kind) {}
  void _engine_enter_tree() override;
  void _engine_exit_tree() override;
};

}  // namespace td
