#include "engine/same_math.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// Classic argument reduction plus minimax polynomials on a small interval. Everything below is
// +, -, *, / and sqrt on doubles (the build forbids contracting them into FMA), bit tests on the
// representation, and std::fmod, which is exact. No table depends on the C library.
namespace td {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// The bits of a double and back (std::bit_cast is not in every C++ library the game builds with).
std::uint64_t bits_of(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}
double from_bits(std::uint64_t b) {
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// Biased exponent field of x (0 for zero and subnormals, 2047 for inf and NaN).
int exponent_bits(double x) { return static_cast<int>((bits_of(x) >> 52) & 0x7ff); }

// 2^k exactly, for -1022 <= k <= 1023.
double pow2(int k) { return from_bits(static_cast<std::uint64_t>(k + 1023) << 52); }

// y * 2^k with a single rounding, also when the result is subnormal.
double scale(double y, int k) {
  if (k > 1000) {
    y *= pow2(1000);
    k -= 1000;
  } else if (k < -1000) {
    y *= pow2(-1000);  // exact: y is near 1 here
    k += 1000;
  }
  return y * pow2(k);
}

// ---- sin and cos ----

constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03,
                 S3 = -1.98412698298579493134e-04, S4 = 2.75573137070700676789e-06,
                 S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03,
                 C3 = 2.48015872894767294178e-05, C4 = -2.75573143513906633035e-07,
                 C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;

// sin(x + y) for |x| <= pi/4, y the tail of a reduced argument (|y| < ulp(x)/2).
double kernel_sin(double x, double y) {
  const double z = x * x, w = z * z;
  const double r = S2 + z * (S3 + z * S4) + z * w * (S5 + z * S6);
  const double v = z * x;
  return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

// cos(x + y) for |x| <= pi/4.
double kernel_cos(double x, double y) {
  const double z = x * x, w = z * z;
  const double r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
  const double hz = 0.5 * z;
  const double one_minus = 1.0 - hz;
  return one_minus + (((1.0 - one_minus) - hz) + (z * r - x * y));
}

constexpr double INV_PIO2 = 6.36619772367581382433e-01;
// pi/2 in three pieces, each with enough trailing zero bits that n * piece is exact for n < 2^20.
constexpr double PIO2_1 = 1.57079632673412561417e+00, PIO2_1T = 6.07710050650619224932e-11;
constexpr double PIO2_2 = 6.07710050630396597660e-11, PIO2_2T = 2.02226624879595063154e-21;
constexpr double PIO2_3 = 2.02226624871116645580e-21, PIO2_3T = 8.47842766036889956997e-32;
constexpr double MEDIUM_LIMIT = 1647099.0;  // about 2^20 * pi/2: past it n * PIO2_1 is no longer exact

// x = n * pi/2 + (y0 + y1) with |y0 + y1| <= about pi/4; returns n mod 4.
int reduce(double x, double& y0, double& y1) {
  double t = std::fabs(x);
  // Angles this large carry no fraction of a turn worth keeping; fold them by an exact remainder so
  // the result is at least the same everywhere.
  if (t >= MEDIUM_LIMIT) t = std::fmod(t, 4.0 * PIO2_1);
  const int n = static_cast<int>(t * INV_PIO2 + 0.5);
  const double fn = n;
  double r = t - fn * PIO2_1;
  double w = fn * PIO2_1T;
  y0 = r - w;
  const int top = exponent_bits(t);
  if (top - exponent_bits(y0) > 16) {  // cancellation: t is near a multiple of pi/2
    double u = r;
    w = fn * PIO2_2;
    r = u - w;
    w = fn * PIO2_2T - ((u - r) - w);
    y0 = r - w;
    if (top - exponent_bits(y0) > 49) {
      u = r;
      w = fn * PIO2_3;
      r = u - w;
      w = fn * PIO2_3T - ((u - r) - w);
      y0 = r - w;
    }
  }
  y1 = (r - y0) - w;
  if (x < 0) {
    y0 = -y0;
    y1 = -y1;
    return (4 - (n & 3)) & 3;
  }
  return n & 3;
}

constexpr double PIO4 = 7.85398163397448278999e-01;

// ---- atan ----

constexpr double ATAN_HI[] = {4.63647609000806093515e-01, 7.85398163397448278999e-01,
                              9.82793723247329054082e-01, 1.57079632679489655800e+00};
constexpr double ATAN_LO[] = {2.26987774529616870924e-17, 3.06161699786838301793e-17,
                              1.39033110312309984516e-17, 6.12323399573676603587e-17};
constexpr double AT[] = {3.33333333333329318027e-01,  -1.99999999998764832476e-01, 1.42857142725034663711e-01,
                         -1.11111104054623557880e-01, 9.09088713343650656196e-02,  -7.69187620504482999495e-02,
                         6.66107313738753120669e-02,  -5.83357013379057348645e-02, 4.97687799461593236017e-02,
                         -3.65315727442169155270e-02, 1.62858201153657823623e-02};

// atan(x) for finite x >= 0.
double atan_nonnegative(double x) {
  if (x >= 0x1p66) return ATAN_HI[3] + ATAN_LO[3];  // pi/2 to the last bit
  if (x < 0x1p-28) return x;                         // atan(x) rounds to x
  int id;
  if (x < 0.4375) {
    id = -1;
  } else if (x < 0.6875) {
    id = 0;
    x = (2.0 * x - 1.0) / (2.0 + x);
  } else if (x < 1.1875) {
    id = 1;
    x = (x - 1.0) / (x + 1.0);
  } else if (x < 2.4375) {
    id = 2;
    x = (x - 1.5) / (1.0 + 1.5 * x);
  } else {
    id = 3;
    x = -1.0 / x;
  }
  const double z = x * x, w = z * z;
  const double s1 = z * (AT[0] + w * (AT[2] + w * (AT[4] + w * (AT[6] + w * (AT[8] + w * AT[10])))));
  const double s2 = w * (AT[1] + w * (AT[3] + w * (AT[5] + w * (AT[7] + w * AT[9]))));
  if (id < 0) return x - x * (s1 + s2);
  return ATAN_HI[id] - ((x * (s1 + s2) - ATAN_LO[id]) - x);
}

constexpr double PI_HI = 3.1415926535897931160e+00, PI_LO = 1.2246467991473531772e-16;
constexpr double PIO2_HI = 1.57079632679489655800e+00;

// ---- exp ----

// ln 2 in two pieces; the first ends in 21 zero bits, so k * LN2_HI is exact for every k used.
constexpr double LN2_HI = 6.93147180369123816490e-01, LN2_LO = 1.90821492927058770002e-10;
constexpr double INV_LN2 = 1.44269504088896338700e+00;
constexpr double P1 = 1.66666666666666019037e-01, P2 = -2.77777777770155933842e-03,
                 P3 = 6.61375632143793436117e-05, P4 = -1.65339022054652515390e-06,
                 P5 = 4.13813679705723846039e-08;
constexpr double EXP_OVERFLOW = 7.09782712893383973096e+02, EXP_UNDERFLOW = -7.45133219101941108420e+02;

// exp(x + tail) for finite x, tail a correction far below ulp(x).
double exp_with_tail(double x, double tail) {
  if (x > EXP_OVERFLOW) return INF;
  if (x < EXP_UNDERFLOW) return 0.0;
  if (std::fabs(x) < 0x1p-28 && tail == 0.0) return 1.0 + x;
  // x = k ln2 + r, r = hi - lo, |r| <= ln2/2.
  const int k = static_cast<int>(INV_LN2 * x + (x < 0 ? -0.5 : 0.5));
  const double fk = k;
  const double hi = x - fk * LN2_HI;
  const double lo = fk * LN2_LO - tail;
  const double r = hi - lo;
  const double t = r * r;
  const double c = r - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
  const double y = 1.0 - ((lo - (r * c) / (2.0 - c)) - hi);
  return scale(y, k);
}

// ---- pow ----

// Unevaluated sums hi + lo with |lo| <= ulp(hi)/2, for the few steps pow needs beyond a double.
struct Wide {
  double hi, lo;
};

Wide two_sum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

Wide fast_two_sum(double a, double b) {  // |a| >= |b|
  const double s = a + b;
  return {s, b - (s - a)};
}

// a * b exactly, by splitting each factor in halves of 26 bits (no FMA needed).
Wide two_prod(double a, double b) {
  constexpr double SPLIT = 134217729.0;  // 2^27 + 1
  const double ca = SPLIT * a, cb = SPLIT * b;
  const double ah = ca - (ca - a), al = a - ah;
  const double bh = cb - (cb - b), bl = b - bh;
  const double p = a * b;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

Wide add(Wide a, Wide b) {
  const Wide s = two_sum(a.hi, b.hi);
  return fast_two_sum(s.hi, s.lo + a.lo + b.lo);
}

Wide mul(Wide a, Wide b) {
  const Wide p = two_prod(a.hi, b.hi);
  return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

Wide div(Wide a, Wide b) {
  const double q1 = a.hi / b.hi;
  const Wide p = mul({q1, 0.0}, b);
  const double q2 = (((a.hi - p.hi) - p.lo) + a.lo) / b.hi;
  return fast_two_sum(q1, q2);
}

// log(x) for finite x > 0, to about 2^-65 relative.
Wide log_wide(double x) {
  int k = 0;
  if (exponent_bits(x) == 0) {  // subnormal: make it normal first
    x *= pow2(54);
    k -= 54;
  }
  const std::uint64_t bits = bits_of(x);
  k += static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  double m = from_bits((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);  // [1, 2)
  if (m > 1.41421356237309504880) {
    m *= 0.5;
    k += 1;
  }
  // log(m) = 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...), s = (m - 1) / (m + 1), |s| < 0.172.
  const Wide s = div({m - 1.0, 0.0}, two_sum(m, 1.0));  // m - 1 is exact here
  const double z = s.hi * s.hi;
  double series = 1.0 / 23.0;
  for (int d = 21; d >= 3; d -= 2) series = 1.0 / d + z * series;
  const double tail = 2.0 * s.hi * z * series;
  const Wide log_m = add({2.0 * s.hi, 2.0 * s.lo}, {tail, 0.0});
  const double fk = k;
  return add(two_sum(fk * LN2_HI, fk * LN2_LO), log_m);
}

// Integer-valued y: 0 for not an integer, 1 for odd, 2 for even.
int integer_kind(double y) {
  if (!std::isfinite(y)) return 0;
  if (std::fabs(y) >= 9007199254740992.0) return 2;  // 2^53: every double from here on is even
  const auto n = static_cast<std::int64_t>(y);
  if (static_cast<double>(n) != y) return 0;
  return (n & 1) ? 1 : 2;
}

}  // namespace

double sin(double x) {
  if (!std::isfinite(x)) return NaN;
  if (std::fabs(x) <= PIO4) return std::fabs(x) < 0x1p-27 ? x : kernel_sin(x, 0.0);
  double y0, y1;
  switch (reduce(x, y0, y1)) {
    case 0: return kernel_sin(y0, y1);
    case 1: return kernel_cos(y0, y1);
    case 2: return -kernel_sin(y0, y1);
    default: return -kernel_cos(y0, y1);
  }
}

double cos(double x) {
  if (!std::isfinite(x)) return NaN;
  if (std::fabs(x) <= PIO4) return std::fabs(x) < 0x1p-27 ? 1.0 : kernel_cos(x, 0.0);
  double y0, y1;
  switch (reduce(x, y0, y1)) {
    case 0: return kernel_cos(y0, y1);
    case 1: return -kernel_sin(y0, y1);
    case 2: return -kernel_cos(y0, y1);
    default: return kernel_sin(y0, y1);
  }
}

double atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return NaN;
  const bool y_neg = std::signbit(y), x_neg = std::signbit(x);
  const double signed_pi = y_neg ? -PI_HI : PI_HI;
  const double signed_half_pi = y_neg ? -PIO2_HI : PIO2_HI;
  if (y == 0.0) return x_neg ? signed_pi : y;  // keeps the sign of a zero y
  if (x == 0.0) return signed_half_pi;
  if (std::isinf(x)) {
    if (std::isinf(y)) return (x_neg ? 3.0 : 1.0) * (y_neg ? -PIO4 : PIO4);
    return x_neg ? signed_pi : (y_neg ? -0.0 : 0.0);
  }
  if (std::isinf(y)) return signed_half_pi;
  const double ay = std::fabs(y), ax = std::fabs(x);
  const int gap = exponent_bits(ay) - exponent_bits(ax);
  double z;
  if (gap > 60) {
    z = PIO2_HI + 0.5 * PI_LO;
  } else if (x_neg && gap < -60) {
    z = 0.0;
  } else {
    z = atan_nonnegative(ay / ax);
  }
  if (!x_neg) return y_neg ? -z : z;
  const double from_pi = PI_HI - (z - PI_LO);
  return y_neg ? -from_pi : from_pi;
}

double acos(double x) {
  if (std::isnan(x) || std::fabs(x) > 1.0) return NaN;
  // (1 - x)(1 + x) rather than 1 - x*x keeps the precision near x = +-1, where acos is steep.
  return atan2(std::sqrt((1.0 - x) * (1.0 + x)), x);
}

double exp(double x) {
  if (std::isnan(x)) return NaN;
  return exp_with_tail(x, 0.0);
}

double pow(double x, double y) {
  if (y == 0.0 || x == 1.0) return 1.0;
  if (std::isnan(x) || std::isnan(y)) return NaN;
  const int kind = integer_kind(y);
  const double ax = std::fabs(x);
  if (std::isinf(y)) {
    if (ax == 1.0) return 1.0;
    return (ax < 1.0) == (y < 0.0) ? INF : 0.0;
  }
  if (x == 0.0 || std::isinf(x)) {
    const bool big = (x == 0.0) == (y < 0.0);  // 0 to a negative power, inf to a positive one
    const double r = big ? INF : 0.0;
    return std::signbit(x) && kind == 1 ? -r : r;
  }
  if (x < 0.0 && kind == 0) return NaN;
  const bool negate = x < 0.0 && kind == 1;
  double r;
  if (kind != 0 && std::fabs(y) <= 64.0 && ax >= 0x1p-8 && ax <= 0x1p8) {
    // Small whole powers by squaring with the extra precision: exact whenever the result is.
    auto n = static_cast<int>(std::fabs(y));
    Wide base{ax, 0.0}, acc{1.0, 0.0};
    while (n > 0) {
      if (n & 1) acc = mul(acc, base);
      n >>= 1;
      if (n > 0) base = mul(base, base);
    }
    if (y < 0.0) acc = div({1.0, 0.0}, acc);
    r = acc.hi + acc.lo;
  } else {
    const Wide l = log_wide(ax);
    const double rough = y * l.hi;
    if (rough > 2.0 * EXP_OVERFLOW) {
      r = INF;
    } else if (rough < 2.0 * EXP_UNDERFLOW) {
      r = 0.0;
    } else {
      Wide p = two_prod(y, l.hi);
      p = fast_two_sum(p.hi, p.lo + y * l.lo);
      r = exp_with_tail(p.hi, p.lo);
    }
  }
  return negate ? -r : r;
}

}  // namespace td
