#include "game/hud/master_mode_label.hpp"

#include "game/hud/hud.hpp"

namespace game {

MasterModeLabel::MasterModeLabel() : td::Label("MasterModeLabel", TEXT) {
  pause_mode = td::PauseMode::Process;
  color = hud_look::TEXT_PINK;
  shadow = true;
  align = Align::Center;
  visible = false;  // until the camera finds the run is in master mode
}

}  // namespace game
