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

// The flying meatball: until the companions exist their template's name marks the area that
// bursts enemy shots; the ally's class test replaces this.
inline bool is_flying_meatball(const td::Node* area) { return area && area->name == "FlyingMeatball"; }

// Enemy kinds the level lists name that have no template yet, and the built kind that stands in
// for each while the named kind's template is missing. Delete a row when its kind is registered.
struct EnemyKindSubstitute {
  std::string_view kind;
  std::string_view stand_in;
};
inline constexpr std::array<EnemyKindSubstitute, 2> ENEMY_KIND_SUBSTITUTES{{
    {"MadScientist", "Agent"},       // a wandering gunman: the agent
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

// The bonus levels' bosses: while a boss has no template its level holds this stand-in, a marker
// named after the boss that never dies, so the level scrolls on until the player leaves it by the
// pause menu. Delete this when both bonus bosses are registered.
inline constexpr std::string_view NO_BONUS_BOSS_LINE = "o chefe desta fase bônus ainda não existe: saia pelo menu de pausa (";
inline std::unique_ptr<td::Node2D> bonus_boss_stand_in(td::SceneTree& tree, std::string_view kind) {
  tree.console.print(std::string(NO_BONUS_BOSS_LINE) + std::string(kind) + ")");
  return std::make_unique<td::Node2D>(std::string(kind));
}

}  // namespace game::unbuilt
