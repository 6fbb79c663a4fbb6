#pragma once
// The game-wide generator: PCG32 (XSH-RR, 64-bit state, 32-bit output).
// Never draw twice in one expression: argument evaluation order differs between compilers.
#include <cstdint>
#include <optional>

namespace td {

class Rng {
 public:
  Rng() { seed(0); }
  // Same as the reference pcg32_srandom_r(initstate = s, initseq = 54).
  void seed(uint64_t s);
  // Seeds with base + k on the k-th call since begin_sequence(base); before any sequence, with
  // fixed_seed + k on the k-th call of the program when a fixed seed is set, else from the clock.
  // Every level of a run thus differs while the whole run reproduces from its base.
  // Returns the seed it used.
  uint64_t randomize();
  std::optional<uint64_t> fixed_seed;
  // Starts a sequence: the count of randomize() calls starts again from 0 with `base`.
  void begin_sequence(uint64_t base);
  // Puts the generator where `other` stands (its next draws are other's), keeping the rest.
  void take_state(const Rng& other) {
    state_ = other.state_;
    inc_ = other.inc_;
  }
  std::optional<uint64_t> sequence_base() const { return sequence_base_; }
  // A seed nobody chose: the clock, stirred so that nearby instants give unrelated values.
  static uint64_t clock_seed();
  // Where the seeds nobody chose come from: the clock, or, when `unchosen_base` is set, the
  // sequence that follows from it, so that a session recorded as a replay draws the same ones
  // again when it is played back.
  std::optional<uint64_t> unchosen_base;
  uint64_t unchosen_seed();

  uint32_t randi();
  double randf() { return randi() / 4294967295.0; }  // [0, 1]
  double randf_range(double a, double b) { return a + (b - a) * randf(); }
  // A random integer modulo n (0 .. n-1); n <= 0 gives 0.
  int64_t randi_mod(int64_t n) { return n <= 0 ? 0 : static_cast<int64_t>(randi() % static_cast<uint64_t>(n)); }

  uint64_t last_seed() const { return last_seed_; }
  uint64_t state() const { return state_; }
  uint64_t draw_count() const { return draws_; }  // randi() calls so far, seeding aside

 private:
  uint64_t state_ = 0, inc_ = 0;
  uint64_t last_seed_ = 0;
  uint64_t randomize_calls_ = 0;
  uint64_t unchosen_calls_ = 0;
  std::optional<uint64_t> sequence_base_;
  uint64_t draws_ = 0;
};

}  // namespace td
