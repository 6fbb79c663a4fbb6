#pragma once
// The text the death screen, the tally and the Runs screen show of a finished run's summary.
#include <string>
#include <vector>

#include "game/globals/run_history.hpp"

namespace game {

// "4:07", "1:02:09".
std::string time_text(double seconds);
// "Laboratory 2", or "beat Revived Fossil" for a won run.
std::string how_far_text(const RunSummary& r);
// Three short lines for a screen 640 pixels wide: who and how far, the figures, the seed's code.
std::vector<std::string> summary_lines(const RunSummary& r);

}  // namespace game
