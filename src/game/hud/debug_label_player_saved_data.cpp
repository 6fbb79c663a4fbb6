/*
 * While test mode is on, rewrites its text each frame from the displayed player's figures; without
 * test mode or the global settings it hides and does no further work.
 */
#include "game/hud/debug_label_player_saved_data.hpp"

#include <string>

#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/hud/hud.hpp"
#include "game/player/player_character.hpp"

namespace game {

DebugLabelPlayerSavedData::DebugLabelPlayerSavedData() : td::Label("DebugLabelPlayerSavedData") {
  pause_mode = td::PauseMode::Process;
  color = hud_look::TEXT_WHITE;
  shadow = true;
}

// Each figure and each power-up id ends in its own newline, the last one included.
std::string DebugLabelPlayerSavedData::describe(const PlayerCharacter& p) {
  std::string s = "amount of money spent: " + std::to_string(p.amount_of_money_spent_on_this_run) + "\n" +
                  "amount of deals made: " + std::to_string(p.amount_of_deals_made_on_this_run) + "\n";
  for (const std::string& id : p.collected_power_ups) s += id + "\n";
  return s;
}

void DebugLabelPlayerSavedData::_process(double /*dt*/) {
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  if (!gs || !gs->is_on_test_mode) {
    visible = false;
    return;
  }
  // With no player to show, the text of the last one found stays.
  if (const PlayerCharacter* p = display_player(*this, player)) text = describe(*p);
}

}  // namespace game
