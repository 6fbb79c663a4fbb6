/*
 * Decides its own visibility each frame from test mode and the player's setting, and while shown
 * prints the rounded frame rate and the level number.
 */
#include "game/hud/frame_rate_label.hpp"
#include "game/globals/player_settings.hpp"

#include <cmath>
#include <string>

#include "engine/scene_tree.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/hud/hud.hpp"

namespace game {

FrameRateLabel::FrameRateLabel() : td::Label("FrameRateLabel") {
  pause_mode = td::PauseMode::Process;
  color = hud_look::TEXT_WHITE;
  shadow = true;
  align = Align::Right;
}

// Looks at test mode only; the first _process adds the player's own setting.
void FrameRateLabel::_ready() {
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  visible = gs && gs->is_on_test_mode;
}

void FrameRateLabel::_process(double /*dt*/) {
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  const PlayerSettings* settings = player_settings(*this);
  visible = (gs && gs->is_on_test_mode) || (settings && settings->show_frame_rate());
  if (!visible || !get_tree()) return;
  const MapGenerator* mg = globals(*this).map_generator;
  const long fps = std::lround(get_tree()->frames_per_second());
  // At 59.7 frames per second on level 3 this reads "60 3"; the level reads 0 without a generator.
  text = std::to_string(fps) + " " + std::to_string(mg ? mg->current_level : 0);
}

}  // namespace game
