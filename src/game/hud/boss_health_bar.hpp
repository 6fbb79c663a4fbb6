#pragma once
// A boss's health at the top of the screen, 0 (empty) to 100 (full). It eases toward the boss's
// health in percent and hides while it has no boss. It stands still during a pause, although the
// camera that carries it keeps running.
#include "engine/progress_bar.hpp"

namespace game {

class Enemy;

class BossHealthBar : public td::ProgressBar {
 public:
  explicit BossHealthBar(std::string name = "BossHealthBar");

  td::Ref<Enemy> boss;  // none, or a freed boss, means no boss
  double current_value = 0.0;  // shown
  double desired_value = 0.0;  // the boss's health in percent

  void _process(double dt) override;
};

}  // namespace game
