/*
 * Steps a PCG32 generator and chooses its seeds: randomize picks one by precedence (sequence,
 * fixed seed, unchosen) and passes it to seed.
 */
#include "engine/random.hpp"

#include <chrono>

namespace td {

void Rng::seed(uint64_t s) {
  const uint64_t draws = draws_;  // the two steps of seeding are no draws of the game's
  state_ = 0;
  // 109; the increment must be odd for the state to run through its full period.
  inc_ = (54ULL << 1u) | 1u;
  randi();
  state_ += s;
  randi();
  draws_ = draws;
  last_seed_ = s;
}

uint32_t Rng::randi() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  ++draws_;
  // The mask keeps the left shift at 0 when rot is 0, where a shift by 32 would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

uint64_t Rng::randomize() {
  uint64_t s;
  if (sequence_base_) {
    // Counted after use: base 100 gives 100, 101, 102.
    s = *sequence_base_ + randomize_calls_;
  } else if (fixed_seed) {
    s = *fixed_seed + randomize_calls_;
  } else {
    s = unchosen_seed();
  }
  ++randomize_calls_;
  seed(s);
  return s;
}

void Rng::begin_sequence(uint64_t base) {
  sequence_base_ = base;
  randomize_calls_ = 0;
}

namespace {
// splitmix64's finaliser.
uint64_t stir(uint64_t z) {
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30u)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27u)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31u);
}
}  // namespace

uint64_t Rng::clock_seed() {
  return stir(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

uint64_t Rng::unchosen_seed() {
  if (!unchosen_base) return clock_seed();
  // Counts apart from randomize() and draws nothing from the generator itself.
  return stir(*unchosen_base + 0x9e3779b97f4a7c15ULL * ++unchosen_calls_);
}

}  // namespace td
