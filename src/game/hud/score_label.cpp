#include "game/hud/score_label.hpp"

#include <string>

#include "game/hud/hud.hpp"
#include "game/player/player_character.hpp"

namespace game {

ScoreLabel::ScoreLabel() : td::Label("ScoreLabel", "Score: 0") { pause_mode = td::PauseMode::Process; }

void ScoreLabel::_process(double /*dt*/) {
  // The camera two levels up follows the object named "PlayerCharacter"; so does the label.
  if (const PlayerCharacter* p = display_player(*this, player)) text = "Score: " + std::to_string(p->score);
}

}  // namespace game
