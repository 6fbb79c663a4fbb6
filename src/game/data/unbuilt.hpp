#pragma once
// Stand-ins for the parts of the game that are not built yet, each with the console line it prints
// in place of the real behaviour. The work that builds a part deletes its row here.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/node2d.hpp"
#include "engine/scene_tree.hpp"

namespace game::unbuilt {

// Enemy kinds the level lists name that have no template yet, and the built kind that stands in
// for each while the named kind's template is missing. Delete a row when its kind is registered.
struct EnemyKindSubstitute {
  std::string_view kind;
  std::string_view stand_in;
};
inline constexpr std::array<EnemyKindSubstitute, 1> ENEMY_KIND_SUBSTITUTES{{
    {"FlameThrowerAgent", "Agent"},  // a slow gunman who sprays at the player: the agent
}};
// Printed once per level, followed by "<kind> por <stand-in>" for each kind swapped.
inline constexpr std::string_view ENEMY_KINDS_SWAPPED_LINE = "inimigos que ainda não existem foram trocados neste nivel: ";
// The stand-in for a kind, or an empty view when the table has none.
constexpr std::string_view enemy_kind_stand_in(std::string_view kind) {
  for (const EnemyKindSubstitute& s : ENEMY_KIND_SUBSTITUTES)
    if (s.kind == kind) return s.stand_in;
  return {};
}

// Bosses: a boss level none of whose bosses has a template under "Scenes/Bosses/" (levels 8 and
// 12 until theirs are registered) gives the key to an ordinary enemy.
inline constexpr std::string_view NO_BOSS_LINE = "o chefe deste nivel ainda não existe: a key cai do inimigo numero ";

}  // namespace game::unbuilt
