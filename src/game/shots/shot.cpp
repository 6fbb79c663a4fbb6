#include "game/shots/shot.hpp"

#include <memory>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/player/camera_services.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

Shot::Shot(std::string name, std::string first_clip)
    : td::Area2D(std::move(name)), first_clip_(std::move(first_clip)) {}

void Shot::launch(const ShotLaunch& l) {
  position = l.position;
  direction = l.direction;
  if (l.damage) damage = *l.damage;
  source = l.source;
  target = l.target;
  time_since_was_shot = l.age;
  was_spawned_from_player_special_move = l.from_special;
  take_launch(l);
}

void Shot::_ready() {
  Globals g = globals(*this);
  map_generator_ = g.map_generator;
  settings_ = g.global_settings;
  level_is_which_has_spawned = g.map_generator ? g.map_generator->current_level : 0;
  PlayerCharacter* p = g.map_generator ? g.map_generator->player.get() : nullptr;
  if (!p && get_tree()) p = dynamic_cast<PlayerCharacter*>(get_tree()->find_node("PlayerCharacter"));
  player_ = p;

  sprite = get_node_as<td::Sprite>("Sprite");
  animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer");
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [this](const std::string& c) { _on_AnimationPlayer_animation_finished(c); });
    ap->play(first_clip_);
  }
}

void Shot::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  if (clip == "Explode") queue_free();
}

void Shot::play(std::string_view clip) {
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play(clip);
}

bool Shot::level_has_changed() const {
  const MapGenerator* mg = map_generator_.get();
  return mg && mg->current_level != level_is_which_has_spawned;
}

int Shot::current_level() const {
  const MapGenerator* mg = map_generator_.get();
  return mg ? mg->current_level : level_is_which_has_spawned;
}

PlayerCharacter* Shot::run_player() const { return player_.get(); }
MapGenerator* Shot::map_generator() const { return map_generator_.get(); }

double Shot::speed_multiplier() const {
  const GlobalSettingsAndConstants* gs = settings_.get();
  return gs ? gs->enemy_bullet_speed_multiplier : 1.0;
}

td::Node* Shot::camera_node() const {
  if (!camera_.get() && get_tree()) camera_ = td::Ref<td::Node>(get_tree()->find_node("PlayerCamera"));
  return camera_.get();
}

CameraServices* Shot::camera() const { return dynamic_cast<CameraServices*>(camera_node()); }

Shot* spawn_shot(td::Node* parent, std::string_view scene, const ShotLaunch& launch, AddShot when) {
  td::SceneTree* tree = parent ? parent->get_tree() : nullptr;
  if (!tree) return nullptr;
  std::unique_ptr<Shot> shot = tree->scenes.instance_as<Shot>(scene);
  if (!shot) return nullptr;
  shot->launch(launch);
  Shot* raw = shot.get();
  if (when == AddShot::Now)
    parent->add_child(std::move(shot));
  else
    parent->add_child_deferred(std::move(shot));
  return raw;
}

}  // namespace game
