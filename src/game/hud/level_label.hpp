#pragma once
// The level sign: eases down from above the top of the screen with the level's name, stays about
// three seconds, and eases back out. The map generator and the trap door call show_text at each
// level change; a change while the sign is out restarts its time with the new name.
#include <string>

#include "engine/node2d.hpp"

namespace td {
class Label;
}

namespace game {

class LevelLabel : public td::Node2D {
 public:
  // Relative to the camera.
  static constexpr td::Vec2 ON_SCREEN_POSITION{240.0, -130.0};
  static constexpr td::Vec2 OFF_SCREEN_POSITION{240.0, -220.0};
  static constexpr double SHOW_TIME = 3.0;
  static constexpr double SLIDE_FACTOR = 2.0;

  LevelLabel();

  double timer_to_leave = 0.0;
  td::Ref<td::Label> label;  // "Label"

  // The level's name: the world and the level's number in it, or the bonus level's name.
  static std::string level_name(int level);
  void show_text();

  void _ready() override;
  void _process(double dt) override;

 private:
  // Entered the world before its first level was set: the sign shows once the level has a name.
  bool waiting_for_first_level_ = false;
};

}  // namespace game
