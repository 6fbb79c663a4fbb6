#pragma once
// A body moved by its own code: it stops at, or slides along, whatever its mask makes solid
// (wall cells of tile maps, static bodies, other kinematic bodies). Areas never stop it.
#include <optional>
#include <vector>

#include "engine/collision_object.hpp"

namespace td {

struct KinematicCollision2D {
  Node* collider = nullptr;  // valid during the current frame only; keep collider_id across frames
  ObjectId collider_id;
  Vec2 position;   // contact point on the collider's surface, global
  Vec2 normal;     // unit, from the collider toward the mover
  Vec2 travel;     // motion actually made
  Vec2 remainder;  // motion left when the contact stopped it
};

class KinematicBody2D : public CollisionObject2D {
 public:
  explicit KinematicBody2D(std::string name = "KinematicBody2D")
      : CollisionObject2D(std::move(name), Kind::Kinematic) {}

  // Moves by `motion` (pixels) and stops at the first contact. Nothing when the way is free.
  std::optional<KinematicCollision2D> move_and_collide(Vec2 motion);
  // Would this motion meet something? Moves nothing.
  bool test_move(Vec2 motion) const;

  // Moves by velocity × one physics tick, sliding along what it meets (up to `max_slides`
  // contacts). Returns the velocity left once the blocked parts are taken away.
  Vec2 move_and_slide(Vec2 velocity, int max_slides = 4);
  int get_slide_count() const { return static_cast<int>(slides_.size()); }
  // An index out of range gives an empty collision (no collider) rather than stopping the game.
  const KinematicCollision2D& get_slide_collision(int i) const {
    static const KinematicCollision2D none;
    return i >= 0 && static_cast<size_t>(i) < slides_.size() ? slides_[static_cast<size_t>(i)] : none;
  }
  // Top-down: every contact of the last move_and_slide is a wall.
  bool is_on_wall() const { return !slides_.empty(); }

 private:
  std::vector<KinematicCollision2D> slides_;
};

}  // namespace td
