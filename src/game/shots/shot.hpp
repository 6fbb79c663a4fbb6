#pragma once
// What every shot shares, the player's and the enemies': an overlap area with a child picture
// "Sprite" whose clip player "Sprite/AnimationPlayer" starts its first clip on entering the level;
// the level it entered (a level change clears the air); the run objects it asks every frame;
// and the burst-then-free rule (a shot frees itself when its "Explode" clip ends).
//
// A shot moves itself: its speed is one field, how it flies is its `motion` and what a hit does is
// its `hit`, both plain settings. A kind that is only such numbers and a look is those settings and
// a look row (the ice bullet: the enemy bullet at 170 px/s whose hit freezes); a kind with a
// behaviour no setting describes keeps a class of its own and adds it in steer() and after_move().
//
// Every shot is created the same way: spawn_shot() takes its template, a ShotLaunch saying where
// it starts, where it heads and who fired it, and adds it beside the shooter.
#include <limits>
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
  std::optional<double> speed{}; // Shot::speed
  td::Ref<td::Node2D> source{};  // the shooter: knock-back comes from there
  td::Ref<Enemy> target{};       // what a homing shot steers at; may be none
  double age = 0.0;              // seconds already flown; negative flies longer
  bool from_special = false;     // fired by a special move: hits give no special meter
};

// How a shot flies, every frame, along `direction` at `speed` pixels per second.
struct ShotMotion {
  enum class Flight {
    Still,         // it does not move by itself (beams, fountains, a centre it circles)
    Straight,      // a constant speed
    Accelerating,  // speed grows by `rate` px/s every second (shrinks when negative)
    Homing,        // straight, while steer() draws the heading toward a target (attract_toward)
    Slowing,       // speed sheds `rate` of itself every second while above `floor`
  };
  // Two ways of shedding speed, kept apart because they round differently: `speed += (0 - speed)
  // * rate dt` (toward zero) and `speed = speed * (1 - rate dt)` (keeping a fraction).
  enum class Shed { TowardZero, KeepFraction };

  Flight flight = Flight::Straight;
  double rate = 0.0;
  double floor = -std::numeric_limits<double>::infinity();
  Shed shed = Shed::TowardZero;
  bool enemy_factor = false;  // times GlobalSettingsAndConstants.enemy_bullet_speed_multiplier
};

// What a body or area meeting the shot does to it, for the kinds whose hits are only settings
// (hit_body / hit_area). A shot bursts once: "Explode" plays, it stops, and it splits if it splits.
struct ShotHit {
  enum class Side { Player, Enemy };
  // A player's shot passes through the player and hurts enemies by the gated rule; an enemy's
  // passes through enemies and hurts the player by one point.
  Side side = Side::Enemy;
  bool breaks_crates = true;
  bool freezes = false;             // the player it hurts is frozen
  bool burst_by_meatball = false;   // a flying meatball (an area) bursts it
  // Splitting: `split_count` shots of `split_scene` in a star from the burst point moved
  // `split_behind` pixels back along the flight, the i-th heading straight up turned by
  // 2 pi i / count (plus a random turn when `split_turns_at_random`), at `split_speed` when set.
  int split_count = 0;
  std::string split_scene;
  std::optional<double> split_speed;
  double split_behind = 0.0;
  bool split_turns_at_random = false;
  bool freed_on_split = false;      // it leaves at once instead of playing its burst
};

class Shot : public td::Area2D {
 public:
  explicit Shot(std::string name, std::string first_clip = "Standard");

  td::Vec2 direction;
  double speed = 0.0;  // pixels per second along `direction`
  ShotMotion motion;
  ShotHit hit;
  // A level change frees the shot (fire and bombs end by their own clock instead).
  bool ends_with_level = true;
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
  // The level guard, then steer(), the move its motion makes, then after_move().
  void _process(double dt) final;
  // "Explode" ending frees the shot; kinds with other clip endings override.
  virtual void _on_AnimationPlayer_animation_finished(const std::string& clip);

  // The settings' hit rules (kinds whose hits are only settings connect them in _ready).
  void hit_body(td::Node* body);
  void hit_area(td::Node* area);
  // Bursts as `hit` says, once; kinds with more to do on a burst extend it.
  virtual void burst();
  bool has_burst() const { return has_burst_; }
  bool is_bursting() const;  // its "Explode" clip is the one playing

 protected:
  // A kind whose starting place or heading means more than the shot's reads it here.
  virtual void take_launch(const ShotLaunch& /*l*/) {}
  // Before the move: turn the heading (homing kinds), or anything else a kind does first.
  virtual void steer(double /*dt*/) {}
  // After the move: timers, looks, what a kind does that no setting says.
  virtual void after_move(double /*dt*/) {}
  // Homing by attraction: the heading is drawn toward the unit vector to `point` by `rate`
  // per second, without being scaled back to unit length (a hard turn slows the shot).
  void attract_toward(td::Vec2 point, double rate, double dt);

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
  void move(double dt);
  void split();

  std::string first_clip_;
  bool has_burst_ = false;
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

// Launches `count` shots of `scene` at `at` (in `parent`'s space) at the end of the frame, the
// i-th heading straight up turned by 2*pi*i/count + offset, at `speed` when given (else the
// kind's own). Stops at the first the library cannot make.
void release_shots_in_star(td::Node& parent, const std::string& scene, td::Vec2 at, int count, double offset,
                           std::optional<double> speed);

}  // namespace game
