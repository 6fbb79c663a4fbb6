#pragma once
// The heart row: ten slots, each a full heart while the player has that heart, an empty one for a
// lost heart it could still regain, and no picture past its maximum health.
#include <string>

#include "engine/node2d.hpp"

namespace game {

class PlayerCharacter;

class HeartsUI : public td::Node2D {
 public:
  static constexpr int SLOTS = 10;

  HeartsUI();

  std::string full_heart_texture;
  std::string empty_heart_texture;
  td::Ref<PlayerCharacter> player;

  // Each heart slot shows for these health figures.
  void show_hearts(int max_health, int current_health);

  void _ready() override;
  void _process(double dt) override;
};

}  // namespace game
