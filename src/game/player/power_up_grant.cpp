#include "game/player/power_up_grant.hpp"

#include <string>

#include "engine/scene_tree.hpp"
#include "game/player/player_character.hpp"
#include "game/player/power_up_menu.hpp"

namespace game {

bool grant_power_up(PlayerCharacter& player, std::string_view identifier) {
  auto* menu = dynamic_cast<PowerUpMenu*>(player.get_node("PowerUpMenu"));
  if (!menu) {
    // A player built without its menu (a bare test level) cannot take power-ups at all.
    if (td::SceneTree* tree = player.get_tree())
      tree->console.printerr("erro: jogador sem PowerUpMenu, power up ignorado: " + std::string(identifier));
    return false;
  }
  return menu->grant(identifier);
}

}  // namespace game
