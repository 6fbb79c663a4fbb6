#pragma once
// Run-wide settings: the two build switches, the master-mode flag of the run, the notices the main
// menu shows after an unlock, the key lying in the level, the bonus levels' scrolling speed, and
// the enemy-bullet speed factor derived every frame. Also toggles fullscreen on desktop.
#include "engine/node.hpp"

namespace game {

class GlobalSettingsAndConstants : public td::Node {
 public:
  GlobalSettingsAndConstants();

  // Build switches: chosen once at start, constant afterwards.
  bool is_mobile_version = true;
  bool is_on_test_mode = false;

  bool should_show_unlocked_new_character_screen = false;
  bool should_show_unlocked_master_mode_screen = false;
  double scrolling_speed_for_scrolling_levels = 80.0;
  bool is_on_master_mode = false;
  td::Ref<td::Node> key_pickup_reference;  // never cleared; readers test that it is alive

  double enemy_bullet_speed_multiplier = 1.0;
  double hard_mode_speed_multiplier = 1.2;  // constant
  double three_eyes_multiplier = 1.0;

  void _process(double dt) override;

  // The two halves of the per-frame update, callable on their own.
  void update_enemy_bullet_speed_multiplier(double dt);
  // Through the tree's window (a null one, headless).
  void check_fullscreen_toggle();
};

}  // namespace game
