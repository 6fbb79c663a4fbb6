/*
 * Moves four named counter nodes under the parent up by LIFT, once on entering the tree and only
 * when the mobile flag is set; names not found are skipped.
 */
#include "game/hud/hud_phone_layout.hpp"

#include "engine/node2d.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"

namespace game {

void HudPhoneLayout::_ready() {
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  td::Node* camera = get_parent();
  if (!gs || !gs->is_mobile_version || !camera) return;
  for (const char* name : {"AmountOfCoins", "AmountOfCoinsLabelZIndex", "AmountOfLives", "HasKeySprite"})
    if (auto* n = camera->get_node_as<td::Node2D>(name)) n->position.y -= LIFT;
}

}  // namespace game
