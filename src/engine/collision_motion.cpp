// Kinematic motion: a body swept against wall cells and other bodies, stopped at the first contact.
#include "engine/physics_world.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/area.hpp"
#include "engine/collision_internal.hpp"
#include "engine/kinematic_body.hpp"
#include "engine/ray_cast.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tile_map.hpp"

namespace td {

using namespace collision;

// Each obstacle is grown by the body's shape, so the body shrinks to the point c0 moving along
// motion and one point sweep per obstacle decides the hit. The earliest contact wins, and t is a
// fraction of motion. With apply false the same result is worked out but the body stays where it
// is.
std::optional<KinematicCollision2D> PhysicsWorld::cast_body(KinematicBody2D& body, Vec2 motion, bool apply) const {
  refresh_bodies();
  auto* self = const_cast<PhysicsWorld*>(this);
  Vec2 start = body.physics_position();
  Vec2 c0 = start + body.shape.offset;
  const double len = motion.length();

  struct Best {
    double t = INF;
    Vec2 normal;
    bool inside = false;
    CollisionObject2D* collider = nullptr;
    Vec2 centre;  // collider shape centre (wall cell centre for maps)
    Vec2 half;
    double radius = 0;
    bool circle = false;
  } best;

  auto consider = [&](const geom::RoundedRect& rr, CollisionObject2D* who, Vec2 centre, Vec2 half, double radius,
                      bool circle) {
    geom::SweepHit h;
    if (!geom::sweep(rr, c0, motion, h)) return;
    // Already overlapping: free to leave or to run along it, never to go deeper.
    if (h.started_inside && motion.dot(h.normal) >= -LEAVE_TOLERANCE * len) return;
    // Equal times go to the collider registered first, so the result does not depend on the order
    // in which grid cells are visited. Two cells of one map tie on serial too, and the one met
    // first stays.
    bool better = h.t < best.t || (h.t == best.t && best.collider && by_serial(who, best.collider));
    if (!better) return;
    best = {h.t, h.normal, h.started_inside, who, centre, half, radius, circle};
  };

  // A disabled body or a zero motion tests nothing and falls through to the branch without a
  // collider, so a disabled body takes its whole motion through walls.
  if (!body.disabled && len > 0.0) {
    Rect2 swept = grow(merge(body.shape.bounds_at(start), body.shape.bounds_at(start + motion)), CONTACT_MARGIN);
    for (TileMap* m : tile_maps_) {
      if (!m || m->disabled || !(body.collision_mask & m->collision_layer) || excepted(&body, m)) continue;
      WallCells w;
      if (!wall_range(*m, m->physics_position(), swept, w)) continue;
      Vec2 half{w.cs * 0.5, w.cs * 0.5};
      for (int y = w.y0; y <= w.y1; ++y)
        for (int x = w.x0; x <= w.x1; ++x) {
          if (!m->is_solid(x, y)) continue;
          Vec2 cc = cell_centre(w, x, y);
          consider(geom::minkowski_box(body.shape, cc, half), m, cc, half, 0.0, false);
        }
    }
    visit_bodies(swept, [&](CollisionObject2D* o) {
      // Only the mover's mask counts; the other object's mask is not asked.
      if (o == &body || o->disabled || !(body.collision_mask & o->collision_layer) || excepted(&body, o)) return;
      Vec2 oc = o->pos_ + o->shape.offset;
      bool circ = o->shape.kind == Shape2D::Kind::Circle;
      consider(geom::minkowski(body.shape, o->shape, oc), o, oc, circ ? Vec2{} : o->shape.half_extents,
               circ ? o->shape.radius : 0.0, circ);
    });
  }

  if (!best.collider) {
    if (apply) {
      if (!body.parent2d_)
        body.position += motion;
      else
        body.set_global_position(body.global_position() + motion);
      // Brings the world up to date with the new position, so that later queries in the same tick
      // find the body there.
      self->update_body(&body);
    }
    return std::nullopt;
  }

  // Backs off so that the gap is CONTACT_MARGIN measured along the normal, not along the path.
  // Motion (10, 0) against normal (-1, 0) with t 0.5 gives speed 10, t_safe 0.495 and travel 4.95
  // of the 5 pixels to the surface. The clamp at zero keeps a body already within the margin from
  // being pushed backwards.
  double t_safe = best.t;
  if (!best.inside) {
    double approach_speed = -motion.dot(best.normal);  // pixels toward the surface per unit t
    t_safe = approach_speed > 0.0 ? std::max(0.0, best.t - CONTACT_MARGIN / approach_speed) : 0.0;
  }
  KinematicCollision2D c;
  c.collider = best.collider;
  c.collider_id = best.collider->handle();
  c.normal = best.normal;
  c.travel = motion * t_safe;
  c.remainder = motion - c.travel;

  // Contact point on the collider's surface, with the mover at the moment of touching.
  Vec2 hit = c0 + motion * best.t;
  if (best.circle) {
    c.position = best.centre + best.normal * best.radius;
  } else if (body.shape.kind == Shape2D::Kind::Circle) {
    c.position = {std::clamp(hit.x, best.centre.x - best.half.x, best.centre.x + best.half.x),
                  std::clamp(hit.y, best.centre.y - best.half.y, best.centre.y + best.half.y)};
  } else {
    // Face against face: the middle of the shared stretch of the collider's face.
    auto mid = [](double a0, double a1, double b0, double b1) {
      double lo = std::max(a0, b0), hi = std::min(a1, b1);
      // Spans 0..10 and 6..20 share 6..10, giving 8. Without a shared stretch, the mover's middle
      // is clamped onto the collider's face.
      return lo <= hi ? (lo + hi) * 0.5 : std::clamp((a0 + a1) * 0.5, b0, b1);
    };
    Vec2 h = body.shape.half_extents;
    if (best.normal.x != 0.0 && best.normal.y == 0.0)
      c.position = {best.centre.x + best.normal.x * best.half.x,
                    mid(hit.y - h.y, hit.y + h.y, best.centre.y - best.half.y, best.centre.y + best.half.y)};
    else if (best.normal.y != 0.0 && best.normal.x == 0.0)
      c.position = {mid(hit.x - h.x, hit.x + h.x, best.centre.x - best.half.x, best.centre.x + best.half.x),
                    best.centre.y + best.normal.y * best.half.y};
    else
      c.position = {std::clamp(hit.x, best.centre.x - best.half.x, best.centre.x + best.half.x),
                    std::clamp(hit.y, best.centre.y - best.half.y, best.centre.y + best.half.y)};
  }

  if (apply) {
    if (!body.parent2d_)
      body.position += c.travel;
    else
      body.set_global_position(body.global_position() + c.travel);
    self->update_body(&body);
  }
  return c;
}

}  // namespace td
