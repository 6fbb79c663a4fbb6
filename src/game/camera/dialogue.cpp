/*
 * Types out one line at a time: show_text only loads the text and the clock, while the physics
 * tick reveals letters, holds the pause flag and takes the box down when time runs out.
 */
#include "game/camera/dialogue.hpp"

#include "engine/label.hpp"
#include "engine/pixel_font.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"

namespace game {

Dialogue::Dialogue() : td::Node2D("Dialogue") {
  // Without this, the pause the box itself causes would stop the clock that ends it.
  pause_mode = td::PauseMode::Process;
  visible = false;
}

void Dialogue::_ready() {
  if (!text_line) text_line = get_node_as<td::Label>("Text");
}

void Dialogue::show_text(const std::string& text, double seconds) {
  if (td::Label* l = text_line.get()) l->text.clear();
  timer_to_disappear = seconds;
  desired_text = text;
  current_cooldown = cooldown_between_letters;
}

void Dialogue::_physics_process(double dt) {
  PauseManager* pm = globals(*this).pause_manager;
  if (timer_to_disappear >= 0.0) {
    current_cooldown -= dt;
    timer_to_disappear -= dt;
    visible = true;
    showing_ = true;
    if (pm) pm->showing_dialogue = true;
    if (!desired_text.empty() && current_cooldown <= 0.0) {
      // A letter is a whole character, not a byte: an accented letter never shows half-typed.
      size_t end = 0;
      td::next_code_point(desired_text, end);
      if (td::Label* l = text_line.get()) l->text.append(desired_text, 0, end);
      desired_text.erase(0, end);
      // Adding instead of resetting carries the overshoot into the next wait: -0.004 gives 0.0585,
      // so the average pace holds.
      current_cooldown += cooldown_between_letters;
    }
    return;
  }
  // The shared flag is cleared once per showing; later idle ticks leave it alone.
  if (!showing_) return;
  showing_ = false;
  visible = false;
  if (pm) pm->showing_dialogue = false;
  desired_text.clear();
  current_cooldown = cooldown_between_letters;
}

}  // namespace game
