#pragma once
// The dealer that may come to a cleared boss level. It offers one deal a visit: standing on its
// circle for two seconds trades two points of maximum health and one of health for three chests,
// over six seconds in which the trap door will not let the player go. After the run's third deal
// it offers a secret place: standing two seconds in the depths area beside it leads to the Depths.
#include <string>

#include "engine/static_body.hpp"

namespace td {
class Area2D;
class Timer;
}  // namespace td

namespace game {

class PlayerCharacter;

class Dealer : public td::StaticBody2D {
 public:
  static constexpr int AMOUNT_OF_DEALS_TO_GO_TO_DEPTHS = 3;
  static constexpr double TIME_TO_GREET = 0.75;
  static constexpr double DEAL_STEP = 1.0;        // a second between the deal's blows and between its chests
  static constexpr int MAX_HEALTH_TAKEN = 2;
  static constexpr int CHESTS_GIVEN = 3;

  Dealer();

  std::string boss_death_particles = "Scenes/BossDeathParticle";
  std::string chest_scene = "Scenes/Props/PowerUpPickup";

  bool is_player_on_trigger = false;
  double ratio = 0.0;
  bool has_made_deal = false;
  int amount_of_damage_taken = 0;
  int amount_of_chest_dropped = 0;
  bool has_dealer_said_first_dialogue = false;
  bool has_dealer_started_depths_timer = false;
  bool is_depths_area_active = false;
  bool is_player_on_depths_area = false;
  double depths_bar_ratio = 0.0;
  td::Ref<PlayerCharacter> player;

  void _on_TimerToPlaySound_timeout();
  void _on_TimerToTakeDamage_timeout();
  void _on_TimerToDropChest_timeout();
  void _on_TimerToStartDepthsDialogue_timeout();
  void _on_Trigger_body_entered(td::Node* body);
  void _on_Trigger_body_exited(td::Node* body);
  void _on_DepthsArea_body_entered(td::Node* body);
  void _on_DepthsArea_body_exited(td::Node* body);

  void _ready() override;
  void _process(double dt) override;

 private:
  void bind_children();
  PlayerCharacter* living_player();

  td::Ref<td::Node2D> trigger_, deal_label_;  // "Trigger", "Trigger/DealLabel": the price of the deal
  td::Ref<td::Node2D> deal_bar_, deal_fill_, depths_bar_, depths_fill_, depths_portal_;
  td::Ref<td::Timer> timer_to_play_sound_, timer_to_take_damage_, timer_to_drop_chest_, timer_to_start_depths_dialogue_;
};

}  // namespace game
