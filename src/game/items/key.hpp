#pragma once
// A plainer key: the same look and pickup, without the drift and without being the level's
// tracked key. Nothing in the run creates one; the enemies drop KeyPickup.
#include "engine/area.hpp"

namespace td {
class AnimationPlayer;
}

namespace game {

class Key : public td::Area2D {
 public:
  Key();

  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"

  void play_drop_sound();
  // Connected by the template.
  void _on_Key_body_entered(td::Node* body);

  void _ready() override;
};

}  // namespace game
