#pragma once
// What a figure read from the save file may be. A hand edit or a damaged disk can put any 64-bit
// number there; one outside its range is taken as the nearest end of it, with one console line,
// before the game does any arithmetic on it. Every range lies far beyond what a run reaches and far
// below where the sums the game makes on the figure could overflow.
#include <cstddef>
#include <cstdint>

namespace game::saved_ranges {

struct Whole {
  std::int64_t lo, hi;
};
struct Real {
  double lo, hi;
};

// Hearts: the roster's largest is 7, a rank adds 1, a run's chests a handful more.
inline constexpr Whole BASE_MAX_HEALTH{1, 100};
// Damage per shot: the roster's 2 to 4, a rank adds 1, steroids a few.
inline constexpr Whole BASE_ATTACK_DAMAGE{1, 100};
// Pixels a second: the roster's 130 to 150, ten percent more at rank 4.
inline constexpr Whole BASE_MAX_WALK_SPEED{1, 1000};
// Coins a coin pickup adds beyond the first: the roster's 0 or 1, a rank adds 1.
inline constexpr Whole BASE_GREED{0, 100};
// Seconds between shots: the roster's 0.16 to 0.21, power-ups only shorten it.
inline constexpr Real BASE_FIRE_COOLDOWN{0.01, 10.0};
// How fast the special meter fills: the roster's 0.6 to 1.1.
inline constexpr Real SPECIAL_RECOVER_MULTIPLIER{0.0, 100.0};
// The special meter, full at 100.
inline constexpr Real CURRENT_SPECIAL{0.0, 100.0};
// Lives beyond the current one: a run starts with 1, pickups and specials add single ones.
inline constexpr Whole LIVES{0, 99};
// A run's coins: a whole run picks up some hundreds.
inline constexpr Whole RUN_COINS{0, 1'000'000};
// Coins spent in shops and deals made in a run: some tens of each.
inline constexpr Whole MONEY_SPENT{0, 1'000'000};
inline constexpr Whole DEALS_MADE{0, 1'000};
// A run scores some thousands; a billion keeps the 32-bit score far from wrapping as it grows.
inline constexpr Whole SCORE{0, 1'000'000'000};
// Enemies a run has killed: some hundreds.
inline constexpr Whole KILLS{0, 1'000'000};
// Enemies left until the next key, heart or chest drops: drawn from ranges of a few dozen, and
// counted down past zero by the kills after a drop.
inline constexpr Whole DROP_COUNTER{-1'000'000, 1'000'000};
// The bank: a quadrillion coins is more than any player earns, and any run's coins added to it stay
// exact in 64 bits (and in a double).
inline constexpr Whole BANK{0, 1'000'000'000'000'000};
// A run takes some tens of power-ups; a damaged file of a million lines must not replay them all.
inline constexpr std::size_t MAX_POWER_UPS = 1'000;

}  // namespace game::saved_ranges
