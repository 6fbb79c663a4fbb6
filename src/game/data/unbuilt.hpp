#pragma once
// Stand-ins for the parts of the game that are not built yet, each with the console line it prints
// in place of the real behaviour. The work that builds a part deletes its row here.
#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/scene_tree.hpp"

namespace game::unbuilt {

// Allies: the power-ups that bring them are recorded (and "flying_meatball" counts its meatball),
// but no companion is created and "chicken_hormones" has no chicken to strengthen.
inline constexpr std::string_view ALLY_LINE = "os aliados ainda não existem: o power-up fica registrado, sem aliado: ";

inline void say_no_ally(const td::Node& player, std::string_view ally) {
  if (td::SceneTree* tree = player.get_tree()) tree->console.print(std::string(ALLY_LINE) + std::string(ally));
}
inline void create_flying_meatball(td::Node& player, int /*this_meatball_index*/) { say_no_ally(player, "FlyingMeatball"); }
inline void create_devils_advocate(td::Node& player) { say_no_ally(player, "DevilsAdvocate"); }
inline void create_chicken_ally(td::Node& player) { say_no_ally(player, "ChickenAlly"); }
inline void strengthen_chicken_ally(td::Node& chicken, int /*attack_damage*/, double /*walk_speed*/) {
  say_no_ally(chicken, "ChickenAlly (attack_damage 11, walk_speed 120)");
}

}  // namespace game::unbuilt
