// The one geometric primitive everything stands on: a segment entering a rounded rectangle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/shape.hpp"

namespace td::geom {
namespace {

// Half extents add up in e and radii in r, so one shape can be treated as a point against the
// combined region. For the two rectangles, 10 + 2 and 5 + 3 give {12, 8} with no rounding.
TEST(PhysicsShape, MinkowskiRegionsOfEachPairOfShapes) {
  const Shape2D c5 = Shape2D::circle(5), c3 = Shape2D::circle(3);
  const Shape2D r = Shape2D::rect({20, 10}), q = Shape2D::rect({4, 6});
  struct Case {
    Shape2D a, b;
    Vec2 e;
    double r;
  };
  // The circle comes once before and once after a rectangle, as the order of the two must not
  // matter to the region.
  for (const Case& c : {Case{c5, c3, {0, 0}, 8}, Case{c5, r, {10, 5}, 5}, Case{r, c3, {10, 5}, 3}, Case{r, q, {12, 8}, 0}}) {
    RoundedRect m = minkowski(c.a, c.b, {1, 2});
    EXPECT_EQ(m.center, (Vec2{1, 2}));
    EXPECT_EQ(m.e, c.e);
    EXPECT_EQ(m.r, c.r);
  }
}

TEST(PhysicsShape, SegmentEntryTable) {
  // Each component of a unit normal at 45 degrees. In "round corner" the arc around (10, 10) is
  // met at 10 + 5s on each axis; coming from 30, that is 20 - 5s out of 30, or t of about 0.549.
  const double s = std::sqrt(0.5);
  const RoundedRect box{{0, 0}, {10, 10}, 0};
  const RoundedRect round{{0, 0}, {10, 10}, 5};
  const RoundedRect disc{{0, 0}, {0, 0}, 10};
  // The segment runs from p to p + d, and t is the fraction of d covered at entry. A start inside
  // gives t = 0 and the normal of the nearest face: from {8, 1} that is {1, 0}, even though the
  // motion heads the other way.
  struct Case {
    const char* what;
    RoundedRect rr;
    Vec2 p, d;
    bool hit;
    double t;
    Vec2 n;
    bool inside;
  };
  const Case cases[] = {
      {"box face", box, {-20, 0}, {20, 0}, true, 0.5, {-1, 0}, false},
      {"box miss above", box, {-20, 11}, {40, 0}, false, 0, {}, false},
      {"box graze along face", box, {-20, 10}, {40, 0}, false, 0, {}, false},
      {"box too short", box, {-20, 0}, {5, 0}, false, 0, {}, false},
      {"box exact corner touch", box, {-20, 0}, {20, -20}, false, 0, {}, false},
      {"box start inside", box, {8, 1}, {-20, 0}, true, 0, {1, 0}, true},
      {"round face", round, {0, 30}, {0, -30}, true, 0.5, {0, 1}, false},
      {"round corner", round, {30, 30}, {-30, -30}, true, (20 - 5 * s) / 30.0, {s, s}, false},
      {"round passes the cut corner", round, {14.9, 30}, {0, -10}, false, 0, {}, false},
      {"disc head on", disc, {-30, 0}, {60, 0}, true, 1.0 / 3.0, {-1, 0}, false},
      {"disc tangent", disc, {-30, 10}, {60, 0}, false, 0, {}, false},
      {"zero motion outside", disc, {-30, 0}, {0, 0}, false, 0, {}, false},
      {"zero motion inside", disc, {1, 0}, {0, 0}, true, 0, {1, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SweepHit h;
    ASSERT_EQ(sweep(c.rr, c.p, c.d, h), c.hit);
    // The yes-or-no query must agree with the full sweep on each row, grazes and zero motion
    // included.
    EXPECT_EQ(segment_overlaps(c.rr, c.p, c.d), c.hit);
    // On a miss the t, n and inside columns are only fillers.
    if (!c.hit) continue;
    EXPECT_NEAR(h.t, c.t, 1e-12);
    EXPECT_NEAR(h.normal.x, c.n.x, 1e-12);
    EXPECT_NEAR(h.normal.y, c.n.y, 1e-12);
    EXPECT_EQ(h.started_inside, c.inside);
  }
}

TEST(PhysicsShape, TouchingIsNotOverlapping) {
  // The radii add up to 10, so centres exactly 10 apart only touch; at 9.999 they overlap.
  EXPECT_FALSE(shapes_overlap(Shape2D::circle(5), {0, 0}, Shape2D::circle(5), {10, 0}));
  EXPECT_TRUE(shapes_overlap(Shape2D::circle(5), {0, 0}, Shape2D::circle(5), {9.999, 0}));
  EXPECT_FALSE(shapes_overlap(Shape2D::rect({10, 10}), {0, 0}, Shape2D::rect({10, 10}), {10, 3}));
  EXPECT_TRUE(shapes_overlap(Shape2D::rect({10, 10}), {0, 0}, Shape2D::rect({10, 10}), {9.5, 3}));
  // Offsets move the shape away from its owner.
  EXPECT_TRUE(shapes_overlap(Shape2D::circle(2, {20, 0}), {0, 0}, Shape2D::circle(2), {21, 0}));
  // Owner plus offset puts the centre at {11, 11}; taking off half the size, {4, 2}, gives the
  // corner {7, 9}.
  EXPECT_EQ(Shape2D::rect({8, 4}, {1, 1}).bounds_at({10, 10}), (Rect2{{7, 9}, {8, 4}}));
}

}  // namespace
}  // namespace td::geom
