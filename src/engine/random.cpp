#include "engine/random.hpp"

#include <chrono>

namespace td {

void Rng::seed(uint64_t s) {
  const uint64_t draws = draws_;  // the two steps of seeding are no draws of the game's
  state_ = 0;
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
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

uint64_t Rng::randomize() {
  uint64_t s;
  if (fixed_seed) {
    s = *fixed_seed + randomize_calls_;
  } else {
    s = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  }
  ++randomize_calls_;
  seed(s);
  return s;
}

}  // namespace td
