/*
 * Formats the figures of a finished run as short texts; the functions keep no state, and
 * summary_lines builds on the others.
 */
#include "game/menus/run_summary.hpp"

#include "game/data/level_names.hpp"
#include "game/data/seed_code.hpp"

namespace game {

std::string time_text(double seconds) {
  // Fractions are cut off and negative times count as 0: 3729.8 becomes 3729 and reads "1:02:09".
  const long long s = seconds > 0 ? static_cast<long long>(seconds) : 0;
  auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  if (s >= 3600) return std::to_string(s / 3600) + ":" + two(s / 60 % 60) + ":" + two(s % 60);
  return std::to_string(s / 60) + ":" + two(s % 60);
}

std::string how_far_text(const RunSummary& r) {
  // A won run without a boss name falls through to its level, as a lost one does.
  if (r.ended == "won" && !r.boss.empty()) return "beat " + r.boss;
  const std::string name = level_name(r.level);
  return name.empty() ? "level " + std::to_string(r.level) : name;
}

std::vector<std::string> summary_lines(const RunSummary& r) {
  return {r.character + " - " + how_far_text(r) + (r.master_mode ? " - master" : ""),
          "time " + time_text(r.time) + "   kills " + std::to_string(r.kills) + "   coins " + std::to_string(r.coins) +
              "   score " + std::to_string(r.score),
          "seed " + seed_code(r.seed)};
}

}  // namespace game
