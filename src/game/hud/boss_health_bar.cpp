#include "game/hud/boss_health_bar.hpp"

#include "engine/math.hpp"
#include "game/enemies/enemy.hpp"

namespace game {

namespace {
constexpr double EASE_FACTOR = 3.0;
}  // namespace

BossHealthBar::BossHealthBar(std::string name) : td::ProgressBar(std::move(name)) {
  pause_mode = td::PauseMode::Stop;
  visible = false;
}

void BossHealthBar::_process(double dt) {
  const Enemy* b = boss.get();
  if (!b) {
    visible = false;
    desired_value = 0.0;
    return;
  }
  visible = true;
  // A boss whose maximum is not positive (a broken template) reads as empty rather than dividing by zero.
  desired_value = b->max_health > 0 ? static_cast<double>((b->current_health * 100) / b->max_health) : 0.0;
  current_value = td::approach(current_value, desired_value, EASE_FACTOR * dt);
  value = current_value;
}

}  // namespace game
