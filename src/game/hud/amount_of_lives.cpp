#include "game/hud/amount_of_lives.hpp"

#include <string>

#include "engine/label.hpp"
#include "game/hud/hud.hpp"
#include "game/player/player_character.hpp"

namespace game {

AmountOfLives::AmountOfLives() : td::Node2D("AmountOfLives") { pause_mode = td::PauseMode::Process; }

void AmountOfLives::_ready() { label = get_node_as<td::Label>("Label"); }

void AmountOfLives::_process(double /*dt*/) {
  const PlayerCharacter* p = display_player(*this, player);
  td::Label* l = label.get();
  if (p && l) l->text = "x " + std::to_string(p->amount_of_lives);
}

}  // namespace game
