#pragma once
// Collision shapes: a circle or an axis-aligned rectangle, placed at an offset from its owner's
// global position. Owners' rotation and scale do not turn or stretch shapes: the game's bodies are
// upright, and keeping shapes axis-aligned keeps every test exact and cheap.
#include <cstdint>

#include "engine/math.hpp"

namespace td {

struct Shape2D {
  enum class Kind : uint8_t { Circle, Rect };
  Kind kind = Kind::Circle;
  double radius = 8.0;    // Circle
  Vec2 half_extents{8, 8};  // Rect: half the width and height
  Vec2 offset;            // centre relative to the owner's global position

  static Shape2D circle(double r, Vec2 off = {}) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.radius = r;
    s.offset = off;
    return s;
  }
  // A rectangle of the given full size, centred on the offset.
  static Shape2D rect(Vec2 size, Vec2 off = {}) {
    Shape2D s;
    s.kind = Kind::Rect;
    s.half_extents = size * 0.5;
    s.offset = off;
    return s;
  }

  // Axis-aligned box around the shape when its owner stands at `owner_pos`.
  Rect2 bounds_at(Vec2 owner_pos) const {
    Vec2 c = owner_pos + offset;
    Vec2 h = kind == Kind::Circle ? Vec2{radius, radius} : half_extents;
    return {c - h, h * 2.0};
  }
};

namespace geom {

// The Minkowski difference of two of our shapes is always a rectangle with rounded corners: half
// extents `e` around a centre, corners rounded by `r` (a circle has e = 0, two rectangles r = 0).
struct RoundedRect {
  Vec2 center;
  Vec2 e;
  double r = 0.0;
};

// Shape `moving` (centre a) against shape `fixed` (centre b): the region of centres a where they overlap.
RoundedRect minkowski(const Shape2D& moving, const Shape2D& fixed, Vec2 fixed_center);
// Same, against a solid axis-aligned box of half size `h` centred at `c` (a wall cell).
RoundedRect minkowski_box(const Shape2D& moving, Vec2 c, Vec2 h);

// Strictly inside: touching is not overlapping, so a body resting against a wall is free.
bool contains(const RoundedRect& rr, Vec2 p);

struct SweepHit {
  double t = 0.0;  // fraction of the motion, in [0, 1]
  Vec2 normal;     // unit, pointing out of the region toward the start
  bool started_inside = false;
};
// First entry of the segment p0 -> p0 + d into the region. A start inside reports t = 0 with the
// normal of the nearest face (so a caller may let the mover leave but not go deeper).
bool sweep(const RoundedRect& rr, Vec2 p0, Vec2 d, SweepHit& out);

// Does the segment come strictly inside the region anywhere along it?
bool segment_overlaps(const RoundedRect& rr, Vec2 p0, Vec2 d);

// Overlap of two placed shapes (centres of the owners given; offsets applied here).
bool shapes_overlap(const Shape2D& a, Vec2 a_owner, const Shape2D& b, Vec2 b_owner);

}  // namespace geom
}  // namespace td
