#pragma once
// What every enemy shot shares: the level it was fired on (so that a level change clears the
// air), a way for any shooter to aim it without knowing its kind, and the recognisers the hit
// rules need. Shooters create a shot from its template, call launch, then add it.
#include "engine/math.hpp"
#include "engine/node.hpp"

namespace game {

class PlayerCharacter;
class MapGenerator;
class GlobalSettingsAndConstants;

class EnemyShot {
 public:
  virtual ~EnemyShot() = default;

  int level_is_which_has_spawned = 0;

  // Places the shot at a world position (inside the EntityLayer, whose origin is the world's)
  // with a heading. Every kind accepts this; kinds with more settings keep their defaults.
  virtual void launch(td::Vec2 world_position, td::Vec2 heading) = 0;

 protected:
  // Called from the shot's _ready: finds the run objects once (a shot asks every frame) and
  // records the level it was fired on.
  void enter_level(const td::Node& self);
  // The level guard: true once the run has moved to another level.
  bool level_has_changed() const;
  double speed_multiplier() const;
  MapGenerator* map_generator() const;

 private:
  td::Ref<MapGenerator> map_generator_;
  td::Ref<GlobalSettingsAndConstants> settings_;
};

namespace shot_rules {

// Enemy shots pass through enemies (bosses and clones included).
bool is_enemy(const td::Node* body);
// The player's flying meatball, an area that pops and bursts shots.
bool is_flying_meatball(const td::Node* area);
// Calls break_crate when the body offers it; true if it did.
bool break_crate_if_offered(td::Node* body);
// Hurts the player for one point when the body is the player; true if it was.
bool hurt_if_player(td::Node* body, bool freezing_attack);

}  // namespace shot_rules
}  // namespace game
