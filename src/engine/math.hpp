#pragma once
// Plain value types shared by every layer. Doubles everywhere: the simulation must give
// the same numbers on every compiler and platform, so nothing here is approximated and angles go
// through our own td::sin, td::cos and td::atan2 of same_math.hpp.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/same_math.hpp"

namespace td {

constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2.0 * PI;

struct Vec2 {
  double x = 0.0, y = 0.0;
  constexpr Vec2() = default;
  constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(double s) { x *= s; y *= s; return *this; }
  constexpr Vec2& operator/=(double s) { x /= s; y /= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr double dot(Vec2 o) const { return x * o.x + y * o.y; }
  constexpr double cross(Vec2 o) const { return x * o.y - y * o.x; }
  constexpr double length_squared() const { return x * x + y * y; }
  double length() const { return std::sqrt(x * x + y * y); }
  bool is_finite() const { return std::isfinite(x) && std::isfinite(y); }
  // A zero vector stays zero, as callers normalise headings that may be empty; so does one
  // that is not finite, which has no direction to give (and would spread NaN).
  Vec2 normalized() const {
    double l = length();
    if (l == 0.0 || !is_finite()) return {};
    if (std::isinf(l)) {  // finite but so long its square overflows: scale down first
      const double m = std::max(std::abs(x), std::abs(y));
      return Vec2{x / m, y / m}.normalized();
    }
    return {x / l, y / l};
  }
  double angle() const { return td::atan2(y, x); }
  double distance_to(Vec2 o) const { return (*this - o).length(); }
  constexpr double distance_squared_to(Vec2 o) const { return (*this - o).length_squared(); }
  Vec2 direction_to(Vec2 o) const { return (o - *this).normalized(); }
  Vec2 rotated(double a) const {
    double c = td::cos(a), s = td::sin(a);
    return {x * c - y * s, x * s + y * c};
  }
  // Reflection of a heading off a surface with the given unit normal.
  constexpr Vec2 bounce(Vec2 n) const { return *this - n * (2.0 * dot(n)); }
  constexpr Vec2 slide(Vec2 n) const { return *this - n * dot(n); }
  static Vec2 from_angle(double a) { return {td::cos(a), td::sin(a)}; }
};

constexpr Vec2 operator*(double s, Vec2 v) { return {v.x * s, v.y * s}; }

struct Vec2i {
  int x = 0, y = 0;
  constexpr bool operator==(const Vec2i&) const = default;
  constexpr Vec2i operator+(Vec2i o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2i operator-(Vec2i o) const { return {x - o.x, y - o.y}; }
};

struct Rect2 {
  Vec2 position;  // top-left
  Vec2 size;
  constexpr Vec2 end() const { return position + size; }
  constexpr Vec2 center() const { return position + size * 0.5; }
  constexpr bool intersects(const Rect2& o) const {
    return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
           position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
  }
  constexpr bool operator==(const Rect2&) const = default;
};

// Row-major 2x3 affine transform: p' = (a*x + b*y + tx, c*x + d*y + ty).
struct Transform2D {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Transform2D make(Vec2 pos, double rot, Vec2 scl) {
    double cs = td::cos(rot), sn = td::sin(rot);
    return {cs * scl.x, -sn * scl.y, sn * scl.x, cs * scl.y, pos.x, pos.y};
  }
  constexpr Vec2 xform(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  constexpr Transform2D operator*(const Transform2D& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
            a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
  }
  constexpr double determinant() const { return a * d - b * c; }
  Transform2D affine_inverse() const {
    double det = determinant();
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
  }
  constexpr Vec2 origin() const { return {tx, ty}; }
  double rotation() const { return td::atan2(c, a); }
  Vec2 scale() const {
    double sx = std::sqrt(a * a + c * c);
    double sy = std::sqrt(b * b + d * d);
    return {sx, determinant() < 0 ? -sy : sy};
  }
};

struct Color {
  double r = 1, g = 1, b = 1, a = 1;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  // "#rrggbb" or "#rrggbbaa"; anything malformed gives opaque white.
  static constexpr Color hex(const char* s) {
    auto nib = [](char ch) -> int {
      if (ch >= '0' && ch <= '9') return ch - '0';
      if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
      if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
      return -1;
    };
    if (!s || s[0] != '#') return {};
    int v[8] = {15, 15, 15, 15, 15, 15, 15, 15};
    int n = 0;
    for (; n < 8 && s[n + 1]; ++n) {
      v[n] = nib(s[n + 1]);
      if (v[n] < 0) return {};
    }
    if (n != 6 && n != 8) return {};
    return {(v[0] * 16 + v[1]) / 255.0, (v[2] * 16 + v[3]) / 255.0, (v[4] * 16 + v[5]) / 255.0,
            (v[6] * 16 + v[7]) / 255.0};
  }
};

// x moved toward t by the factor k*dt, unclamped: the game's one easing rule.
constexpr double approach(double x, double t, double k_dt) { return x + (t - x) * k_dt; }
constexpr Vec2 approach(Vec2 x, Vec2 t, double k_dt) { return x + (t - x) * k_dt; }

}  // namespace td
