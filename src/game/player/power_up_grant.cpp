#include "game/player/power_up_grant.hpp"

#include <algorithm>
#include <string>

#include "engine/scene_tree.hpp"
#include "game/data/unbuilt.hpp"
#include "game/player/player_character.hpp"

namespace game {

bool grant_power_up(PlayerCharacter& player, std::string_view identifier) {
  const auto& known = unbuilt::POWER_UP_IDENTIFIERS;
  if (std::find(known.begin(), known.end(), identifier) == known.end()) return false;
  if (td::SceneTree* tree = player.get_tree()) tree->console.print(std::string(unbuilt::POWER_UP_MENU_LINE));
  player.collected_power_ups.emplace_back(identifier);
  return true;
}

}  // namespace game
