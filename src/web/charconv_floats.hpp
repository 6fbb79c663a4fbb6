#pragma once
// The web build's C++ library (emscripten 3.1.6's libc++) has std::to_chars and std::from_chars for
// integers only; the engine also writes and reads doubles with them. These overloads, included
// ahead of every source of the web build (web.cmake), give the same results from the C library:
// the shortest text that reads back as the value (fixed or scientific, whichever is shorter, fixed
// on a tie), and a correctly rounded parse of the same syntax, out-of-range values reported as such.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value) {
  char sci[40];
  int digits = 1;
  for (; digits <= 17; ++digits) {  // the fewest significant digits that read back as the value
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, value);
    if (std::strtod(sci, nullptr) == value) break;
  }
  // sci is "[-]d[.ddd]e[+-]xx": take it apart to also write the fixed form.
  std::string mantissa(sci, std::strchr(sci, 'e'));
  const int exponent = std::atoi(std::strchr(sci, 'e') + 1);
  const bool negative = mantissa[0] == '-';
  std::string ds;
  for (char c : mantissa)
    if (c >= '0' && c <= '9') ds += c;
  std::string fixed = negative ? "-" : "";
  if (exponent >= 0) {
    if (static_cast<int>(ds.size()) <= exponent + 1) {
      fixed += ds + std::string(static_cast<size_t>(exponent + 1) - ds.size(), '0');
    } else {
      fixed += ds.substr(0, static_cast<size_t>(exponent + 1)) + "." + ds.substr(static_cast<size_t>(exponent + 1));
    }
  } else {
    fixed += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + ds;
  }
  char exp_text[8];
  std::snprintf(exp_text, sizeof exp_text, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  const std::string scientific = mantissa + exp_text;
  const std::string& best = scientific.size() < fixed.size() ? scientific : fixed;
  if (static_cast<size_t>(last - first) < best.size()) return {last, errc::value_too_large};
  std::memcpy(first, best.data(), best.size());
  return {first + best.size(), errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  // strtod takes more than from_chars does: leading blanks, a plus sign, hexadecimal.
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (p == last || *p == '+' || *p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
    return {first, errc::invalid_argument};
  std::string text(first, last);
  if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) text.resize(static_cast<size_t>(p - first) + 1);
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* ptr = first + (end - text.c_str());
  if (errno == ERANGE && (v == 0.0 || std::isinf(v))) return {ptr, errc::result_out_of_range};
  value = v;
  return {ptr, errc()};
}

}  // namespace std

#endif
