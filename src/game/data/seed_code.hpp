#pragma once
// A run's base seed as a short code a person can read aloud and type: the number in base 32 with
// the digits and the letters that cannot be mistaken for each other (no I, L, O or U), in groups of
// four from the right, at least eight symbols ("0000-0004"). Reading takes lower case too, reads I
// and L as 1 and O as 0, and skips dashes and spaces; it refuses anything else, an empty code and
// a number past 64 bits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view SEED_CODE_SYMBOLS = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr int SEED_CODE_GROUP = 4;
// Eight symbols hold 40 bits: a seed drawn at random fits the shortest code. Chosen so a code is
// two short groups to read aloud, while 2^40 runs are more than anyone will share.
inline constexpr int SEED_CODE_MIN_SYMBOLS = 8;
inline constexpr uint64_t RANDOM_RUN_SEED_MASK = (uint64_t{1} << 40u) - 1u;
// What the typed field holds at most: 2^64 - 1 takes thirteen symbols.
inline constexpr size_t SEED_CODE_MAX_SYMBOLS = 13;

inline std::string seed_code(uint64_t seed) {
  std::string digits;
  do {
    digits.insert(digits.begin(), SEED_CODE_SYMBOLS[seed % 32u]);
    seed /= 32u;
  } while (seed != 0);
  while (digits.size() < static_cast<size_t>(SEED_CODE_MIN_SYMBOLS)) digits.insert(digits.begin(), '0');
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % SEED_CODE_GROUP == 0) out += '-';
    out += digits[i];
  }
  return out;
}

// The value of one typed symbol, or -1 for a symbol no code holds.
inline constexpr int seed_code_symbol_value(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O') return 0;
  if (c == 'I' || c == 'L') return 1;
  for (size_t i = 0; i < SEED_CODE_SYMBOLS.size(); ++i)
    if (SEED_CODE_SYMBOLS[i] == c) return static_cast<int>(i);
  return -1;
}

inline std::optional<uint64_t> parse_seed_code(std::string_view code) {
  uint64_t value = 0;
  bool any = false;
  for (char c : code) {
    if (c == '-' || c == ' ') continue;
    const int v = seed_code_symbol_value(c);
    if (v < 0) return std::nullopt;
    if (value > (UINT64_MAX - static_cast<uint64_t>(v)) / 32u) return std::nullopt;
    value = value * 32u + static_cast<uint64_t>(v);
    any = true;
  }
  if (!any) return std::nullopt;
  return value;
}

}  // namespace game
