#pragma once
// The state digest a replay carries every DIGEST_PERIOD frames: one hash over the frame number,
// the generator's state and every positioned object of the tree, then, readable, the generator's
// state and the player's place, health and score, so a mismatch tells at a glance what moved.
#include <string>

namespace td { class SceneTree; }

namespace trapdoor {

std::string state_digest(td::SceneTree& tree);

}  // namespace trapdoor
