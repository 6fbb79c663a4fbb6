#pragma once
// A boss's state table: each row pairs a state's name with the operation of that name. A boss
// keeps one constexpr table in its .cpp and looks names up in its call_state override:
//
//   constexpr BossState<Frog> STATES[] = {{"hop", &Frog::hop}, {"spit", &Frog::spit}};
//   bool Frog::call_state(std::string_view s, double dt) { return run_state(STATES, *this, s, dt); }
#include <span>
#include <string_view>

namespace game {

template <class B>
struct BossState {
  std::string_view name;
  void (B::*step)(double);
};

template <class B>
bool run_state(std::span<const BossState<B>> table, B& boss, std::string_view state, double dt) {
  for (const BossState<B>& row : table) {
    if (row.name == state) {
      (boss.*row.step)(dt);
      return true;
    }
  }
  return false;
}

template <class B, size_t N>
bool run_state(const BossState<B> (&table)[N], B& boss, std::string_view state, double dt) {
  return run_state(std::span<const BossState<B>>(table, N), boss, state, dt);
}

}  // namespace game
