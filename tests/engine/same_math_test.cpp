/*
 * Compares the project's own math functions with the C library's, then with exact answers. Sweeps
 * over wide ranges allow a difference of an ulp or two, while symmetry, whole powers and special
 * values must match exactly. The distance in ulps comes from comparing the bit patterns of the two
 * results as integers.
 */
#include "engine/same_math.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// The C library here (glibc) is accurate to within an ulp or better, so it serves as the reference
// our own functions must stay close to; which bits they give is theirs alone.
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Distance in representable doubles between a and b (0 when equal, also +0 against -0).
std::int64_t ulps(double a, double b) {
  // Turns a double's bits into an integer that rises with its value. Negative doubles have the top
  // bit set and grow in magnitude as the integer grows, so they are flipped around the minimum: -0
  // becomes 0 and the smallest negative subnormal becomes -1, right next to it.
  auto ordered = [](double v) {
    const auto i = std::bit_cast<std::int64_t>(v);
    return i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i;
  };
  const std::int64_t d = ordered(a) - ordered(b);
  return d < 0 ? -d : d;
}

// One function of a single variable, checked between from and to. Functions of two arguments
// appear with one of them fixed.
struct Sweep {
  std::string name;
  std::function<double(double)> ours, reference;
  double from, to;
  std::int64_t max_ulps;
};

// Walks each range in uneven steps (so no pattern in the inputs hides a fault) and reports the
// worst input.
TEST(SameMath, StaysWithinAnUlpOfTheReference) {
  const double pio2 = std::acos(0.0);
  // The ranges go close to where results stop being finite or nonzero: exp runs from -744 to 709,
  // while 710 already overflows and -746 gives 0. With 0.999 as the base, exponents up to 700000
  // magnify the slightest error in its logarithm. The last row starts among the subnormals and
  // crosses into normal numbers.
  const std::vector<Sweep> sweeps = {
      {"sin", [](double x) { return td::sin(x); }, [](double x) { return std::sin(x); }, -40.0, 40.0, 1},
      {"sin large", [](double x) { return td::sin(x); }, [](double x) { return std::sin(x); }, 1e3, 1.6e6, 1},
      {"cos", [](double x) { return td::cos(x); }, [](double x) { return std::cos(x); }, -40.0, 40.0, 1},
      {"cos large", [](double x) { return td::cos(x); }, [](double x) { return std::cos(x); }, -1.6e6, -1e3, 1},
      {"acos", [](double x) { return td::acos(x); }, [](double x) { return std::acos(x); }, -1.0, 1.0, 2},
      {"exp", [](double x) { return td::exp(x); }, [](double x) { return std::exp(x); }, -744.0, 709.0, 1},
      {"exp small", [](double x) { return td::exp(x); }, [](double x) { return std::exp(x); }, -0.5, 0.5, 1},
      {"atan2 of y, 1", [](double y) { return td::atan2(y, 1.0); }, [](double y) { return std::atan2(y, 1.0); },
       -30.0, 30.0, 1},
      {"atan2 of 1, x", [](double x) { return td::atan2(1.0, x); }, [](double x) { return std::atan2(1.0, x); },
       -30.0, 30.0, 1},
      {"atan2 of -0.7, x", [](double x) { return td::atan2(-0.7, x); },
       [](double x) { return std::atan2(-0.7, x); }, -30.0, 30.0, 1},
      {"pow of x, 2.5", [](double x) { return td::pow(x, 2.5); }, [](double x) { return std::pow(x, 2.5); }, 1e-3,
       1e3, 1},
      {"pow of 10, y", [](double y) { return td::pow(10.0, y); }, [](double y) { return std::pow(10.0, y); }, -300.0,
       300.0, 1},
      {"pow of 0.999, y", [](double y) { return td::pow(0.999, y); },
       [](double y) { return std::pow(0.999, y); }, -5e5, 7e5, 1},
      {"pow of subnormal x, 0.5", [](double x) { return td::pow(x, 0.5); },
       [](double x) { return std::pow(x, 0.5); }, 1e-322, 2e-307, 1},
  };
  for (const Sweep& s : sweeps) {
    const int steps = 200000;
    std::int64_t worst = 0;
    double worst_at = s.from;
    for (int i = 0; i <= steps; ++i) {
      // The sine shifts each point by at most 0.37 of a step, so the points stay in order. At i =
      // 0 it is zero, and the walk starts exactly at from.
      const double x = s.from + (s.to - s.from) * (i + 0.37 * std::sin(i * 1.7)) / steps;
      const std::int64_t d = ulps(s.ours(x), s.reference(x));
      // Only a strictly larger distance replaces the worst so far, so the message names the first
      // input that reached it.
      if (d > worst) {
        worst = d;
        worst_at = x;
      }
    }
    EXPECT_LE(worst, s.max_ulps) << s.name << " at " << worst_at;
  }
  // Near whole multiples of pi/2 the reduced angle loses its leading bits to cancellation.
  for (int n = 1; n < 4000; ++n) {
    // Tests the double closest to the multiple and its two neighbours. Either sine or cosine is
    // nearly zero there, so even a tiny absolute error is many ulps.
    for (double near : {std::nextafter(n * pio2, 0.0), n * pio2, std::nextafter(n * pio2, INF)}) {
      EXPECT_LE(ulps(td::sin(near), std::sin(near)), 1) << "sin at " << n << " pi/2";
      EXPECT_LE(ulps(td::cos(near), std::cos(near)), 1) << "cos at " << n << " pi/2";
    }
  }
}

// No tolerance here: the sign must change nothing but the sign of the result. The last input, 2e6,
// lies beyond the ranges swept above.
TEST(SameMath, OddAndEvenSymmetryHoldExactly) {
  for (double x : {1e-12, 0.3, 0.785, 1.0, 2.5, 3.14159, 7.0, 100.0, 12345.678, 2e6}) {
    EXPECT_EQ(td::sin(-x), -td::sin(x)) << x;
    EXPECT_EQ(td::cos(-x), td::cos(x)) << x;
    EXPECT_EQ(td::atan2(-x, 1.0), -td::atan2(x, 1.0)) << x;
  }
}

// Whole powers are exact whenever the result is representable, as callers expect 2^3 to be 8.
TEST(SameMath, WholePowersAreExact) {
  // 1e22 is the largest power of ten a double holds exactly, and 2^-1074 is the smallest
  // subnormal, so an intermediate result that underflows too early would show. A negative base
  // keeps its sign for odd powers only: -27 for the third, 81 for the fourth.
  const struct {
    double x, y, want;
  } cases[] = {{2.0, 3.0, 8.0},         {10.0, 2.0, 100.0},     {10.0, 22.0, 1e22},  {-3.0, 3.0, -27.0},
               {-3.0, 4.0, 81.0},       {2.0, -2.0, 0.25},      {0.5, 10.0, 1.0 / 1024.0},
               {1.5, 2.0, 2.25},        {2.0, 1000.0, 0x1p1000}, {2.0, -1074.0, 0x1p-1074}};
  for (const auto& c : cases) EXPECT_EQ(td::pow(c.x, c.y), c.want) << c.x << "^" << c.y;
}

// The corners of each function as C defines them, which callers may lean on (atan2 of a zero
// vector, a zero heading's angle, exp of a huge negative decay).
TEST(SameMath, SpecialValuesFollowC) {
  // Taken from the C library, not from td::acos, which is itself under test below.
  const double pi = std::acos(-1.0);
  // Zero and infinity rows depend on whether pow's exponent is odd: -0 to the power 3 stays -0,
  // but to the power 2 it is +0. The double 1e300 is a whole, even number, so -2 raised to it
  // overflows to plus infinity. A negative base with a fractional exponent has no real answer and
  // gives NaN.
  const struct {
    const char* what;
    double got, want;
  } cases[] = {
      {"sin(0)", td::sin(0.0), 0.0},
      {"sin(-0)", td::sin(-0.0), -0.0},
      {"cos(0)", td::cos(0.0), 1.0},
      {"sin(inf)", td::sin(INF), NaN},
      {"cos(nan)", td::cos(NaN), NaN},
      {"atan2(0, 0)", td::atan2(0.0, 0.0), 0.0},
      {"atan2(-0, 0)", td::atan2(-0.0, 0.0), -0.0},
      {"atan2(0, -0)", td::atan2(0.0, -0.0), pi},
      {"atan2(-0, -1)", td::atan2(-0.0, -1.0), -pi},
      {"atan2(1, 0)", td::atan2(1.0, 0.0), pi / 2},
      {"atan2(-1, -0)", td::atan2(-1.0, -0.0), -pi / 2},
      {"atan2(inf, inf)", td::atan2(INF, INF), pi / 4},
      {"atan2(-inf, -inf)", td::atan2(-INF, -INF), -3 * pi / 4},
      {"atan2(1, -inf)", td::atan2(1.0, -INF), pi},
      {"atan2(-1, inf)", td::atan2(-1.0, INF), -0.0},
      {"atan2(1e300, 1e-300)", td::atan2(1e300, 1e-300), pi / 2},
      {"atan2(nan, 1)", td::atan2(NaN, 1.0), NaN},
      {"acos(1)", td::acos(1.0), 0.0},
      {"acos(-1)", td::acos(-1.0), pi},
      {"acos(0)", td::acos(0.0), pi / 2},
      {"acos(1.0000001)", td::acos(1.0000001), NaN},
      {"exp(0)", td::exp(0.0), 1.0},
      {"exp(-inf)", td::exp(-INF), 0.0},
      {"exp(inf)", td::exp(INF), INF},
      {"exp(710)", td::exp(710.0), INF},
      {"exp(-746)", td::exp(-746.0), 0.0},
      {"exp(nan)", td::exp(NaN), NaN},
      {"pow(nan, 0)", td::pow(NaN, 0.0), 1.0},
      {"pow(1, nan)", td::pow(1.0, NaN), 1.0},
      {"pow(2, nan)", td::pow(2.0, NaN), NaN},
      {"pow(-8, 1/3)", td::pow(-8.0, 1.0 / 3.0), NaN},
      {"pow(0, -1)", td::pow(0.0, -1.0), INF},
      {"pow(-0, -3)", td::pow(-0.0, -3.0), -INF},
      {"pow(-0, 3)", td::pow(-0.0, 3.0), -0.0},
      {"pow(-0, 2)", td::pow(-0.0, 2.0), 0.0},
      {"pow(-1, inf)", td::pow(-1.0, INF), 1.0},
      {"pow(0.5, inf)", td::pow(0.5, INF), 0.0},
      {"pow(0.5, -inf)", td::pow(0.5, -INF), INF},
      {"pow(-inf, 3)", td::pow(-INF, 3.0), -INF},
      {"pow(-inf, -3)", td::pow(-INF, -3.0), -0.0},
      {"pow(inf, 0.5)", td::pow(INF, 0.5), INF},
      {"pow(10, 400)", td::pow(10.0, 400.0), INF},
      {"pow(10, -400)", td::pow(10.0, -400.0), 0.0},
      {"pow(-2, 1e300)", td::pow(-2.0, 1e300), INF},
  };
  for (const auto& c : cases) {
    // NaN is not equal even to itself, so EXPECT_EQ could never pass for these rows.
    if (std::isnan(c.want)) {
      EXPECT_TRUE(std::isnan(c.got)) << c.what << " gave " << c.got;
    } else {
      EXPECT_EQ(c.got, c.want) << c.what;
      // 0.0 == -0.0 holds, so the line above can't tell them apart. The sign matters to atan2,
      // where it decides between 0 and pi.
      EXPECT_EQ(std::signbit(c.got), std::signbit(c.want)) << c.what << ": sign of zero";
    }
  }
}

}  // namespace
