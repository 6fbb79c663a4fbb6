#pragma once
// A run's end as the history keeps it: the summary is taken once, at the end (the death screen's
// fade, a victory's tally, Yes on the leave menu), and added to the run history.
#include "game/globals/run_history.hpp"
#include "game/menus/screen_flow.hpp"

namespace td {
class SceneTree;
}

namespace game {

class PlayerCharacter;

// The summary of `p`'s run as it stands now.
RunSummary summarize_run(const td::SceneTree& tree, const PlayerCharacter& p, RunEnd how);
// Takes the summary and adds it to the history, once per player: a second end of the same run
// (a death during a victory's white) changes nothing.
void record_run_end(td::SceneTree& tree, const PlayerCharacter& p, RunEnd how);

}  // namespace game
