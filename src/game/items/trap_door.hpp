#pragma once
// The way out of a story level. Locked until the player steps on it carrying the key; then it
// opens, and a bar fills while the player stands on it undisturbed. A full bar leaves the level:
// the next one is generated, or on the last level the run ends as a victory.
#include <string>

#include "engine/area.hpp"

namespace td {
class AnimationPlayer;
class Node2D;
class Sprite;
class Timer;
}  // namespace td

namespace game {

class PlayerCharacter;

class TrapDoor : public td::Area2D {
 public:
  static constexpr double FILL_RATE = 0.75;          // bar per second: 1 1/3 s of standing
  static constexpr int LEAVE_SCORE = 100;
  static constexpr double VICTORY_FADE_TIME = 3.0;   // seconds of white fade before the tally
  static constexpr double LEVEL_CHANGE_GRACE = 1.0;  // invulnerable seconds in the new level
  static constexpr double FILL_HALF_WIDTH = 15.0;    // the fill graphic is 30 px wide, centred

  TrapDoor();

  bool is_open = false;
  bool player_is_on_trapdoor = false;
  double ratio = 0.0;
  td::Ref<PlayerCharacter> player;  // the first PlayerCharacter, taken when the door starts
  bool has_started_timer = false;
  std::string coin_earner_scene = "Scenes/CoinEarnerScene";

  td::Ref<td::AnimationPlayer> animation_player;  // "AnimationPlayer": Locked, Opening, Opened
  td::Ref<td::Sprite> text_sprite;                // "TextSprite"
  td::Ref<td::Node2D> background_bar;             // "BackgroundBar"
  td::Ref<td::Node2D> fill;                       // "BackgroundBar/Fill"
  td::Ref<td::Timer> end_game_timer;              // "EndGameTimer"

  void open();
  void close();
  void play_chain_sound();

  void _on_AnimationPlayer_animation_finished(const std::string& name);
  void _on_TrapDoor_body_entered(td::Node* body);
  void _on_TrapDoor_body_exited(td::Node* body);
  void _on_EndGameTimer_timeout();

  void _ready() override;
  void _process(double dt) override;

 private:
  void bind_children();
  bool is_interrupted() const;
  void leave_level();
  void start_victory();
};

}  // namespace game
