#pragma once
// The penguin agent: a gunman who wanders like the agent and, while he sees the player, sprays
// a fan of six ice bubbles on a long cooldown. The fan starts a fixed step to one side and opens
// unevenly to the other, so no two volleys leave the same gaps.
#include <string>

#include "game/enemies/gun_agent.hpp"

namespace game {

class PenguinAgent : public GunAgent {
 public:
  static constexpr int FAN_SHOTS = 6;

  PenguinAgent();

  std::string bullet_scene{enemy_stats::PENGUIN_AGENT_BULLET};

 protected:
  void fire() override;
};

}  // namespace game
