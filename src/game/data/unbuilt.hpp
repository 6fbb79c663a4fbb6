#pragma once
// Stand-ins for the parts of the game that are not built yet, each with the console line it prints
// in place of the real behaviour. The work that builds a part deletes its row here.
#include <memory>
#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/node2d.hpp"
#include "engine/scene_tree.hpp"

namespace game::unbuilt {

// Bosses: a boss level none of whose bosses has a template under "Scenes/Bosses/" (levels 8 and
// 12 until theirs are registered) gives the key to an ordinary enemy.
inline constexpr std::string_view NO_BOSS_LINE = "o chefe deste nivel ainda não existe: a key cai do inimigo numero ";

}  // namespace game::unbuilt
