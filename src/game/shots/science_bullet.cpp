#include "game/shots/science_bullet.hpp"

#include <cmath>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

ScienceBullet::ScienceBullet() : td::Area2D("ScienceBullet") {}

void ScienceBullet::launch(td::Vec2 world_position, td::Vec2 heading) {
  position = world_position;
  center_position = world_position;
  direction = heading;
}

void ScienceBullet::_ready() {
  enter_level(*this);
  if (MapGenerator* mg = map_generator()) player = mg->player;
  sprite = get_node_as<td::Sprite>("Sprite");
  animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
  explode_timer = get_node_as<td::Timer>("ExplodeTimer");
  body_entered.connect(this, [this](td::Node* n) { _on_ScienceBullet_body_entered(n); });
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
    ap->play("Standard");
  }
  t = get_tree()->rng.randf_range(0.0, td::PI);
  if (td::Timer* timer = explode_timer.get()) {
    timer->one_shot = true;
    timer->timeout.connect(this, [this] { _on_ExplodeTimer_timeout(); });
    timer->start(duration);
  }
}

void ScienceBullet::_process(double dt) {
  if (const PlayerCharacter* p = player.get()) {
    td::Vec2 to_player = (p->global_position() - global_position()).normalized();
    direction = direction + (to_player - direction) * (direction_adjustment_rate * dt);
    center_position += direction * (speed * dt * speed_multiplier());
    offset_position = td::Vec2{std::sin(t), std::cos(t)} * 7.0;
    position = center_position + offset_position;
    t += dt * speed * 0.0538;
  } else {
    queue_free();
  }
  if (level_has_changed()) queue_free();
}

void ScienceBullet::burst() {
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play("Explode");
  speed = 0.0;
}

void ScienceBullet::_on_ExplodeTimer_timeout() { burst(); }

void ScienceBullet::_on_ScienceBullet_body_entered(td::Node* body) {
  if (shot_rules::hurt_if_player(body, false)) {
    if (td::Timer* timer = explode_timer.get()) timer->stop();
    burst();
  }
  if (shot_rules::break_crate_if_offered(body)) {
    if (td::Timer* timer = explode_timer.get()) timer->stop();
    burst();
  }
}

void ScienceBullet::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Explode") queue_free();
}

}  // namespace game
