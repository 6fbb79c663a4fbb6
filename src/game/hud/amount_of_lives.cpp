#include "game/hud/amount_of_lives.hpp"

#include <algorithm>
#include <string>

#include "engine/label.hpp"
#include "game/hud/hud.hpp"
#include "game/hud/hud_text_plate.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace {
// Right edge of a left-aligned counter's plate, in the camera's pixels.
double plate_right(const td::Node2D& holder, const td::Label& label) {
  return holder.position.x + label.position.x + label.text_width() + HudTextPlate::MARGIN_X;
}
}  // namespace

AmountOfLives::AmountOfLives() : td::Node2D("AmountOfLives") { pause_mode = td::PauseMode::Process; }

void AmountOfLives::_ready() { label = get_node_as<td::Label>("Label"); }

void AmountOfLives::_process(double /*dt*/) {
  const PlayerCharacter* p = display_player(*this, player);
  td::Label* l = label.get();
  if (p && l) l->text = "x " + std::to_string(p->amount_of_lives);
  flow_row();
}

void AmountOfLives::flow_row() {
  td::Node* camera = get_parent();
  if (!camera) return;
  // The camera has written the coin count this frame already (it runs before its children).
  auto* coins_holder = camera->get_node_as<td::Node2D>("AmountOfCoinsLabelZIndex");
  auto* coins = camera->get_node_as<td::Label>("AmountOfCoinsLabelZIndex/AmountOfCoinsLabel");
  if (coins_holder && coins)
    position.x = std::max(hud_layout::LIVES.x, plate_right(*coins_holder, *coins) + hud_layout::COUNTER_GAP);
  auto* key = camera->get_node_as<td::Node2D>("HasKeySprite");
  if (const td::Label* l = label.get(); key && l)
    key->position.x = std::max(hud_layout::KEY.x, plate_right(*this, *l) + hud_layout::COUNTER_GAP);
}

}  // namespace game
