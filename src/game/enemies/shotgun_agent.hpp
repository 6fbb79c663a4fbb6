#pragma once
// The shotgun agent: a slow, heavy gunman who lobs a super bomb at the player on his cooldown
// while he sees him, and racks the gun half a cooldown later, so the reload is heard as the
// warning of the next throw.
#include <string>

#include "game/enemies/gun_agent.hpp"

namespace td {
class AudioStreamPlayer;
class Timer;
}  // namespace td

namespace game {

class ShotgunAgent : public GunAgent {
 public:
  ShotgunAgent();

  std::string super_bomb_scene{enemy_stats::SHOTGUN_AGENT_BOMB};

  td::Ref<td::AudioStreamPlayer> shotgun_sound;      // "ShotgunSound"
  td::Ref<td::AudioStreamPlayer> reload_sound;       // "ReloadSound"
  td::Ref<td::Timer> timer_to_play_reload_sound;     // "TimerToPlayReloadSound"

  void _on_TimerToPlayReloadSound_timeout();

 protected:
  void start_up() override;
  void fire() override;
};

}  // namespace game
