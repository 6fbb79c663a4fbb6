#pragma once
// The bosses' numbers: what every boss shares, then one block per boss (health, body size,
// speeds), each value we chose with its reason. A boss's health must stay above 150: the level
// counts the last enemy alive as its boss by that (which brings the dealer).
namespace game::boss_stats {

inline constexpr double SECONDS_SEEN_TO_WAKE = 0.5;            // level bosses
inline constexpr double SECONDS_SEEN_TO_WAKE_SCROLLING = 1.0;  // the bonus levels' bosses

}  // namespace game::boss_stats
