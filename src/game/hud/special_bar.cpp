/*
 * Copies the player's special meter into a progress bar each frame and picks the matching clip.
 * _process gets the player through display_player, with the player field as its cache, and hands
 * the meter to show_value. With no player, the bar keeps its last value.
 */
#include "game/hud/special_bar.hpp"

#include "engine/animation_player.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/hud/hud.hpp"
#include "game/player/player_character.hpp"
#include "game/data/special_meter.hpp"

namespace game {

SpecialBar::SpecialBar() : td::ProgressBar("SpecialBar") {
  pause_mode = td::PauseMode::Process;
  min_value = 0.0;
  max_value = special_meter::FULL;
}

void SpecialBar::_ready() {
  animation_player = get_node_as<td::AnimationPlayer>("AnimationPlayer");
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  // The phone's special button carries the meter; the bar and its icon step aside.
  if (gs && gs->is_mobile_version) {
    visible = false;
    if (auto* holder = parent_2d()) holder->visible = false;
  }
}

// The clip follows the value just stored: 99.9 plays "Standard", 100 plays "Full".
void SpecialBar::show_value(double special) {
  value = special;
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play(value >= special_meter::FULL ? "Full" : "Standard");
}

void SpecialBar::_process(double /*dt*/) {
  if (const PlayerCharacter* p = display_player(*this, player)) show_value(p->current_special);
}

}  // namespace game
