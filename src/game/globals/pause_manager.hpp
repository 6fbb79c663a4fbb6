#pragma once
// Owns the one paused state of the whole tree. Five independent flags, each set and cleared by one
// kind of event; the tree is paused while any of them is set. Nobody else pauses the tree: the
// state is rewritten from the flags every frame, so a direct write elsewhere never lasts.
#include "engine/node.hpp"

namespace game {

class PauseManager : public td::Node {
 public:
  PauseManager();

  bool showing_menu_on_screen = false;
  bool after_death_pause = false;
  bool hitstun_freeze_effect = false;
  bool screen_fading_to_white_pause_effect = false;
  bool showing_dialogue = false;

  // Clears all five flags, so that nothing left over from a finished run keeps the tree paused.
  void force_unpause();
  bool any_flag_set() const;

  void _physics_process(double dt) override;
  void _process(double dt) override;

 private:
  void write_paused_state();
};

}  // namespace game
