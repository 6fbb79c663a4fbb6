#pragma once
// The elementary functions the simulation uses, giving the same bits on every compiler, C library
// and platform (the desktop, the browser build). The C library's sin, cos, atan2, pow and exp
// differ in the last bit between implementations, and one bit is enough for two replays of the same
// seed and input to part ways. These are built from +, -, *, / and sqrt alone, which IEEE 754
// rounds the same everywhere, and stay within about one unit in the last place of the true value.
// Engine and game code call these (td::sin, td::cos, ...), never the C library's (lint.same_math).
namespace td {

double sin(double x);
double cos(double x);
double atan2(double y, double x);
double acos(double x);
double exp(double x);
double pow(double x, double y);

}  // namespace td
