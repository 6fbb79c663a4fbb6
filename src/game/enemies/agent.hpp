#pragma once
// The agent: a gunman in a suit who wanders at a brisk walk and, while he sees the player, fires
// an aimed round on his cooldown, a little off the line. His gun follows his facing point.
#include <string>

#include "game/enemies/gun_agent.hpp"

namespace game {

class Agent : public GunAgent {
 public:
  Agent();

  std::string bullet_scene{enemy_stats::AGENT_BULLET};

 protected:
  void fire() override;
};

}  // namespace game
