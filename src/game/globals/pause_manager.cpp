#include "game/globals/pause_manager.hpp"

#include "engine/scene_tree.hpp"

namespace game {

PauseManager::PauseManager() : td::Node("PauseManager") {
  // It must keep running while paused, or nothing could ever unpause the tree.
  pause_mode = td::PauseMode::Process;
}

void PauseManager::force_unpause() {
  showing_menu_on_screen = false;
  after_death_pause = false;
  hitstun_freeze_effect = false;
  screen_fading_to_white_pause_effect = false;
  showing_dialogue = false;
}

bool PauseManager::any_flag_set() const {
  return showing_menu_on_screen || after_death_pause || hitstun_freeze_effect ||
         screen_fading_to_white_pause_effect || showing_dialogue;
}

// Written at the first fixed tick too, so a flag raised during one frame already stops the next
// frame's movement and not only its per-frame updates.
void PauseManager::_physics_process(double /*dt*/) { write_paused_state(); }

void PauseManager::_process(double /*dt*/) { write_paused_state(); }

void PauseManager::write_paused_state() {
  if (td::SceneTree* tree = get_tree()) tree->paused = any_flag_set();
}

}  // namespace game
