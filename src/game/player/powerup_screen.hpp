#pragma once
// The player's seam to its child "PowerUpMenu": the Onigiri special opens a free choice through it.
namespace game {

class PowerUpScreen {
 public:
  virtual ~PowerUpScreen() = default;
  virtual void show_powerup_screen() = 0;
};

}  // namespace game
