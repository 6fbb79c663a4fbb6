/*
 * Eases a sign between two fixed positions, with timer_to_leave choosing the target. show_text
 * sets the text and restarts the timer; _process counts it down and moves the sign. If no level
 * name exists at the start, _process keeps asking the map generator for one.
 */
#include "game/hud/level_label.hpp"

#include "engine/label.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/data/level_ids.hpp"
#include "game/data/level_names.hpp"

namespace game {

LevelLabel::LevelLabel() : td::Node2D("LevelLabel") {
  pause_mode = td::PauseMode::Process;
  position = OFF_SCREEN_POSITION;
}

std::string LevelLabel::level_name(int level) { return game::level_name(level); }

void LevelLabel::_ready() {
  label = get_node_as<td::Label>("Label");
  show_text();
  // Must follow show_text, which leaves the timer at zero only for an empty name.
  waiting_for_first_level_ = timer_to_leave <= 0.0;
}

void LevelLabel::show_text() {
  const MapGenerator* mg = globals(*this).map_generator;
  const std::string name = level_name(mg ? mg->current_level : 0);
  if (td::Label* l = label.get()) l->text = name;
  // A level outside the table has no name: an empty sign would look broken, so it stays up.
  timer_to_leave = name.empty() ? 0.0 : SHOW_TIME;
  if (!name.empty()) waiting_for_first_level_ = false;
}

void LevelLabel::_process(double dt) {
  if (waiting_for_first_level_) {
    const MapGenerator* mg = globals(*this).map_generator;
    if (mg && !level_name(mg->current_level).empty()) {
      waiting_for_first_level_ = false;
      show_text();
    }
  }
  if (timer_to_leave > 0.0) {
    // Covers a share of the remaining distance, so the sign slows as it arrives: with dt 0.1 the
    // share is 0.2, and 90 pixels become 72.
    position += (ON_SCREEN_POSITION - position) * (SLIDE_FACTOR * dt);
    timer_to_leave -= dt;
  } else {
    position += (OFF_SCREEN_POSITION - position) * (SLIDE_FACTOR * dt);
  }
}

}  // namespace game
