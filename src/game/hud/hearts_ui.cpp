/*
 * Sets the picture of each heart slot every frame from the displayed player's health. The slots
 * are the node's first children, reached by index, and both loops stop at the first one missing.
 */
#include "game/hud/hearts_ui.hpp"

#include "engine/animation_player.hpp"
#include "engine/sprite.hpp"
#include "game/hud/hud.hpp"
#include "game/player/player_character.hpp"

namespace game {

HeartsUI::HeartsUI() : td::Node2D("HeartsUI") { pause_mode = td::PauseMode::Process; }

void HeartsUI::_ready() {
  // Every heart's clip starts together, so their glints sweep the row in step.
  for (int i = 0; i < SLOTS; ++i) {
    td::Node* heart = get_child(static_cast<size_t>(i));
    if (!heart) break;
    if (auto* ap = heart->find_child_of_type<td::AnimationPlayer>()) {
      ap->stop();
      ap->play("Standard");
    }
  }
}

void HeartsUI::show_hearts(int max_health, int current_health) {
  for (int i = 0; i < SLOTS; ++i) {
    auto* heart = dynamic_cast<td::Sprite*>(get_child(static_cast<size_t>(i)));
    if (!heart) break;
    if (i < max_health) {
      // With a maximum of 5 and a health of 3, slots 0 to 2 are full, 3 and 4 empty, and 5 to 9
      // hidden.
      const std::string& want = i < current_health ? full_heart_texture : empty_heart_texture;
      if (heart->texture_path != want) heart->texture_path = want;  // looked up when next drawn
      heart->visible = true;
    } else {
      // With its path cleared, a slot that returns when the maximum grows differs from the wanted
      // path and gets its picture again.
      heart->texture_path.clear();
      heart->texture = -1;
      heart->visible = false;
    }
  }
}

void HeartsUI::_process(double /*dt*/) {
  if (const PlayerCharacter* p = display_player(*this, player)) show_hearts(p->max_health, p->current_health);
}

}  // namespace game
