/*
 * Tests overlap and motion between circles and boxes by growing the fixed shape by the moving one,
 * which then shrinks to a point. minkowski builds that rounded rectangle, contains tests a point
 * against it, and sweep finds when a moving point enters it. Touching a border at rest or sliding
 * along it is not overlap.
 */
#include "engine/shape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace td::geom {

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

double sign_or_plus(double v) { return v < 0 ? -1.0 : 1.0; }

// Entry of p + d t, t in [0, 1], into the open box centre c, half size h.
bool sweep_box(Vec2 c, Vec2 h, Vec2 p, Vec2 d, double& t_out, Vec2& n_out) {
  // Intersects the time spans the point spends between each pair of faces; the last span to open
  // gives the entry face. With c = (0, 0), h = (1, 1), p = (-3, 0), d = (4, 0), x spans 0.5 to 1,
  // so t is 0.5 and the normal (-1, 0).
  double tmin = -INF, tmax = INF;
  Vec2 n;
  const double pc[2] = {p.x, p.y}, dc[2] = {d.x, d.y}, cc[2] = {c.x, c.y}, hc[2] = {h.x, h.y};
  for (int axis = 0; axis < 2; ++axis) {
    double lo = cc[axis] - hc[axis], hi = cc[axis] + hc[axis];
    if (dc[axis] == 0.0) {
      // Running along a face is touching, not entering.
      if (pc[axis] <= lo || pc[axis] >= hi) return false;
      continue;
    }
    double t1 = (lo - pc[axis]) / dc[axis];
    double t2 = (hi - pc[axis]) / dc[axis];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      n = axis == 0 ? Vec2{-sign_or_plus(d.x), 0} : Vec2{0, -sign_or_plus(d.y)};
    }
    tmax = std::min(tmax, t2);
  }
  // Equal times only graze a corner, and an exit at or before zero leaves the box behind the
  // start.
  if (tmin >= tmax || tmax <= 0.0 || tmin > 1.0) return false;
  t_out = std::max(tmin, 0.0);
  n_out = n;
  return true;
}

bool sweep_circle(Vec2 k, double r, Vec2 p, Vec2 d, double& t_out, Vec2& n_out) {
  Vec2 f = p - k;
  double a = d.dot(d);
  if (a == 0.0) return false;
  double b = f.dot(d);
  double c = f.dot(f) - r * r;
  // Solves |f + d t| = r with the factor 2 of the middle term cancelled out; the smaller root is
  // the entry.
  double disc = b * b - a * c;
  if (disc <= 0.0) return false;  // tangent: touching only
  double t = (-b - std::sqrt(disc)) / a;
  if (t < 0.0 || t > 1.0) return false;
  t_out = t;
  n_out = ((p + d * t) - k) / r;
  return true;
}

Vec2 inside_normal(const RoundedRect& rr, Vec2 p) {
  Vec2 rel = p - rr.center;
  Vec2 q{std::abs(rel.x) - rr.e.x, std::abs(rel.y) - rr.e.y};
  double sx = sign_or_plus(rel.x), sy = sign_or_plus(rel.y);
  if (q.x > 0 && q.y > 0) return Vec2{q.x * sx, q.y * sy}.normalized();
  if (q.x > 0) return {sx, 0};
  if (q.y > 0) return {0, sy};
  // Inside the core box: leave through the nearest face.
  return q.x >= q.y ? Vec2{sx, 0} : Vec2{0, sy};
}

Vec2 half_of(const Shape2D& s) { return s.kind == Shape2D::Kind::Circle ? Vec2{} : s.half_extents; }
double round_of(const Shape2D& s) { return s.kind == Shape2D::Kind::Circle ? s.radius : 0.0; }

}  // namespace

RoundedRect minkowski(const Shape2D& moving, const Shape2D& fixed, Vec2 fixed_center) {
  // A circle of radius 3 against a box of half size (5, 5) gives e = (5, 5), r = 3.
  return {fixed_center, half_of(moving) + half_of(fixed), round_of(moving) + round_of(fixed)};
}

RoundedRect minkowski_box(const Shape2D& moving, Vec2 c, Vec2 h) {
  return {c, half_of(moving) + h, round_of(moving)};
}

bool contains(const RoundedRect& rr, Vec2 p) {
  double qx = std::abs(p.x - rr.center.x) - rr.e.x;
  double qy = std::abs(p.y - rr.center.y) - rr.e.y;
  if (qx < 0 && qy < 0) return true;
  double dx = std::max(qx, 0.0), dy = std::max(qy, 0.0);
  return dx * dx + dy * dy < rr.r * rr.r;
}

bool sweep(const RoundedRect& rr, Vec2 p0, Vec2 d, SweepHit& out) {
  // Must come first: sweep_circle rejects a start inside the circle, because its entry root is
  // negative.
  if (contains(rr, p0)) {
    out.t = 0.0;
    out.normal = inside_normal(rr, p0);
    out.started_inside = true;
    return true;
  }
  out.started_inside = false;
  double best = INF;
  Vec2 best_n;
  double t;
  Vec2 n;
  if (rr.r == 0.0) {
    if (!sweep_box(rr.center, rr.e, p0, d, t, n)) return false;
    out.t = t;
    out.normal = n;
    return true;
  }
  // The outline is the union of two boxes, each widened by r along one axis, and a circle at each
  // corner, so the earliest entry wins.
  if (sweep_box(rr.center, {rr.e.x + rr.r, rr.e.y}, p0, d, t, n) && t < best) best = t, best_n = n;
  if (sweep_box(rr.center, {rr.e.x, rr.e.y + rr.r}, p0, d, t, n) && t < best) best = t, best_n = n;
  // With no core both boxes are flat and never hit, and the four corners coincide, so one circle
  // is enough.
  if (rr.e.x > 0 || rr.e.y > 0) {
    const Vec2 corners[4] = {{-rr.e.x, -rr.e.y}, {rr.e.x, -rr.e.y}, {-rr.e.x, rr.e.y}, {rr.e.x, rr.e.y}};
    for (const Vec2& k : corners)
      if (sweep_circle(rr.center + k, rr.r, p0, d, t, n) && t < best) best = t, best_n = n;
  } else if (sweep_circle(rr.center, rr.r, p0, d, t, n) && t < best) {
    best = t, best_n = n;
  }
  if (best == INF) return false;
  out.t = best;
  out.normal = best_n;
  return true;
}

bool segment_overlaps(const RoundedRect& rr, Vec2 p0, Vec2 d) {
  SweepHit h;
  return sweep(rr, p0, d, h);
}

bool shapes_overlap(const Shape2D& a, Vec2 a_owner, const Shape2D& b, Vec2 b_owner) {
  // Circles of radius 3 and 2 with centres 5 apart compare 25 < 25, so they do not overlap.
  return contains(minkowski(a, b, b_owner + b.offset), a_owner + a.offset);
}

}  // namespace td::geom
