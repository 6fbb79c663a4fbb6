/*
 * Sets up a player shot that splits on its first burst, leaving the scattering itself to Shot, and
 * steps its clips from "Spawn" to "Standard" and, after a burst, from "Explode" to being freed.
 */
#include "game/shots/player_split_shot_bullet.hpp"

#include "game/shots/bullet.hpp"

namespace game {

PlayerSplitShotBullet::PlayerSplitShotBullet(std::string name) : Shot(std::move(name), "Spawn") {
  speed = 250.0;
  hit.side = ShotHit::Side::Player;
  hit.split_count = RELEASED_SHOTS;
  hit.split_scene = "Scenes/Bullet";
  hit.split_speed = Bullet::RELEASED_SPEED;
  // Measured against the heading: a burst at x = 100 while flying right at unit heading releases
  // the shots at x = 93.
  hit.split_behind = RELEASE_BEHIND;
  hit.split_turns_at_random = true;
}

void PlayerSplitShotBullet::_ready() {
  Shot::_ready();
  body_entered.connect(this, [this](td::Node* n) { _on_PlayerSplitShotBullet_body_entered(n); });
}

void PlayerSplitShotBullet::burst() {
  Shot::burst();
  is_exploding = true;
}

void PlayerSplitShotBullet::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  // A burst during the spawn flash keeps its burst.
  if (clip == "Spawn" && !is_exploding) play("Standard");
  else if (clip == "Explode") queue_free();
}

}  // namespace game
