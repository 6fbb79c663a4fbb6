// The typed value of one key: conversions between kinds, and its text form.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/config_file.hpp"
#include "engine/config_file_text.hpp"

namespace td {

std::int64_t ConfigValue::as_int(std::int64_t fallback) const {
  if (auto* i = std::get_if<std::int64_t>(&data_)) return *i;
  if (auto* d = std::get_if<double>(&data_)) {
    // Casting a real outside the int64 range is undefined, and a damaged file may hold one.
    if (std::isnan(*d)) return fallback;
    if (*d >= 9223372036854775808.0) return INT64_MAX;
    if (*d < -9223372036854775808.0) return INT64_MIN;
    return static_cast<std::int64_t>(*d);
  }
  return fallback;
}

double ConfigValue::as_real(double fallback) const {
  if (auto* d = std::get_if<double>(&data_)) return *d;
  if (auto* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
  return fallback;
}

bool ConfigValue::as_bool(bool fallback) const {
  auto* b = std::get_if<bool>(&data_);
  return b ? *b : fallback;
}

std::string ConfigValue::as_string(std::string fallback) const {
  auto* s = std::get_if<std::string>(&data_);
  return s ? *s : std::move(fallback);
}

std::string ConfigValue::to_text() const {
  std::string out;
  config_text::append_value(out, data_);
  return out;
}

}  // namespace td
