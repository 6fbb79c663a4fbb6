#pragma once
// What every shot shares, the player's and the enemies': an overlap area with a child picture
// "Sprite" whose clip player "Sprite/AnimationPlayer" starts its first clip on entering the level;
// the level it entered (a level change clears the air); the run objects it asks every frame;
// and the burst-then-free rule (a shot frees itself when its "Explode" clip ends).
//
// Every shot is created the same way: spawn_shot() takes its template, a ShotLaunch saying where
// it starts, where it heads and who fired it, and adds it beside the shooter.
#include <optional>
#include <string>
#include <string_view>

#include "engine/area.hpp"
#include "engine/handle.hpp"
#include "engine/math.hpp"

namespace td {
class AnimationPlayer;
class Sprite;
}  // namespace td

namespace game {

class CameraServices;
class Enemy;
class GlobalSettingsAndConstants;
class MapGenerator;
class PlayerCharacter;

// How a shot starts. A field left empty keeps the kind's own default.
struct ShotLaunch {
  td::Vec2 position{};           // in the parent's frame (the EntityLayer's is the world's)
  td::Vec2 direction{};          // heading: unit length but for the homing kinds' turns
  std::optional<int> damage{};   // kinds that carry their own damage (homing shots, bubbles)
  std::optional<double> speed{}; // the kind's speed field, whatever the kind calls it
  td::Ref<td::Node2D> source{};  // the shooter: knock-back comes from there
  td::Ref<Enemy> target{};       // what a homing shot steers at; may be none
  double age = 0.0;              // seconds already flown; negative flies longer
  bool from_special = false;     // fired by a special move: hits give no special meter
};

class Shot : public td::Area2D {
 public:
  explicit Shot(std::string name, std::string first_clip = "Standard");

  td::Vec2 direction;
  int damage = 1;
  td::Ref<td::Node2D> source;
  td::Ref<Enemy> target;
  double time_since_was_shot = 0.0;
  bool was_spawned_from_player_special_move = false;
  // MapGenerator.current_level when the shot entered the level.
  int level_is_which_has_spawned = 0;

  td::Ref<td::Sprite> sprite;                     // "Sprite"
  td::Ref<td::AnimationPlayer> animation_player;  // "Sprite/AnimationPlayer"

  // Takes the launch description; spawn_shot calls it before the shot enters the level.
  void launch(const ShotLaunch& l);

  // Kinds extend this: the base records the level, binds the picture and starts the first clip.
  void _ready() override;
  // "Explode" ending frees the shot; kinds with other clip endings override.
  virtual void _on_AnimationPlayer_animation_finished(const std::string& clip);

 protected:
  // A kind whose speed or starting place has a name of its own reads it from the description here.
  virtual void take_launch(const ShotLaunch& /*l*/) {}

  void play(std::string_view clip);
  // True once the run has moved on to another level.
  bool level_has_changed() const;
  int current_level() const;
  // The run's player (MapGenerator.player, else the object named "PlayerCharacter").
  PlayerCharacter* run_player() const;
  MapGenerator* map_generator() const;
  // Enemy shots fly at GlobalSettingsAndConstants.enemy_bullet_speed_multiplier times their speed.
  double speed_multiplier() const;
  // The camera named "PlayerCamera", looked up when first asked (few shots ever ask).
  CameraServices* camera() const;
  td::Node* camera_node() const;

 private:
  std::string first_clip_;
  td::Ref<MapGenerator> map_generator_;
  td::Ref<GlobalSettingsAndConstants> settings_;
  td::Ref<PlayerCharacter> player_;
  mutable td::Ref<td::Node> camera_;
};

enum class AddShot { AtEndOfFrame, Now };

// Creates the shot `scene` names, launches it and adds it to `parent` (the shooter's parent, as
// a rule the EntityLayer). Returns the shot for settings the description does not carry, or null
// when there is no parent or the template is missing (the library reports that) or not a shot.
Shot* spawn_shot(td::Node* parent, std::string_view scene, const ShotLaunch& launch,
                 AddShot when = AddShot::AtEndOfFrame);

}  // namespace game
