#pragma once
// What the items lying in a level share: the player they look for, and the creep out of a wall.
// A pickup that finds itself inside one of its wall bodies moves toward the player at 25 pixels
// per second until it is clear, so nothing dropped against the rock is lost. Which bodies count
// as walls is the pickup's own choice: the tile layer always, the merchants' bodies for some.
#include "engine/area.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class PlayerCharacter;

class Pickup : public td::Area2D {
 public:
  static constexpr double DRIFT_SPEED = 25.0;

  bool is_inside_a_wall = false;
  td::Ref<PlayerCharacter> player;  // taken from MapGenerator.player whenever it is not alive

  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"

  void _process(double dt) override;

  bool is_wall(const td::Node* body) const;

 protected:
  Pickup(std::string name, bool merchants_are_walls);

  // Connects the body events to the subclass's handlers and binds the clip player.
  template <class P>
  void connect_handlers(P& self, void (P::*entered)(td::Node*), void (P::*exited)(td::Node*)) {
    body_entered.connect(this, [&self, entered](td::Node* b) { (self.*entered)(b); });
    body_exited.connect(this, [&self, exited](td::Node* b) { (self.*exited)(b); });
  }
  void bind_clip_player();
  void play_clip(const std::string& name);
  // The wall half of the body handlers.
  void note_wall_entered(const td::Node* body);
  void note_wall_exited(const td::Node* body);
  // The player, when the body is the player and this pickup has not been taken already.
  PlayerCharacter* taker(td::Node* body) const;
  // Taken: leaves the level's list when asked, and is freed at the end of the frame.
  void taken(bool leaves_pickup_references);
  void find_player();

 private:
  bool merchants_are_walls_;
};

}  // namespace game
